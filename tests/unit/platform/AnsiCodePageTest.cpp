// Names between the program's ANSI texts and the file system: exact both
// ways for every name, whatever it holds; GBK's characters keep their bytes.
#include "platform/AnsiCodePage.h"
#include "platform/GbkCodec.h"
#include "platform/WinFile.h"
#include "platform/WinModule.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

std::filesystem::path Utf8Name(std::u8string_view utf8) { return std::filesystem::path(utf8); }

// The ASCII characters of a text, in order.
template <typename Char>
std::string AsciiOf(const std::basic_string<Char>& text) {
  std::string ascii;
  for (Char c : text) {
    if (static_cast<std::make_unsigned_t<Char>>(c) < 0x80) ascii += static_cast<char>(c);
  }
  return ascii;
}

struct NameCase {
  std::string name;
  std::filesystem::path fileSystem;
  std::optional<std::string> ansi;  // the GBK bytes, where GBK holds every character
};

class NameRoundTrip : public testing::TestWithParam<NameCase> {};

TEST_P(NameRoundTrip, ComesBackByteForByte) {
  const NameCase& c = GetParam();
  const std::string ansi = win::FileSystemToAnsi(c.fileSystem);
  if (c.ansi) {
    EXPECT_EQ(ansi, *c.ansi);
  }
  const std::optional<std::filesystem::path> back = win::AnsiToFileSystem(ansi);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->native(), c.fileSystem.native());
  // An escape holds no ASCII byte: no separator or dot appears or vanishes.
  EXPECT_EQ(AsciiOf(ansi), AsciiOf(c.fileSystem.native()));
}

std::vector<NameCase> NameCases() {
  std::vector<NameCase> cases{
      {"ascii", Utf8Name(u8"/opt/tool/Data/SPEL.esm"), "/opt/tool/Data/SPEL.esm"},
      {"chinese", Utf8Name(u8"/tmp/工具箱/karvenlo"), "/tmp/\xB9\xA4\xBE\xDF\xCF\xE4/karvenlo"},
      {"pinyin letter and euro sign", Utf8Name(u8"café €"), "caf\xA8\xA6 \x80"},
      {"empty", Utf8Name(u8""), ""},
      {"umlauts", Utf8Name(u8"/home/jörg/Spiele-ä"), std::nullopt},
      {"latin letters", Utf8Name(u8"äöß ñ åø ÄÖ"), std::nullopt},
      {"hangul", Utf8Name(u8"한국어 게임"), std::nullopt},
      {"emoji", Utf8Name(u8"🎮 games 🏴"), std::nullopt},
      {"private use", Utf8Name(u8"\uE000\uE4C5\uF8FF"), std::nullopt},
      {"last code point", Utf8Name(u8"\U0010FFFF"), std::nullopt},
      {"mixed", Utf8Name(u8"Jörg/Spiele-ä 游戏/Fallout4.exe"), std::nullopt},
  };
#ifdef _WIN32
  // UTF-16 names need not be well-formed.
  cases.push_back({"unpaired high surrogate", std::wstring(L"a\xD800z"), std::nullopt});
  cases.push_back({"unpaired low surrogate", std::wstring(L"\xDC00.txt"), std::nullopt});
  cases.push_back({"surrogates in reverse", std::wstring(L"\xDC00\xD800"), std::nullopt});
#else
  // Linux names are bytes, not always UTF-8.
  cases.push_back({"latin-1 bytes", std::string("/home/J\xF6rg/Spiele-\xE4"), std::nullopt});
  cases.push_back({"cut utf-8", std::string("x\xC3"), std::nullopt});
  cases.push_back({"encoded surrogate", std::string("\xED\xA0\x80"), std::nullopt});
  cases.push_back({"overlong slash",
                   std::string("a\xC0\xAF"
                               "b"),
                   std::nullopt});
  cases.push_back({"invalid bytes beside characters", std::string("\xFF\xE4\xB8\xAD\xFE"), std::nullopt});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, NameRoundTrip, testing::ValuesIn(NameCases()), CaseName());

TEST(NameRoundTrip, EveryCharacterComesBackAndGbkCharactersKeepTheirGbkBytes) {
  // Every character of the basic plane and every 97th beyond it; the first
  // ten that fail are named.
  std::vector<std::string> failures;
  for (char32_t c = 0x80; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 97) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::filesystem::path name(std::u32string(1, c));
    const std::string ansi = win::FileSystemToAnsi(name);
    const std::string gbk = win::Utf8ToGbk(reinterpret_cast<const char*>(name.u8string().c_str()));
    // (glibc's iconv drops the tag characters, U+E0000..U+E007F, instead.)
    const bool gbkHolds = !gbk.empty() && gbk != std::string(1, win::kUnrepresentableInGbk);
    const std::optional<std::filesystem::path> back = win::AnsiToFileSystem(ansi);
    // An escape shows as one stand-in for each of its two codes.
    const bool shownAsEscape = win::GbkToUtf8(ansi) == "\uFFFD\uFFFD";
    if ((gbkHolds && ansi != gbk) || (!gbkHolds && (ansi.size() != 4 || !shownAsEscape)) || !back || *back != name) {
      failures.push_back(TestName(reinterpret_cast<const char*>(name.u8string().c_str())));
    }
    if (failures.size() == 10) break;
  }
  EXPECT_EQ(failures, std::vector<std::string>{});
}

