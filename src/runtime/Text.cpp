// Text operations on GBK byte strings. Positions are walked character by
// character from the start of the text, because a trail byte (0x40..0xFE) can
// equal an ASCII letter or sign: in 鐵 (E8 46) the second byte is 'F'. A lead
// byte at the very end of a text has no trail byte and counts as one character.
// Bytes 0x80 and 0xFF are single-byte characters here (0x80 is € in GBK).

#include "runtime/Text.h"

#include "platform/GbkCodec.h"

#include <cstddef>
#include <mutex>

namespace {

constexpr unsigned char kAsciiCaseBit = 0x20;

// Length in bytes of the character that begins at index, which must be a
// character boundary inside the text.
std::size_t CharacterLength(const Text& text, std::size_t index) {
  return IsGbkLeadByte(static_cast<unsigned char>(text[index])) && index + 1 < text.size() ? 2 : 1;
}

bool IsAsciiUpper(unsigned char byte) { return byte >= 'A' && byte <= 'Z'; }
bool IsAsciiLower(unsigned char byte) { return byte >= 'a' && byte <= 'z'; }

unsigned char FoldAsciiCase(unsigned char byte) {
  return IsAsciiUpper(byte) ? static_cast<unsigned char>(byte | kAsciiCaseBit) : byte;
}

// Whether pattern equals the bytes of text from index on (index is a
// character boundary and the bytes are there). Case folding walks the text's
// characters so that the trail byte of a double-byte character is compared
// exactly, never folded.
bool MatchesAt(const Text& text, std::size_t index, const Text& pattern, bool ignoreAsciiCase) {
  const std::size_t length = pattern.size();
  if (!ignoreAsciiCase) return text.compare(index, length, pattern) == 0;
  std::size_t offset = 0;
  while (offset < length) {
    const auto byte = static_cast<unsigned char>(text[index + offset]);
    const auto wanted = static_cast<unsigned char>(pattern[offset]);
    if (IsGbkLeadByte(byte) && offset + 1 < length) {
      if (byte != wanted || text[index + offset + 1] != pattern[offset + 1]) return false;
      offset += 2;
    } else {
      if (FoldAsciiCase(byte) != FoldAsciiCase(wanted)) return false;
      ++offset;
    }
  }
  return true;
}

// Index of the first match at a character boundary at or after index `from`,
// or npos. Allocates nothing: it runs for every record on every keystroke.
std::size_t FindFrom(const Text& text, const Text& pattern, std::size_t from, bool ignoreAsciiCase) {
  const std::size_t size = text.size();
  if (pattern.size() > size) return Text::npos;
  const std::size_t lastStart = size - pattern.size();
  const char first = pattern.empty() ? '\0' : pattern.front();
  const bool firstFolds = ignoreAsciiCase && (IsAsciiUpper(first) || IsAsciiLower(first));
  for (std::size_t index = 0; index < size; index += CharacterLength(text, index)) {
    if (index < from) continue;
    if (index > lastStart) return Text::npos;
    if (pattern.empty()) return index;
    if ((text[index] == first || firstFolds) && MatchesAt(text, index, pattern, ignoreAsciiCase)) return index;
  }
  return Text::npos;
}

template <typename ChangeByte>
Text ChangeAsciiLetters(const Text& text, ChangeByte change) {
  Text result = text;
  for (std::size_t index = 0; index < result.size(); index += CharacterLength(result, index)) {
    const auto byte = static_cast<unsigned char>(result[index]);
    if (!IsGbkLeadByte(byte)) result[index] = static_cast<char>(change(byte));
  }
  return result;
}

}  // namespace

// A start below 1 searches from the first byte. A start inside a double-byte
// character searches from the next character. A start past the last byte finds
// nothing, not even the empty pattern.
int FindText(const Text& text, const Text& pattern, int start, bool ignoreAsciiCase) {
  const std::size_t from = start < 1 ? 0 : static_cast<std::size_t>(start) - 1;
  const std::size_t found = FindFrom(text, pattern, from, ignoreAsciiCase);
  return found == Text::npos ? -1 : static_cast<int>(found) + 1;
}

Text ReplaceText(const Text& text, const Text& pattern, const Text& replacement, bool ignoreAsciiCase) {
  if (pattern.empty()) return text;
  Text result;
  result.reserve(text.size());
  std::size_t copiedUpTo = 0;
  std::size_t found = FindFrom(text, pattern, 0, ignoreAsciiCase);
  while (found != Text::npos) {
    result.append(text, copiedUpTo, found - copiedUpTo);
    result += replacement;
    // Go on from the first character boundary after the match; it lies
    // inside the pattern's last byte only when the pattern ends in a lead byte.
    std::size_t next = found;
    while (next < found + pattern.size()) next += CharacterLength(text, next);
    copiedUpTo = found + pattern.size();
    found = next < text.size() ? FindFrom(text, pattern, next, ignoreAsciiCase) : Text::npos;
  }
  result.append(text, copiedUpTo, Text::npos);
  return result;
}

Text ToUpper(const Text& text) {
  return ChangeAsciiLetters(text, [](unsigned char byte) {
    return IsAsciiLower(byte) ? static_cast<unsigned char>(byte & ~kAsciiCaseBit) : byte;
  });
}

Text ToLower(const Text& text) { return ChangeAsciiLetters(text, FoldAsciiCase); }

Text LeftText(const Text& text, int n) {
  if (n < 1) return Text();
  return text.substr(0, static_cast<std::size_t>(n));
}

std::size_t GbkHeadLength(std::string_view gbk, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t characters = 0; characters < count && end < gbk.size(); ++characters)
    end += IsGbkLeadByte(static_cast<unsigned char>(gbk[end])) && end + 1 < gbk.size() ? 2 : 1;
  return end;
}

bool EqualIgnoringAsciiCase(const Text& a, const Text& b) { return a.size() == b.size() && MatchesAt(a, 0, b, true); }

std::string GbkToUtf8(const Text& gbk) { return win::GbkToUtf8(gbk); }

Text Utf8ToGbk(const std::string& utf8) { return win::Utf8ToGbk(utf8); }

namespace {

std::mutex sourceTextsGuard;

std::vector<SourceText>& ConvertedSourceTexts() {
  static std::vector<SourceText> texts;
  return texts;
}

}  // namespace

Text Gbk(std::string_view utf8) {
  Text gbk = Utf8ToGbk(std::string(utf8));
  const std::lock_guard<std::mutex> lock(sourceTextsGuard);
  ConvertedSourceTexts().push_back({std::string(utf8), gbk});
  return gbk;
}

std::vector<SourceText> SourceTexts() {
  const std::lock_guard<std::mutex> lock(sourceTextsGuard);
  return ConvertedSourceTexts();
}
