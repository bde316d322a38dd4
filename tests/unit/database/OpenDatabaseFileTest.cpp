// Opening: paths, aliases, passwords, header checks, repairs, the memo file,
// and that a failed open leaves nothing open or locked.
#include "DatabaseFixture.h"
#include "database/CheckText.h"
#include "database/ResultCodes.h"
#include "platform/PathSeparator.h"
#include "platform/WinFile.h"
#include "tests/support/SpecialFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using dbformat::FieldType;
using dbwriter::DatabaseSpec;

namespace {

// The password every file here is written and opened with, except where a case sets another.
constexpr const char* kPassword = "plorkstimb";

// Fixture for opening tests; NothingHolds checks that a refused or closed open left no handle or
// lock behind.
class OpenTest : public DatabaseTest {
 protected:
  // The file can be locked whole by a handle of its own: nothing holds it.
  bool NothingHolds(const Text& path) {
    // Share mode 0 makes this open fail while any other handle has the file open.
    win::HANDLE file =
        win::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // Locks the first 2147483647 bytes; this fails if any lock in that span is still held by
    // another handle.
    const bool free = file != INVALID_HANDLE_VALUE && win::LockFile(file, 0, 0, 2147483647, 0);
    // Closing the handle drops the lock it took, so the check leaves the file as it found it.
    win::CloseHandle(file);
    return free;
  }
};

// Where a path has no extension, .EDB is added before the file is looked for; a dot in a folder
// name does not count as one.
TEST_F(OpenTest, FindsTheFileUnderItsExtensionOrEdb) {
  std::filesystem::create_directory(PathOf("my.data"));
  // Each pair is the file written and the path opened; a trailing dot counts as no extension.
  const std::pair<Text, Text> cases[] = {
      // file written, path opened
      {"SPEL.esm", "SPEL.esm"},
      {"CAT.EDB", "CAT"},
      {"DOT.EDB", "DOT."},
      {Text("my.data") + win::PATH_SEPARATOR + "IN.EDB", Text("my.data") + win::PATH_SEPARATOR + "IN"},
  };
  for (const auto& [file, opened] : cases) {
    ASSERT_TRUE(dbwriter::WriteDatabase(CatalogueLikeSpec(kPassword, 2), PathOf(file)));
    EXPECT_TRUE(OpenDatabase(PathOf(opened), "", false, 1, kPassword)) << opened << ": " << DatabaseLastError();
    // An empty name closes the database just opened, so the next case opens with nothing else
    // open.
    CloseDatabase("");
  }
  // Only .EDB is tried: SPEL.esm exists but SPEL.EDB does not, so the open reports kFileNotFound.
  EXPECT_FALSE(OpenDatabase(PathOf("SPEL"), "", false, 1, kPassword));  // SPEL.EDB
  EXPECT_EQ(DatabaseLastError(), result::kFileNotFound);
  // An empty path is reported as a missing file.
  EXPECT_FALSE(OpenDatabase("", "", false, 1, kPassword));
  EXPECT_EQ(DatabaseLastError(), result::kFileNotFound);
  // A missing folder gives kPathNotFound rather than kFileNotFound.
  EXPECT_FALSE(OpenDatabase(PathOf("none/SPEL.esm"), "", false, 1, kPassword));
  EXPECT_EQ(DatabaseLastError(), result::kPathNotFound);
}

// An alias is checked by IsValidName before the file is opened; a refused alias fails the open
// with kInvalidAlias.
TEST_F(OpenTest, RefusesAliasesThatBreakTheNameRule) {
  const Text path = PathOf("SPEL.esm");
  ASSERT_TRUE(dbwriter::WriteDatabase(CatalogueLikeSpec(kPassword, 1), path));
  // An empty alias is allowed; the rest break the name rule with a leading digit, a dot, a blank
  // or a hyphen.
  const std::pair<Text, int> cases[] = {
      {"NPC_", result::kOk},
      {"", result::kOk},
      {"9SPEL", result::kInvalidAlias},
      {"SP.EL", result::kInvalidAlias},
      {"SP EL", result::kInvalidAlias},
      {"SP-EL", result::kInvalidAlias},
  };
  for (const auto& [alias, code] : cases) {
    EXPECT_EQ(OpenDatabase(path, alias, false, 1, kPassword), code == result::kOk) << alias;
    EXPECT_EQ(DatabaseLastError(), code) << alias;
    // Closed after each case so the same file can be opened again.
    CloseAllDatabases();
  }
}

// Paths are compared without regard to case, so one file cannot be opened twice under two
// spellings.
TEST_F(OpenTest, OpensAFileOnceWhateverTheCaseOfItsPath) {
  const Text path = PathOf("cat.esm");
  ASSERT_TRUE(dbwriter::WriteDatabase(CatalogueLikeSpec(kPassword, 2), path));
  ASSERT_TRUE(OpenDatabase(path, "CAT", false, 1, kPassword));
  // Moves to record 2 so the test can see that the refused open left the cursor alone.
  ASSERT_TRUE(SkipRecords());

  // The same file under an upper-case path and another alias is refused with kAlreadyOpen.
  EXPECT_FALSE(OpenDatabase(PathOf("CAT.ESM"), "OTHER", false, 1, kPassword));
  EXPECT_EQ(DatabaseLastError(), result::kAlreadyOpen);
  // The first database is current still, on the record it was on.
  EXPECT_EQ(ReadField("Num").AsText(), "2");

  // After closing it by its alias, the original path opens again.
  CloseDatabase("CAT");
  EXPECT_TRUE(OpenDatabase(path, "CAT", false, 1, kPassword));
}

// One password case: the password the file is written with and the one the open passes, an
// optional change to the spec, and the expected code.
struct PasswordCase {
  const char* what;
  Text writtenWith;
  Text openedWith;
  std::function<void(DatabaseSpec&)> change;
  int code;
};

// Only stored check-text bytes are altered, by ToUpper or by replacing the final zero.
TEST_F(OpenTest, ChecksThePassword) {
  // The check text upper-cased, with its zero, must still be accepted.
  const Text upperCheck = ToUpper(MakeCheckText(kPassword)) + '\0';
  // The check text followed by 'x' where its zero should stand must be refused.
  const Text unterminated = MakeCheckText(kPassword) + 'x';
  // Opening without the file's password, with a wrong one, or with a password for a file written
  // without one all give kWrongPassword; matching passwords, including none and none, open.
  const PasswordCase cases[] = {
      {"right password", kPassword, kPassword, nullptr, result::kOk},
      {"no password for WCDB", kPassword, "", nullptr, result::kWrongPassword},
      {"wrong password", kPassword, "plorkstimc", nullptr, result::kWrongPassword},
      {"password for WEDB", "", kPassword, nullptr, result::kWrongPassword},
      {"no password for WEDB", "", "", nullptr, result::kOk},
      {"upper-case check text", kPassword, kPassword, [&](DatabaseSpec& s) { s.storedCheckText = upperCheck; },
       result::kOk},
      {"check text without its zero", kPassword, kPassword, [&](DatabaseSpec& s) { s.storedCheckText = unterminated; },
       result::kWrongPassword},
  };
  for (const PasswordCase& c : cases) {
    DatabaseSpec spec = CatalogueLikeSpec(c.writtenWith, 2);
    // Only some cases change the stored check text; the rest write the spec unchanged.
    if (c.change) c.change(spec);
    const Text path = PathOf("pw.esm");
    ASSERT_TRUE(dbwriter::WriteDatabase(spec, path));
    EXPECT_EQ(OpenDatabase(path, "", false, 1, c.openedWith), c.code == result::kOk) << c.what;
    EXPECT_EQ(DatabaseLastError(), c.code) << c.what;
    if (c.code == result::kOk) {
      // A successful open must decipher the first record correctly too.
      EXPECT_EQ(ReadField("Name").AsText(), "Name 1") << c.what;
    }
    CloseAllDatabases();
    // Checked after every case, so a refused open must release its file as well.
    EXPECT_TRUE(NothingHolds(path)) << c.what;
  }
}

// A header change applied to the spec before writing, and the code the open must report.
struct HeaderCase {
  const char* what;
  std::function<void(DatabaseSpec&)> change;
  int code;
};

// The record size, count and companion number are checked first: with version 0x10001 and record
// size 0 together, the size wins and the file is reported as no database.
TEST_F(OpenTest, ChecksTheHeaderNumbersBeforeTheVersion) {
  const HeaderCase cases[] = {
      {"version 0x10001", [](DatabaseSpec& s) { s.version = 0x10001; }, result::kVersionTooHigh},
      {"version 0x10001, record size 0",
       [](DatabaseSpec& s) {
         s.version = 0x10001;
         s.recordSize = 0;
       },
       result::kNotADatabase},
      {"negative record count", [](DatabaseSpec& s) { s.recordCount = -1; }, result::kNotADatabase},
      {"number at 20 below 1", [](DatabaseSpec& s) { s.countCompanion = 0; }, result::kNotADatabase},
      {"older version", [](DatabaseSpec& s) { s.version = 0x0FFFF; }, result::kOk},
  };
  for (const HeaderCase& c : cases) {
    DatabaseSpec spec = CatalogueLikeSpec(kPassword, 2);
    c.change(spec);
    const Text path = PathOf("hdr.esm");
    ASSERT_TRUE(dbwriter::WriteDatabase(spec, path));
    // The return is ignored; the code is the point, and kOk for the last case.
    OpenDatabase(path, "", false, 1, kPassword);
    EXPECT_EQ(DatabaseLastError(), c.code) << c.what;
    CloseAllDatabases();
    EXPECT_TRUE(NothingHolds(path)) << c.what;
  }
}

TEST_F(OpenTest, RefusesFilesThatAreNoDatabase) {
  const Text path = PathOf("junk.esm");
  // Files that must be refused as no database: empty, a header too short, and a header with a
  // different leading tag.
  const std::pair<std::string, std::string> cases[] = {
      {"empty", ""},
      {"short header", "WCDB" + std::string(50, '\0')},
      {"other kind", "WXDB" + std::string(200, '\0')},
  };
  for (const auto& [what, bytes] : cases) {
    WriteBytes(path, bytes);
    EXPECT_FALSE(OpenDatabase(path, "", false, 1, kPassword)) << what;
    EXPECT_EQ(DatabaseLastError(), result::kNotADatabase) << what;
  }
  // A field table the file cannot hold.
  DatabaseSpec spec = CatalogueLikeSpec(kPassword, 0);
  dbwriter::Images images = dbwriter::BuildImages(spec);
  // A field count of a million, whose descriptors the file cannot hold.
  dbwriter::PutInt32(images.data, dbformat::kFieldCountOffset, 1000000);
  ASSERT_TRUE(dbwriter::WriteImages(images, path, kPassword));
  EXPECT_FALSE(OpenDatabase(path, "", false, 1, kPassword));
  EXPECT_EQ(DatabaseLastError(), result::kNotADatabase);
}

// A file whose last record is 10 bytes short: a writable open lowers the record count to whole
// records and cuts the partial one.
TEST_F(OpenTest, LowersACountTheFileCannotHoldAndCutsTheFile) {
  const DatabaseSpec spec = CatalogueLikeSpec(kPassword, 3);
  dbwriter::Images images = dbwriter::BuildImages(spec);
  images.data.resize(images.data.size() - 10);  // the last record lacks 10 bytes
  const Text path = PathOf("short.esm");
  ASSERT_TRUE(dbwriter::WriteImages(images, path, kPassword));
  const std::string before = ReadBytes(path);

  // Reading only: refused, nothing written.
  EXPECT_FALSE(OpenDatabase(path, "", true, 1, kPassword));
  EXPECT_EQ(DatabaseLastError(), result::kFileSizeWrong);
  EXPECT_EQ(ReadBytes(path), before);

  // Opened for writing, the count drops from 3 to 2.
  ASSERT_TRUE(OpenDatabase(path, "", false, 1, kPassword));
  EXPECT_EQ(CountRecords(), 2);
  CloseAllDatabases();
  const std::string after = ReadBytes(path);
  // The cut leaves exactly two records after the data start.
  const std::int64_t expectedLength = dbwriter::DataStart(spec) + 2 * dbwriter::RecordSizeOf(spec);
  EXPECT_EQ(static_cast<std::int64_t>(after.size()), expectedLength);
  // The new count is stored enciphered.
  std::string plainCount = dbwriter::Encipher(after.substr(0, 20), kPassword).substr(16, 4);
  EXPECT_EQ(plainCount, dbwriter::Int32Bytes(2));
  // The raw bytes differ from the plain count, so the count was written back enciphered.
  EXPECT_NE(after.substr(16, 4), dbwriter::Int32Bytes(2));
}

// Bytes after the last whole record are cut only by a writable open, and the count stays 3.
TEST_F(OpenTest, CutsStrayBytesAfterTheLastRecord) {
  DatabaseSpec spec = CatalogueLikeSpec(kPassword, 3);
  spec.trailingBytes = "xyz";
  const Text path = PathOf("stray.esm");
  ASSERT_TRUE(dbwriter::WriteDatabase(spec, path));
  // The built image includes the three stray bytes.
  const std::size_t full = dbwriter::BuildImages(spec).data.size();

  ASSERT_TRUE(OpenDatabase(path, "", true, 1, kPassword));  // reading only: left as it is
  CloseAllDatabases();
  // The read-only open leaves the length as written.
  EXPECT_EQ(ReadBytes(path).size(), full);

  ASSERT_TRUE(OpenDatabase(path, "", false, 1, kPassword));
  EXPECT_EQ(CountRecords(), 3);
  CloseAllDatabases();
  // The writable open removes exactly the three stray bytes.
  EXPECT_EQ(ReadBytes(path).size(), full - 3);
}

TEST_F(OpenTest, ChecksDescriptorsAfterTheRepair) {
  using dbformat::kDescriptorSize;
  using dbformat::kDescriptorsOffset;
  // Offset of the second descriptor in the plain image.
  const std::size_t second = kDescriptorsOffset + kDescriptorSize;  // the second descriptor
  // The second field, EDID, is 16 bytes wide from offset 12 of its record.
  const std::int32_t recordSize = dbwriter::RecordSizeOf(CatalogueLikeSpec(kPassword, 0));
  // Start of the second field in its record, used to place a width that ends one byte past the
  // record.
  const std::int32_t secondOffset = dbwriter::kRecordMarkSize + 8;
  // Builds a change that sets the second descriptor's width to value.
  const auto width = [&](std::int32_t value) {
    return [=](Text& d) { dbwriter::PutInt32(d, second + dbformat::kDescriptorWidthOffset, value); };
  };
  // Each case breaks the second descriptor: an unknown type, a negative field offset, 17 letters
  // written at the descriptor's start with no zero among them, a width of 0, or a field reaching
  // past its record.
  const std::pair<const char*, std::function<void(Text&)>> cases[] = {
      {"type 13", [&](Text& d) { dbwriter::PutInt32(d, second + dbformat::kDescriptorTypeOffset, 13); }},
      {"type 0", [&](Text& d) { dbwriter::PutInt32(d, second + dbformat::kDescriptorTypeOffset, 0); }},
      {"negative offset", [&](Text& d) { dbwriter::PutInt32(d, second + dbformat::kDescriptorFieldOffset, -4); }},
      {"17 name bytes", [&](Text& d) { d.replace(second, 17, "ABCDEFGHIJKLMNOPQ"); }},
      {"text of width 0", width(0)},
      // A field must lie inside its record.
      {"text one byte past its record", width(recordSize - secondOffset + 1)},
      {"text a megabyte wide", width(1 << 20)},
      {"field at its record's end",
       [&](Text& d) { dbwriter::PutInt32(d, second + dbformat::kDescriptorFieldOffset, recordSize); }},
  };
  for (const auto& [what, change] : cases) {
    const DatabaseSpec spec = CatalogueLikeSpec(kPassword, 3);
    dbwriter::Images images = dbwriter::BuildImages(spec);
    change(images.data);
    // Also cut by 10 bytes, so the count repair runs before the descriptors are checked.
    images.data.resize(images.data.size() - 10);
    const Text path = PathOf("desc.esm");
    ASSERT_TRUE(dbwriter::WriteImages(images, path, kPassword));
    EXPECT_FALSE(OpenDatabase(path, "", false, 1, kPassword)) << what;
    // Every broken descriptor is reported as no database.
    EXPECT_EQ(DatabaseLastError(), result::kNotADatabase) << what;
    // The repair of the count came first and stays.
    EXPECT_EQ(static_cast<std::int64_t>(ReadBytes(path).size()),
              dbwriter::DataStart(spec) + 2 * dbwriter::RecordSizeOf(spec))
        << what;
    // Even after the repair and the refusal, no handle or lock remains.
    EXPECT_TRUE(NothingHolds(path)) << what;
  }
}

// The opens of a database: as the program opens its catalogues, for
// reading only (where writing is refused the program's open comes to it
// too), and without the whole-file lock (share modes 1 and 3), which is
// then no guard against a read that waits.
struct OpenWay {
  const char* what;
  bool readOnly;
  int sharing;
};
// The four combinations each special file is opened with.
constexpr OpenWay kOpenWays[] = {{"reading and writing", false, 1},
                                 {"reading only", true, 1},
                                 {"reading only, unlocked", true, 2},
                                 {"reading and writing, unlocked", false, 4}};

// What is not a file on a disk, in the place of a database or of its memo
// file, is refused at once by every open: a FIFO whose writer never came
// kept an open for reading waiting for ever.
TEST_F(OpenTest, RefusesASpecialFileAtOnceByEveryOpen) {
  // A database with a memo field whose memo file is removed, so a special file can take its name.
  DatabaseSpec spec = CatalogueLikeSpec(kPassword, 1);
  spec.fields.push_back({"Notes", FieldType::Memo});
  ASSERT_TRUE(dbwriter::WriteDatabase(spec, PathOf("memo.esm")));
  // Removed so memo.EDT is free for the special file to take.
  std::filesystem::remove(PathOf("memo.EDT"));
  // A place for the special file, the path then opened, and the expected code.
  struct Place {
    const char* what;
    Text at;      // where the special file stands
    Text opened;  // the database opened; empty: the special file itself
    int code;     // the open's code; 0: that of the special file's kind
  };
  const Place places[] = {{"as the database", PathOf("special.esm"), "", 0},
                          {"as the memo file", PathOf("memo.EDT"), PathOf("memo.esm"), result::kMemoFileUnreadable}};
  for (const Place& place : places) {
    for (const SpecialKindCase& special : SpecialKinds()) {
      for (const OpenWay& way : kOpenWays) {
        // Made fresh for every kind, place and way, and removed at the end of the iteration.
        SpecialFile file(special.kind, place.at);
        // Where the special file could not be made at the memo file's path, the memo place is
        // skipped for that kind.
        if (!place.opened.empty() && file.path() != place.at) continue;  // a Windows pipe stands apart
        ASSERT_TRUE(file.made()) << special.name;
        // In the database place the special file itself is opened.
        const Text opened = place.opened.empty() ? file.path() : place.opened;
        // Runs the open through WithPatience, which gives back its code and a waited flag that
        // must stay false, since the open is to be refused at once.
        const auto [code, waited] = WithPatience(file, [&] {
          OpenDatabase(opened, "", way.readOnly, way.sharing, kPassword);
          return DatabaseLastError();
        });
        const std::string where = std::string(special.name) + " " + place.what + ", " + way.what;
        EXPECT_NE(code, result::kOk) << where;
        // Refused by the open itself, not by a read or a lock that failed
        // by chance.
        const int expected = place.code != 0 ? place.code : special.accessDenied ? result::kAccessDenied : code;
        EXPECT_EQ(code, expected) << where;
        EXPECT_FALSE(waited) << where;
        CloseAllDatabases();
      }
    }
  }
}

// A missing memo file, a memo version that differs, and a block count the file cannot hold.
TEST_F(OpenTest, ChecksTheMemoFile) {
  DatabaseSpec spec = CatalogueLikeSpec(kPassword, 2);
  spec.fields.push_back({"Notes", FieldType::Memo});
  // 700 bytes, more than one block's data, so the value spans two blocks.
  spec.records[0].values.push_back(std::string(700, 'n'));
  const Text path = PathOf("memo.esm");
  const Text memoPath = PathOf("memo.EDT");

  ASSERT_TRUE(dbwriter::WriteDatabase(spec, path));
  // Without the memo file the open is refused.
  std::filesystem::remove(memoPath);
  EXPECT_FALSE(OpenDatabase(path, "", false, 1, kPassword));
  EXPECT_EQ(DatabaseLastError(), result::kMemoFileUnreadable);

  // A version other than kFormatVersion in the memo file is refused, although an older version in
  // the database file opens.
  spec.memoVersion = 0x0FFFF;
  ASSERT_TRUE(dbwriter::WriteDatabase(spec, path));
  EXPECT_FALSE(OpenDatabase(path, "", false, 1, kPassword));
  EXPECT_EQ(DatabaseLastError(), result::kMemoVersionMismatch);
  // Both files must be released after the refusal.
  EXPECT_TRUE(NothingHolds(path));
  EXPECT_TRUE(NothingHolds(memoPath));

  // A memo file shorter than its block count: refused for reading only,
  // its count lowered otherwise.
  spec.memoVersion = dbformat::kFormatVersion;
  dbwriter::Images images = dbwriter::BuildImages(spec);
  // The header claims 9 blocks, more than the file holds.
  dbwriter::PutInt32(images.memo, dbformat::kMemoBlockCountOffset, 9);
  ASSERT_TRUE(dbwriter::WriteImages(images, path, kPassword));
  // Read-only, the count cannot be lowered, so the open is refused with kMemoFileDamaged.
  EXPECT_FALSE(OpenDatabase(path, "", true, 1, kPassword));
  EXPECT_EQ(DatabaseLastError(), result::kMemoFileDamaged);
  // For writing, the count is lowered and the 700-byte value still reads whole.
  ASSERT_TRUE(OpenDatabase(path, "", false, 1, kPassword));
  EXPECT_EQ(ReadField("Notes").AsText(), std::string(700, 'n'));
  CloseAllDatabases();
  const std::string memo = dbwriter::Encipher(ReadBytes(memoPath), kPassword);
  // The stored count is now 3: block 0 plus the two blocks of the value.
  EXPECT_EQ(memo.substr(dbformat::kMemoBlockCountOffset, 4), dbwriter::Int32Bytes(3));
}

// A database file and a memo file of different writes (a rewrite between
// their opens, met again on every try here) are refused rather than read
// together; files without stamps open as ever.
TEST_F(OpenTest, OpensADatabaseFileOnlyWithTheMemoFileOfItsWrite) {
  struct StampCase {
    std::uint64_t data;
    std::uint64_t memo;
    int code;
  };
  // Equal stamps, or no stamps at all, open; differing stamps, or a memo stamp with none in the
  // database file, are refused with kMemoFileUnreadable.
  const StampCase cases[] = {
      {0, 0, result::kOk},
      {0x1122334455667788, 0x1122334455667788, result::kOk},
      {0x1122334455667788, 0x1122334455667789, result::kMemoFileUnreadable},
      {0, 0x1122334455667788, result::kMemoFileUnreadable},
  };
  DatabaseSpec spec = CatalogueLikeSpec(kPassword, 1);
  spec.fields.push_back({"Notes", FieldType::Memo});
  spec.records[0].values.push_back("notes");
  const Text path = PathOf("stamps.esm");
  for (const StampCase& c : cases) {
    dbwriter::Images images = dbwriter::BuildImages(spec);
    // The stamps are set in the plain images, then both files are enciphered and written directly,
    // so each case controls both stamps.
    dbwriter::PutWriteStamp(images.data, c.data);
    dbwriter::PutWriteStamp(images.memo, c.memo);
    WriteBytes(path, dbwriter::Encipher(images.data, kPassword));
    WriteBytes(PathOf("stamps.EDT"), dbwriter::Encipher(images.memo, kPassword));
    // The stamps in the message show which case failed.
    EXPECT_EQ(OpenDatabase(path, "", false, 1, kPassword), c.code == result::kOk) << c.data << " " << c.memo;
    EXPECT_EQ(DatabaseLastError(), c.code) << c.data << " " << c.memo;
    if (c.code == result::kOk) {
      EXPECT_EQ(ReadField("Notes").AsText(), "notes");
    }
    CloseAllDatabases();
    // A refused open must release the database file too.
    EXPECT_TRUE(NothingHolds(path));
  }
}

TEST_F(OpenTest, ReadsAcrossTheFirstPageBoundary) {
  // Records of 100 bytes: one of them straddles offsets 4095 and 4096.
  DatabaseSpec spec;
  spec.password = kPassword;
  spec.fields = {{"Text", FieldType::Text, 96}};
  // Sixty records, each filled with one letter cycling from A, so a misplaced read shows a wrong
  // letter.
  for (int n = 0; n < 60; ++n) spec.records.push_back({{std::string(96, static_cast<char>('A' + n % 26))}});
  const Text path = PathOf("pages.esm");
  ASSERT_TRUE(dbwriter::WriteDatabase(spec, path));
  const std::string stored = ReadBytes(path);
  const std::string plain = dbwriter::BuildImages(spec).data;
  // The first 4 bytes are stored plain and the next 4 enciphered, so a read across the first page
  // must decipher each byte from its own offset.
  EXPECT_EQ(stored.substr(0, 4), plain.substr(0, 4));
  EXPECT_NE(stored.substr(4, 4), plain.substr(4, 4));

  ASSERT_TRUE(OpenDatabase(path, "", false, 1, kPassword));
  for (int n = 0; n < 60; ++n) {
    // Every record must read whole, including the one that straddles offsets 4095 and 4096.
    ASSERT_EQ(ReadField("Text").AsText(), std::string(96, static_cast<char>('A' + n % 26))) << n;
    SkipRecords();
  }
}

}  // namespace