TEST(NameRoundTrip, AnEscapeShowsAsReplacementCharacters) {
  const std::string ansi = win::FileSystemToAnsi(Utf8Name(u8"Jörg/游戏"));
  EXPECT_EQ(win::GbkToUtf8(ansi), "J\uFFFD\uFFFDrg/游戏");
}

struct IllFormedCase {
  std::string name;
  std::string ansi;
};

class IllFormedAnsiName : public testing::TestWithParam<IllFormedCase> {};

TEST_P(IllFormedAnsiName, ConvertsToNothing) { EXPECT_FALSE(win::AnsiToFileSystem(GetParam().ansi).has_value()); }

std::vector<IllFormedCase> IllFormedCases() {
  const std::string umlaut = win::FileSystemToAnsi(Utf8Name(u8"ä"));
  std::vector<IllFormedCase> cases{
      {"lead byte cut off", "/tmp/\x81"},
      {"byte 0xFF", "a\xFF"},
      {"lead byte before a digit",
       "\x81"
       "0"},
      {"half an escape", "/tmp/" + umlaut.substr(0, 2) + "/x"},
      {"escape cut off", umlaut.substr(0, 3)},
  };
#ifdef _WIN32
  // A surrogate pair is one character, escaped as one.
  cases.push_back({"surrogate pair escaped by halves",
                   win::FileSystemToAnsi(std::wstring(L"\xD83C")) + win::FileSystemToAnsi(std::wstring(L"\xDFAE"))});
#else
  // Bytes that make a character together are escaped as that character.
  cases.push_back({"utf-8 escaped by bytes",
                   win::FileSystemToAnsi(std::string("\xC3")) + win::FileSystemToAnsi(std::string("\xA4"))});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, IllFormedAnsiName, testing::ValuesIn(IllFormedCases()), CaseName());

// The "A" file functions, relative to a current directory that GBK cannot
// name, whatever the system's ANSI code page.
TEST(AnsiFileNames, ReachTheFileThatTheFileSystemNames) {
  const auto root =
      std::filesystem::temp_directory_path() / ("karvenlo-names-" + std::to_string(std::random_device{}()));
  const auto folder = root / Utf8Name(u8"Jörg") / Utf8Name(u8"Spiele-ä 游戏");
  std::filesystem::create_directories(folder);
  const auto previous = std::filesystem::current_path();
  ASSERT_TRUE(win::SetCurrentDirectoryA(win::FileSystemToAnsi(folder).c_str()));
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), folder));

  const auto file = Utf8Name(u8"说明-ö.txt");
  const std::string name = win::FileSystemToAnsi(file);
  win::HANDLE handle = win::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  win::CloseHandle(handle);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / file));

  char full[1024];
  char* filePart = nullptr;
  const win::DWORD length = win::GetFullPathNameA(name.c_str(), sizeof full, full, &filePart);
  ASSERT_GT(length, 0u);
  const std::optional<std::filesystem::path> fullPath = win::AnsiToFileSystem(std::string(full, length));
  ASSERT_TRUE(fullPath.has_value());
  EXPECT_TRUE(std::filesystem::equivalent(*fullPath, folder / file));
  ASSERT_NE(filePart, nullptr);
  EXPECT_EQ(std::string(filePart), name);

  std::filesystem::current_path(previous);
  std::filesystem::remove_all(root);
}

// Windows' file functions take more than MAX_PATH characters only with the
// long-path prefix, which CreateFileA adds.
TEST(AnsiFileNames, ReachAFileBeyondMaxPath) {
  const auto root =
      std::filesystem::temp_directory_path() / ("karvenlo-long-" + std::to_string(std::random_device{}()));
  const auto folder = root / Utf8Name(u8"Jörg 游戏");
  std::filesystem::create_directories(folder);
  // A name almost as long as a folder takes one (255 bytes here): the path
  // passes MAX_PATH, while the folders stay within what every function of
  // the C library takes.
  const auto file = folder / Utf8Name(u8"说明-ö-" + std::u8string(240, u8'x') + u8".txt");
  const std::string name = win::FileSystemToAnsi(file);
  ASSERT_GT(file.native().size(), MAX_PATH);

  win::HANDLE handle = win::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE) << win::GetLastError();
  win::CloseHandle(handle);
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  std::vector<char> full(win::GetFullPathNameA(name.c_str(), 0, nullptr, nullptr));
  ASSERT_EQ(win::GetFullPathNameA(name.c_str(), static_cast<win::DWORD>(full.size()), full.data(), nullptr),
            name.size());
  EXPECT_EQ(std::string(full.data()), name);

  std::filesystem::remove_all(root);
}

TEST(AnsiFileNames, AnIllFormedNameOpensNothing) {
  const win::HANDLE handle = win::CreateFileA("\x81", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(handle, INVALID_HANDLE_VALUE);
  EXPECT_EQ(win::GetLastError(), ERROR_INVALID_NAME);
}

}  // namespace
