// The one conversion of names between ANSI texts and the file system, for
// both targets: each character is converted by the platform's own GBK codec
// (GbkCodec.h: iconv here, code page 936 on Windows); what GBK cannot hold is
// escaped here. The rules: AnsiCodePage.h.
#include "platform/AnsiCodePage.h"

#include "platform/GbkCodec.h"

#include <cstdint>
#include <type_traits>

namespace win {

namespace {

// What an escape stands for, as one number: a byte that is not part of
// UTF-8 (0x80..0xFF) is numbered 0..0x7F, a character or an unpaired
// surrogate its code point plus 0x80.
constexpr std::uint32_t kStrayByteCount = 0x80;
constexpr std::uint32_t kUnitLimit = kStrayByteCount + 0x110000;

// The escape's digits: the codes of GBK's user-defined areas AAA1..AFFE and
// F8A1..FEFE, numbered from 0 in that order; an escape is two digits, the
// number's high digit first (1,222 x 1,222 numbers, room for every unit).
struct UserDefinedArea {
  unsigned firstLead;
  unsigned lastLead;
};
constexpr UserDefinedArea kDigitAreas[] = {{0xAA, 0xAF}, {0xF8, 0xFE}};
constexpr unsigned kFirstTrail = 0xA1;
constexpr unsigned kLastTrail = 0xFE;
constexpr unsigned kTrailsPerLead = kLastTrail - kFirstTrail + 1;
constexpr unsigned kDigitCount = (0xAF - 0xAA + 1 + 0xFE - 0xF8 + 1) * kTrailsPerLead;
constexpr std::size_t kEscapeLength = 4;
static_assert(std::uint64_t{kDigitCount} * kDigitCount >= kUnitLimit);

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The digit of the two bytes at index, or -1 when they are none.
int DigitAt(std::string_view ansi, std::size_t index) {
  if (index + 1 >= ansi.size()) return -1;
  const auto lead = static_cast<unsigned char>(ansi[index]);
  const auto trail = static_cast<unsigned char>(ansi[index + 1]);
  if (trail < kFirstTrail || trail > kLastTrail) return -1;
  unsigned areaStart = 0;
  for (const UserDefinedArea& area : kDigitAreas) {
    if (lead >= area.firstLead && lead <= area.lastLead) {
      return static_cast<int>(areaStart + (lead - area.firstLead) * kTrailsPerLead + (trail - kFirstTrail));
    }
    areaStart += (area.lastLead - area.firstLead + 1) * kTrailsPerLead;
  }
  return -1;
}

void AppendDigit(std::string& ansi, unsigned digit) {
  for (const UserDefinedArea& area : kDigitAreas) {
    const unsigned areaSize = (area.lastLead - area.firstLead + 1) * kTrailsPerLead;
    if (digit < areaSize) {
      ansi += static_cast<char>(area.firstLead + digit / kTrailsPerLead);
      ansi += static_cast<char>(kFirstTrail + digit % kTrailsPerLead);
      return;
    }
    digit -= areaSize;
  }
}

void AppendEscape(std::string& ansi, std::uint32_t unit) {
  AppendDigit(ansi, unit / kDigitCount);
  AppendDigit(ansi, unit % kDigitCount);
}

std::string EncodeUtf8(char32_t c) {
  std::string utf8;
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 += static_cast<char>(0xC0 | (c >> 6));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    utf8 += static_cast<char>(0xE0 | (c >> 12));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    utf8 += static_cast<char>(0xF0 | (c >> 18));
    utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  return utf8;
}

// The code point of one well-formed UTF-8 character.
char32_t DecodeUtf8(std::string_view utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  if (utf8.size() == 1) return lead;
  char32_t c = lead & (0x7F >> utf8.size());
  for (std::size_t n = 1; n < utf8.size(); ++n) c = (c << 6) | (static_cast<unsigned char>(utf8[n]) & 0x3F);
  return c;
}

// The GBK bytes of a character given as UTF-8; empty when GBK lacks it or
// would give a code that the escape uses.
std::string GbkOfCharacter(std::string_view utf8) {
  std::string gbk = Utf8ToGbk(utf8);
  if (gbk == std::string_view(&kUnrepresentableInGbk, 1) || DigitAt(gbk, 0) >= 0) return {};
  return gbk;
}

// The character of one GBK character's bytes, or nothing when they are not
// one (GbkToUtf8 gives U+FFFD, which GBK lacks, for anything else).
std::optional<char32_t> CharacterOfGbk(std::string_view gbk) {
  const std::string utf8 = GbkToUtf8(gbk);
  if (utf8.empty() || Utf8CharacterLength(utf8, 0) != utf8.size()) return std::nullopt;
  const char32_t c = DecodeUtf8(utf8);
  if (c == kReplacementCharacter) return std::nullopt;
  return c;
}

// A name's characters as the file system holds them: bytes, mostly UTF-8,
// here; UTF-16 on Windows.
template <typename Char>
struct NameEncoding;

template <>
struct NameEncoding<char> {
  // The non-ASCII unit at index, which moves past it; utf8 is its UTF-8
  // form, empty for a byte that is not part of UTF-8.
  static std::uint32_t Read(std::string_view name, std::size_t& index, std::string& utf8) {
    const std::size_t length = Utf8CharacterLength(name, index);
    if (length == 0) {
      utf8.clear();
      return static_cast<unsigned char>(name[index++]) - 0x80u;
    }
    utf8 = name.substr(index, length);
    index += length;
    return kStrayByteCount + DecodeUtf8(utf8);
  }
  static bool Append(std::string& name, std::uint32_t unit) {
    name +=
        unit < kStrayByteCount ? std::string(1, static_cast<char>(0x80 + unit)) : EncodeUtf8(unit - kStrayByteCount);
    return true;
  }
};

template <>
struct NameEncoding<wchar_t> {
  static std::uint32_t Read(std::wstring_view name, std::size_t& index, std::string& utf8) {
    char32_t c = static_cast<char16_t>(name[index++]);
    if (c >= 0xD800 && c <= 0xDBFF && index < name.size() && name[index] >= 0xDC00 && name[index] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(name[index++]) - 0xDC00);
    }
    utf8 = IsSurrogate(c) ? std::string() : EncodeUtf8(c);
    return kStrayByteCount + c;
  }
  static bool Append(std::wstring& name, std::uint32_t unit) {
    if (unit < kStrayByteCount) return false;  // UTF-16 has no stray bytes
    const char32_t c = unit - kStrayByteCount;
    if (c < 0x10000) {
      name += static_cast<wchar_t>(c);
    } else {
      name += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      name += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    return true;
  }
};

template <typename Char>
std::string ToAnsi(std::basic_string_view<Char> name) {
  std::string ansi;
  ansi.reserve(name.size());
  std::string utf8;
  for (std::size_t index = 0; index < name.size();) {
    if (static_cast<std::make_unsigned_t<Char>>(name[index]) < 0x80) {
      ansi += static_cast<char>(name[index++]);
      continue;
    }
    const std::uint32_t unit = NameEncoding<Char>::Read(name, index, utf8);
    const std::string gbk = utf8.empty() ? std::string() : GbkOfCharacter(utf8);
    if (gbk.empty()) {
      AppendEscape(ansi, unit);
    } else {
      ansi += gbk;
    }
  }
  return ansi;
}

template <typename Char>
std::optional<std::basic_string<Char>> FromAnsi(std::string_view ansi) {
  std::basic_string<Char> name;
  for (std::size_t index = 0; index < ansi.size();) {
    const auto byte = static_cast<unsigned char>(ansi[index]);
    if (byte < 0x80) {
      name += static_cast<Char>(byte);
      ++index;
      continue;
    }
    if (const int high = DigitAt(ansi, index); high >= 0) {
      const int low = DigitAt(ansi, index + 2);
      const std::uint32_t unit = static_cast<std::uint32_t>(high) * kDigitCount + static_cast<std::uint32_t>(low);
      if (low < 0 || unit >= kUnitLimit || !NameEncoding<Char>::Append(name, unit)) return std::nullopt;
      index += kEscapeLength;
      continue;
    }
    const std::size_t length = GbkCharacterLength(ansi, index);
    const std::optional<char32_t> c = CharacterOfGbk(ansi.substr(index, length));
    if (!c) return std::nullopt;
    NameEncoding<Char>::Append(name, kStrayByteCount + *c);
    index += length;
  }
  // Well-formed is what a name gives: this rules out an escape of what GBK
  // holds, of bytes that make UTF-8 together, of a surrogate pair, and GBK
  // codes that only lead to a character by another code.
  if (ToAnsi<Char>(name) != ansi) return std::nullopt;
  return name;
}

using NameChar = std::filesystem::path::value_type;

}  // namespace

std::string FileSystemToAnsi(const std::filesystem::path& name) {
  return ToAnsi(std::basic_string_view<NameChar>(name.native()));
}

std::optional<std::filesystem::path> AnsiToFileSystem(std::string_view ansi) {
  std::optional<std::basic_string<NameChar>> name = FromAnsi<NameChar>(ansi);
  if (!name) return std::nullopt;
  return std::filesystem::path(std::move(*name));
}

}  // namespace win
