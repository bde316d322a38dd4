// Names for the cases of parameterised suites, made of the case's own words,
// so a failure reads the same on every build and can be run again by name.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

// ASCII signs spelled as words, so that cases told apart by a sign alone get
// names of their own; the blank, the comma and the hyphen only part words.
inline const char* SignName(unsigned char sign) {
  switch (sign) {
    case '!': return "Bang";
    case '"': return "Quote";
    case '#': return "Hash";
    case '$': return "Dollar";
    case '%': return "Percent";
    case '&': return "And";
    case '(': return "LeftParen";
    case ')': return "RightParen";
    case '*': return "Star";
    case '+': return "Plus";
    case '.': return "Dot";
    case '/': return "Slash";
    case ':': return "Colon";
    case ';': return "Semicolon";
    case '<': return "Less";
    case '=': return "Equals";
    case '>': return "Greater";
    case '?': return "Question";
    case '@': return "At";
    case '[': return "LeftBracket";
    case '\\': return "Backslash";
    case ']': return "RightBracket";
    case '^': return "Caret";
    case '_': return "_";
    case '`': return "Backtick";
    case '{': return "LeftBrace";
    case '|': return "Bar";
    case '}': return "RightBrace";
    case '~': return "Tilde";
    case '\t': return "Tab";
    case '\n': return "LF";
    case '\r': return "CR";
    case '\0': return "NUL";
    case 0x7F: return "DEL";
    default: return nullptr;
  }
}

// Letters and digits are kept and every word after the first is capitalised
// ("lead byte at the end" gives "leadByteAtTheEnd"); a sign only separates
// words, other signs are spelled (SignName), and a quote keeps the letter
// after it as it is; a character beyond ASCII becomes its code point ("丟" gives U4E1F),
// a byte that is no UTF-8 its hex value (X81); nothing at all gives "Empty".
inline std::string TestName(std::string_view text) {
  std::string name;
  bool wordStart = false;
  auto append = [&name](const char* format, unsigned value) {
    char spelled[16];
    std::snprintf(spelled, sizeof spelled, format, value);
    name += spelled;
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (byte == '\'') {
        wordStart = false;  // a quoted letter keeps its case: 'F' and 'f' are different cases
      } else if (std::isalnum(byte)) {
        name += static_cast<char>(wordStart && !name.empty() ? std::toupper(byte) : byte);
        wordStart = false;
      } else if (byte == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
        name += "Minus";
      } else if (byte == ' ' && (i == 0 || i + 1 == text.size())) {
        name += "Space";  // a leading or trailing blank is part of the case
        wordStart = true;
      } else if (const char* spelled = SignName(byte)) {
        name += spelled;
        wordStart = true;
      } else {
        wordStart = true;
      }
      ++i;
      continue;
    }
    const int trailing = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    bool wellFormed = trailing > 0;
    unsigned codePoint = trailing > 0 ? byte & (0x3F >> trailing) : 0;
    for (int k = 1; wellFormed && k <= trailing; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        wellFormed = false;
      } else {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      }
    }
    if (wellFormed) {
      append("U%04X", codePoint);
      i += static_cast<std::size_t>(trailing) + 1;
    } else {
      append("X%02X", byte);
      ++i;
    }
    wordStart = true;
  }
  return name.empty() ? "Empty" : name;
}

// The generator for suites whose cases carry a name.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return TestName(info.param.name);
  }
};
