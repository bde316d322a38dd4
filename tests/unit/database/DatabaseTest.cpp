// Counting, skipping, reading every field type, memo chains (whole and
// damaged), closing, and the fatal stops.
#include "DatabaseFixture.h"
#include "database/DatabaseState.h"
#include "database/ResultCodes.h"
#include "platform/WinFile.h"
#include "tests/support/ExitStatus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using dbformat::FieldType;
using dbwriter::DatabaseSpec;

namespace {

// The password every spec in this file is written with and every open passes, so the stored check
// text and the enciphered bytes agree with the open unless a test changes one side.
constexpr const char* kPassword = "plorkstimb";

// Fixture for the read tests: each test writes its own database through dbwriter, opens it and
// reads it through the global current-database calls.
class ReadTest : public DatabaseTest {
 protected:
  // Writes the spec to a file in the fixture's folder and opens it for reading and writing with
  // share mode 1; a failed ASSERT here returns only from Open, so the calling test goes on.
  void Open(const DatabaseSpec& spec, const Text& name = "db.esm", const Text& alias = "") {
    ASSERT_TRUE(dbwriter::WriteDatabase(spec, PathOf(name)));
    ASSERT_TRUE(OpenDatabase(PathOf(name), alias, false, 1, spec.password)) << DatabaseLastError();
  }
};

// With no records, reads and skips both fail: a read gives empty text with kSeekFailed, and a skip
// in either direction is refused with the code for its end.
TEST_F(ReadTest, AFileWithoutRecords) {
  Open(CatalogueLikeSpec(kPassword, 0));
  EXPECT_EQ(CountRecords(), 0);
  EXPECT_EQ(ReadField("Name").AsText(), "");
  EXPECT_EQ(DatabaseLastError(), result::kSeekFailed);
  EXPECT_FALSE(SkipRecords());
  EXPECT_EQ(DatabaseLastError(), result::kAfterLastRecord);
  EXPECT_FALSE(SkipRecords(-1));
  EXPECT_EQ(DatabaseLastError(), result::kBeforeFirstRecord);
}

// Walks one cursor over three records with skips of every size, checking after each step both the
// skip's result and a read of Num.
TEST_F(ReadTest, SkipsWithinBeforeFirstAndAfterLast) {
  Open(CatalogueLikeSpec(kPassword, 3));
  // n is the skip count, moved the skip's return, code the error after the skip, num and readCode
  // the value and error of the read that follows.
  struct Step {
    int n;
    bool moved;
    int code;
    Text num;  // read after the step
    int readCode;
  };
  // Traced: skip 0 stays on record 1; -1 goes before the first, where reads give kNoCurrentRecord;
  // a second -1 is refused. +1 returns to record 1, +2 reaches record 3, +1 passes the last. An
  // overshoot such as -100 from record 3 still counts as moved and stops before the first record;
  // only a skip that starts on a boundary and heads past it is refused.
  const Step steps[] = {
      {0, true, result::kOk, "1", result::kOk},
      {-1, true, result::kOk, "", result::kNoCurrentRecord},  // before the first record
      {-1, false, result::kBeforeFirstRecord, "", result::kNoCurrentRecord},
      {1, true, result::kOk, "1", result::kOk},
      {2, true, result::kOk, "3", result::kOk},
      {1, true, result::kOk, "", result::kSeekFailed},  // after the last record
      {1, false, result::kAfterLastRecord, "", result::kSeekFailed},
      {-1, true, result::kOk, "3", result::kOk},
      {-100, true, result::kOk, "", result::kNoCurrentRecord},
      {100, true, result::kOk, "", result::kSeekFailed},
  };
  // The step index goes into every message because the steps depend on each other: one wrong move
  // shifts all later expectations.
  for (std::size_t n = 0; n < std::size(steps); ++n) {
    const Step& step = steps[n];
    EXPECT_EQ(SkipRecords(step.n), step.moved) << "step " << n;
    EXPECT_EQ(DatabaseLastError(), step.code) << "step " << n;
    EXPECT_EQ(ReadField("Num").AsText(), step.num) << "step " << n;
    EXPECT_EQ(DatabaseLastError(), step.readCode) << "step " << n;
  }
}

// One field of each type, read back through each accessor to pin both the decoded value and the
// kind each type reports.
TEST_F(ReadTest, ReadsEveryFieldType) {
  DatabaseSpec spec;
  spec.fields = {
      {"Byte", FieldType::Byte},       {"Short", FieldType::Short},   {"Integer", FieldType::Integer},
      {"Long", FieldType::Long},       {"Single", FieldType::Single}, {"Double", FieldType::Double},
      {"Logical", FieldType::Logical}, {"Date", FieldType::DateTime}, {"Pointer", FieldType::SubroutinePointer},
      {"Text", FieldType::Text, 6},    {"Bytes", FieldType::ByteSet}, {"Memo", FieldType::Memo},
  };
  // 3 + 600 = 603 bytes, with a NUL at index 1, so a byte set that stopped at a NUL or at one
  // block would come back short.
  const std::string byteSet = std::string("a\0b", 3) + std::string(600, 'z');  // NULs kept, two blocks
  // One value per field in field order, as the writer's raw little helpers encode them; Byte 200
  // must read back as 200, not as a negative signed byte.
  spec.records.push_back({{dbwriter::Int8Bytes(200), dbwriter::Int16Bytes(-2), dbwriter::Int32Bytes(-3),
                           dbwriter::Int64Bytes(-4000000000000), dbwriter::SingleBytes(1.5f),
                           dbwriter::DoubleBytes(-2.25), dbwriter::Int8Bytes(7), dbwriter::DoubleBytes(45000.5),
                           dbwriter::Int32Bytes(0x12345678), "abcdef", byteSet, std::string("memo\0tail", 9)}});
  // Empty strings for the numeric fields; Logical 0 must read false and the date 3e6 lies above
  // the range a date is clamped to.
  spec.records.push_back(
      {{"", "", "", "", "", "", dbwriter::Int8Bytes(0), dbwriter::DoubleBytes(3e6), "", "", "", ""}});
  // Only eight values, enough to reach the date; -7e5 lies below the clamping range.
  spec.records.push_back({{"", "", "", "", "", "", "", dbwriter::DoubleBytes(-7e5)}});
  Open(spec);

  // Each row gives what AsInteger, AsReal and the text or byte accessor must return, including the
  // zeros and empty strings an accessor of the other kind gives.
  struct Expected {
    Text field;
    ValueKind kind;
    std::int64_t integer;
    double real;
    Text bytes;
  };
  // The integer column is 0 for reals and the real column 0 for integers, so the accessors do not
  // convert between kinds; Logical 7 reads as integer 1, and Memo reports kind Text.
  const Expected first[] = {
      {"Byte", ValueKind::Byte, 200, 0, ""},
      {"Short", ValueKind::Short, -2, 0, ""},
      {"Integer", ValueKind::Integer, -3, 0, ""},
      {"Long", ValueKind::Long, -4000000000000, 0, ""},
      {"Single", ValueKind::Single, 0, 1.5, ""},
      {"Double", ValueKind::Double, 0, -2.25, ""},
      {"Logical", ValueKind::Logical, 1, 0, ""},
      {"Date", ValueKind::DateTime, 0, 45000.5, ""},
      {"Pointer", ValueKind::SubroutinePointer, 0x12345678, 0, ""},
      {"Text", ValueKind::Text, 0, 0, "abcdef"},  // fills its width: no NUL
      {"Bytes", ValueKind::ByteSet, 0, 0, byteSet},
      {"Memo", ValueKind::Text, 0, 0, "memo"},  // up to the first NUL
  };
  for (const Expected& e : first) {
    const FieldValue value = ReadField(e.field);
    EXPECT_EQ(DatabaseLastError(), result::kOk) << e.field;
    EXPECT_EQ(value.Kind(), e.kind) << e.field;
    EXPECT_EQ(value.AsInteger(), e.integer) << e.field;
    EXPECT_EQ(value.AsReal(), e.real) << e.field;
    // A byte set is compared through AsByteSet so its NULs count; every other kind goes through
    // AsText, which must give empty text for the numeric kinds.
    EXPECT_EQ(value.Kind() == ValueKind::ByteSet ? value.AsByteSet() : value.AsText(), e.bytes) << e.field;
  }

  ASSERT_TRUE(SkipRecords());
  EXPECT_FALSE(ReadField("Logical").AsLogical());
  // The stored 3e6 comes back as the upper clamp.
  EXPECT_EQ(ReadField("Date").AsReal(), 2958465.0);  // clamped from above
  // A memo value stored as block 0 reads empty without an error, unlike a damaged chain.
  EXPECT_EQ(ReadField("Memo").AsText(), "");         // block 0: the empty value
  EXPECT_EQ(DatabaseLastError(), result::kOk);
  EXPECT_EQ(ReadField("Bytes").AsByteSet(), "");
  ASSERT_TRUE(SkipRecords());
  // The stored -7e5 comes back as the lower clamp.
  EXPECT_EQ(ReadField("Date").AsReal(), -657434.0);  // clamped from below
}

TEST_F(ReadTest, TextsKeepBlanksAndEndAtTheFirstNul) {
  DatabaseSpec spec;
  spec.password = kPassword;
  spec.fields = {{"Name", FieldType::Text, 6}};
  // Stored and expected text: a leading NUL gives empty text, blanks at either end stay, a NUL in
  // the middle cuts the value, and GBK bytes pass through unchanged.
  const std::pair<Text, Text> cases[] = {
      {"abcdef", "abcdef"},       {std::string("\0bcdef", 6), ""}, {" a  ", " a  "}, {std::string("ab\0de", 5), "ab"},
      {Gbk("物品"), Gbk("物品")},  // GBK bytes as stored
  };
  // One record per case, in table order, so the second loop can pair each read with its case.
  for (const auto& [stored, read] : cases) spec.records.push_back({{stored}});
  Open(spec);
  for (const auto& [stored, read] : cases) {
    EXPECT_EQ(ReadField("Name").AsText(), read);
    SkipRecords();
  }
}

// Fields can be named in any ASCII case or numbered from 1 in file order.
TEST_F(ReadTest, FindsFieldsByNameOrNumber) {
  DatabaseSpec spec = CatalogueLikeSpec(kPassword, 1);
  // A fourth field whose name differs from the second field's only in case, holding a different
  // value.
  spec.fields.push_back({"NAME", FieldType::Text, 8});  // a second field of the same name
  spec.records[0].values.push_back("second");
  Open(spec);
  // Both spellings resolve to the earlier field, so name lookup ignores ASCII case and takes the
  // first match.
  EXPECT_EQ(ReadField("name").AsText(), "Name 1");  // ASCII case ignored, first in file order
  EXPECT_EQ(ReadField("NAME").AsText(), "Name 1");
  // Number 4 is the added field and number 2 the catalogue's second field, so numbering starts at
  // 1.
  EXPECT_EQ(ReadField(4).AsText(), "second");
  EXPECT_EQ(ReadField(2).AsText(), "Edid1");
}

// A record marked deleted is still counted, skipping lands on it, and its values read.
TEST_F(ReadTest, DeletedRecordsAreCountedAndRead) {
  DatabaseSpec spec = CatalogueLikeSpec(kPassword, 3);
  spec.records[1].deleted = true;
  Open(spec);
  EXPECT_EQ(CountRecords(), 3);
  ASSERT_TRUE(SkipRecords());
  EXPECT_EQ(ReadField("Num").AsText(), "2");
}

// Two databases open, ARMO.esm current because it opened last; closing another database by name
// must leave it current.
TEST_F(ReadTest, ClosingByNameKeepsOrDropsTheCurrentDatabase) {
  Open(CatalogueLikeSpec(kPassword, 1), "SPEL.esm", "ALIAS1");
  Open(CatalogueLikeSpec(kPassword, 2), "ARMO.esm", "ALIAS2");

  // An unknown name is no error.
  CloseDatabase("NOT_OPEN");  // nothing happens
  EXPECT_EQ(DatabaseLastError(), result::kOk);
  // Matches SPEL.esm by its default name in another case; ARMO.esm stays current with its 2
  // records.
  CloseDatabase("spel");  // another database, by its default name
  EXPECT_EQ(CountRecords(), 2);
  // Reopening a file that is still open fails, which proves ARMO.esm was not closed.
  EXPECT_FALSE(OpenDatabase(PathOf("ARMO.esm"), "", false, 1, kPassword));  // still open
  // SPEL.esm opens again, so it had been closed, and it becomes current.
  EXPECT_TRUE(OpenDatabase(PathOf("SPEL.esm"), "", false, 1, kPassword));   // closed
  // Closing the current database by full path leaves no current database, so the count is 0 and
  // the skip is refused with kNoCurrentDatabase.
  CloseDatabase(PathOf("SPEL.esm"));                                        // by its full path; it was current
  EXPECT_EQ(CountRecords(), 0);
  EXPECT_EQ(DatabaseLastError(), result::kNoCurrentDatabase);
  EXPECT_FALSE(SkipRecords());
  EXPECT_EQ(DatabaseLastError(), result::kNoCurrentDatabase);
  // The older database did not become current.
  CloseDatabase("alias2");
  // ARMO.esm opens again only because closing it by alias, in another case, worked.
  EXPECT_TRUE(OpenDatabase(PathOf("ARMO.esm"), "", false, 1, kPassword));
}

// A byte lock held by a second handle makes only the record it covers unreadable.
TEST_F(ReadTest, ARecordLockedByAnotherHandleReadsEmpty) {
  const DatabaseSpec spec = CatalogueLikeSpec(kPassword, 3);
  Open(spec);
  // A second handle on the same file; share mode 3 shares reading and writing so it can stand
  // beside the database's own handle.
  win::HANDLE other =
      win::CreateFileA(PathOf("db.esm").c_str(), GENERIC_READ | GENERIC_WRITE, 3, nullptr, OPEN_EXISTING, 0, nullptr);
  // The byte offset of the second record: the data start plus one record.
  const auto second = static_cast<win::DWORD>(dbwriter::DataStart(spec) + dbwriter::RecordSizeOf(spec));
  // Locks one byte, the second record's first; the first and third records must still read.
  ASSERT_TRUE(win::LockFile(other, second, 0, 1, 0));
  const std::pair<Text, int> expected[] = {{"1", result::kOk}, {"", result::kLockViolation}, {"3", result::kOk}};
  for (const auto& [num, code] : expected) {
    EXPECT_EQ(ReadField("Num").AsText(), num);
    EXPECT_EQ(DatabaseLastError(), code);
    // The skip is not checked; a failed skip would show up as a wrong Num on the next row.
    SkipRecords();
  }
  // Closing the handle releases its lock before the fixture cleans up.
  win::CloseHandle(other);
}

// One damage to a memo chain: the int32 at offset within block number block is overwritten with
// value.
struct ChainCase {
  const char* what;
  std::size_t block;  // the block changed
  std::size_t offset;
  std::int32_t value;
};

// Each case writes a fresh file with one value of 1500 bytes over three full blocks, then damages
// one block header: used counts out of range, links past the block count or far beyond, cycles, a
// self-link, and used counts that no longer fit the value.
TEST_F(ReadTest, DamagedMemoChainsEndSafely) {
  // One value over three full blocks (1, 2, 3); each case damages one of them.
  const ChainCase cases[] = {
      {"used count 501", 2, dbformat::kMemoUsedOffset, 501},
      {"negative used count", 2, dbformat::kMemoUsedOffset, -1},
      {"link beyond the block count", 2, dbformat::kMemoNextOffset, 4},
      {"link far beyond", 1, dbformat::kMemoNextOffset, 0x7FFFFFFF},
      {"cycle", 3, dbformat::kMemoNextOffset, 1},
      {"link to itself", 2, dbformat::kMemoNextOffset, 2},
      // Longer than the value needs.
      {"a block of 499 before the last", 1, dbformat::kMemoUsedOffset, 499},
      {"a block of 0 bytes", 2, dbformat::kMemoUsedOffset, 0},
      {"a last block of 0 bytes", 3, dbformat::kMemoUsedOffset, 0},
  };
  for (const ChainCase& c : cases) {
    DatabaseSpec spec;
    spec.password = kPassword;
    spec.fields = {{"Memo", FieldType::Memo}, {"Id", FieldType::Integer}};
    spec.records.push_back({{std::string(1500, 'm'), dbwriter::Int32Bytes(7)}});
    dbwriter::Images images = dbwriter::BuildImages(spec);
    // Patched in the plain memo image, so WriteImages enciphers the damage like any other byte.
    dbwriter::PutInt32(images.memo, c.block * dbformat::kMemoBlockSize + c.offset, c.value);
    ASSERT_TRUE(dbwriter::WriteImages(images, PathOf("chain.esm"), kPassword));
    ASSERT_TRUE(OpenDatabase(PathOf("chain.esm"), "", false, 1, kPassword)) << c.what;

    // Every damage must end the read with empty text and kMemoAccessFailed, never a partial value
    // or a hang.
    EXPECT_EQ(ReadField("Memo").AsText(), "") << c.what;
    EXPECT_EQ(DatabaseLastError(), result::kMemoAccessFailed) << c.what;
    // A field of the same record still reads after the failed memo read.
    EXPECT_EQ(ReadField("Id").AsInteger(), 7) << c.what;  // nothing stays locked
    // Closed so the next case can rewrite chain.esm.
    CloseAllDatabases();
  }
}

// A sound memo file, every block in one value: each value reads whole, the
// last block of each partly used.
TEST_F(ReadTest, EveryValueOfASoundMemoFileReadsWhole) {
  // The memo values fill every block of the file, so a wrong used count or link on any block would
  // corrupt some value.
  DatabaseSpec spec;
  spec.password = kPassword;
  spec.fields = {{"Memo", FieldType::Memo}};
  // Lengths around one block's data: 499, 500 and 501 end just inside, exactly at and just past a
  // block, and 4321 spans many blocks.
  const std::size_t lengths[] = {1, 499, 500, 501, 1000, 4321};
  // Fills a value with one letter chosen by its length, so 501 gives 501 copies of 'h'.
  const auto valueOf = [](std::size_t length) { return std::string(length, static_cast<char>('a' + length % 26)); };
  for (const std::size_t length : lengths) spec.records.push_back({{valueOf(length)}});
  ASSERT_TRUE(dbwriter::WriteDatabase(spec, PathOf("sound.esm")));
  ASSERT_TRUE(OpenDatabase(PathOf("sound.esm"), "", false, 1, kPassword));
  for (const std::size_t length : lengths) {
    EXPECT_EQ(ReadField("Memo").AsText(), valueOf(length));
    EXPECT_EQ(DatabaseLastError(), result::kOk) << length;
    SkipRecords();
  }
}

// Records that all link into one long chain (damage: a block belongs to one
// value): a load walks a small multiple of the file's blocks, not the
// chain once per record; the values past that read empty.
TEST_F(ReadTest, RecordsSharingOneChainWalkABoundedNumberOfBlocks) {
  // Fifty records all pointing into one chain of 40 blocks.
  constexpr int kRecords = 50;
  constexpr std::int32_t kChainBlocks = 40;
  DatabaseSpec spec;
  spec.password = kPassword;
  spec.fields = {{"Memo", FieldType::Memo}};
  // Exactly 40 blocks of data, filling blocks 1 to 40.
  const std::string value(kChainBlocks * dbformat::kMemoDataSize, 'v');
  spec.records.push_back({{value}});  // blocks 1 .. 40
  // Each further record gets a one-byte value of its own block, 41 to 89, before its link is
  // redirected.
  for (int n = 1; n < kRecords; ++n) spec.records.push_back({{"x"}});
  dbwriter::Images images = dbwriter::BuildImages(spec);
  const std::int64_t dataStart = dbwriter::DataStart(spec);
  const std::int32_t recordSize = dbwriter::RecordSizeOf(spec);
  for (int n = 1; n < kRecords; ++n) {
    // The memo field is the only field, so its block number sits just after the record mark; each
    // later record is pointed at block 1.
    dbwriter::PutInt32(images.data, static_cast<std::size_t>(dataStart + n * recordSize + dbwriter::kRecordMarkSize),
                       1);
  }
  ASSERT_TRUE(dbwriter::WriteImages(images, PathOf("shared.esm"), kPassword));
  ASSERT_TRUE(OpenDatabase(PathOf("shared.esm"), "", false, 1, kPassword));
  // Block 0 plus 40 chain blocks plus 49 one-block values: 90 blocks.
  const std::int32_t fileBlocks = 1 + kChainBlocks + kRecords - 1;

  // The first record owns the chain and reads whole.
  EXPECT_EQ(ReadField("Memo").AsText(), value);
  for (int n = 1; n < kRecords; ++n) {
    SkipRecords();
    ReadField("Memo");
  }
  // The last record's read must fail once the walking budget is spent.
  EXPECT_EQ(ReadField("Memo").AsText(), "");
  EXPECT_EQ(DatabaseLastError(), result::kMemoAccessFailed);
  // Four times 90 is 360 blocks, against 50 times 40, or 2000, for walking the chain once per
  // record.
  EXPECT_LE(CurrentDatabase()->memoBlocksWalked, 4 * fileBlocks);
}

// A sparse memo file that claims 2^31 blocks: a cycle between its first
// blocks ends at the first repeat rather than gathering a terabyte.
TEST_F(ReadTest, ACycleInAMemoFileOfFarMoreBlocksEndsAtItsFirstRepeat) {
  DatabaseSpec spec;
  spec.password = kPassword;
  spec.fields = {{"Memo", FieldType::Memo}};
  // Three full blocks, so the damage below gives a chain 1, 2, 3, 1.
  spec.records.push_back({{std::string(1500, 'm')}});  // blocks 1, 2, 3, full
  dbwriter::Images images = dbwriter::BuildImages(spec);
  constexpr std::int32_t kClaimedBlocks = 0x7FFFFFFF;
  // The header claims 0x7FFFFFFF blocks, so a bound taken from the count alone would not stop the
  // cycle soon.
  dbwriter::PutInt32(images.memo, dbformat::kMemoBlockCountOffset, kClaimedBlocks);
  // Block 3 links back to block 1.
  dbwriter::PutInt32(images.memo, 3 * dbformat::kMemoBlockSize + dbformat::kMemoNextOffset, 1);
  ASSERT_TRUE(dbwriter::WriteImages(images, PathOf("far.esm"), kPassword));
  // The memo file is lengthened sparsely to the size the claimed count needs, so the open accepts
  // the count; a file system without sparse files skips the test.
  if (!Lengthen(PathOf("far.EDT"), std::uintmax_t{kClaimedBlocks} * dbformat::kMemoBlockSize)) {
    GTEST_SKIP() << "this file system keeps no sparse memo file of " << kClaimedBlocks << " blocks";
  }
  ASSERT_TRUE(OpenDatabase(PathOf("far.esm"), "", false, 1, kPassword)) << DatabaseLastError();

  // The cycle ends the read empty with kMemoAccessFailed.
  EXPECT_EQ(ReadField("Memo").AsText(), "");
  EXPECT_EQ(DatabaseLastError(), result::kMemoAccessFailed);
}

// Another process appends blocks to the memo file after the open: a chain
// into them is sound and reads whole.
TEST_F(ReadTest, AMemoFileThatGrewAfterTheOpenIsReadToItsNewBlocks) {
  DatabaseSpec spec;
  spec.password = kPassword;
  spec.fields = {{"Memo", FieldType::Memo}};
  // Two one-block values: "first" in block 1, "second" in block 2.
  spec.records = {{{"first"}}, {{"second"}}};  // blocks 1 and 2
  const dbwriter::Images grown = dbwriter::BuildImages(spec);
  // The memo image as it stands at the open: cut to blocks 0 and 1 and its count set to 2, so
  // "second"'s block is absent.
  dbwriter::Images before = grown;
  before.memo.resize(2 * dbformat::kMemoBlockSize);
  dbwriter::PutInt32(before.memo, dbformat::kMemoBlockCountOffset, 2);
  ASSERT_TRUE(dbwriter::WriteImages(before, PathOf("grown.esm"), kPassword));
  ASSERT_TRUE(OpenDatabase(PathOf("grown.esm"), "", false, 1, kPassword)) << DatabaseLastError();

  // After the open, the memo file is rewritten with all three blocks; the link to block 2 lies
  // past the count read at the open, yet must be followed.
  WriteBytes(PathOf("grown.EDT"), dbwriter::Encipher(grown.memo, kPassword));  // the same file, longer
  EXPECT_EQ(ReadField("Memo").AsText(), "first");
  ASSERT_TRUE(SkipRecords());
  EXPECT_EQ(ReadField("Memo").AsText(), "second");
  EXPECT_EQ(DatabaseLastError(), result::kOk);
}

// Records gigabytes apart in a sparse file: one past the first TiB is a
// failed read, not minutes of walking the password keystream.
TEST_F(ReadTest, ARecordPastTheFirstTebibyteIsAFailedRead) {
  // One record slot of 2147483647 bytes and 514 slots, with no record values written.
  DatabaseSpec spec = CatalogueLikeSpec(kPassword, 0);
  spec.recordSize = 2147483647;
  spec.recordCount = 514;
  ASSERT_TRUE(dbwriter::WriteDatabase(spec, PathOf("far.esm")));
  // Sparse, so the file reaches about 1 TiB without using the disk; where that fails the test is
  // skipped.
  if (!Lengthen(PathOf("far.esm"), dbwriter::DataStart(spec) + 514 * std::int64_t{2147483647})) {
    GTEST_SKIP() << "this file system keeps no sparse file past 1 TiB";
  }
  ASSERT_TRUE(OpenDatabase(PathOf("far.esm"), "", false, 1, kPassword)) << DatabaseLastError();
  // Moves from record 1 to record 514, whose data starts at DataStart + 513 × 2147483647 =
  // DataStart + 1101659110911, past 2^40 = 1099511627776; record 513 starts 512 bytes below 2^40.
  ASSERT_TRUE(SkipRecords(513));
  EXPECT_EQ(ReadField("Name").AsText(), "");
  // The read fails with kFieldReadFailed and gives empty text.
  EXPECT_EQ(DatabaseLastError(), result::kFieldReadFailed);
}

using ReadDeathTest = ReadTest;

// Reading with no database, with an unknown field name or with a field number outside 1 to 3 ends
// the process with status -1.
TEST_F(ReadDeathTest, ReadingWithoutADatabaseOrFieldEndsTheProgram) {
  // The threadsafe style re-runs the test binary for each death statement, so the child starts
  // from a fresh process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReadField("Name"), ExitedWithMinusOne(), "");
  // Opened in the parent, so every later child finds the database open.
  Open(CatalogueLikeSpec(kPassword, 0));
  // Even without records, a missing field ends the program.
  EXPECT_EXIT(ReadField("Missing"), ExitedWithMinusOne(), "");
  EXPECT_EXIT(ReadField(0), ExitedWithMinusOne(), "");
  // The catalogue has three fields, so 4 and 0 both lie outside the numbering.
  EXPECT_EXIT(ReadField(4), ExitedWithMinusOne(), "");
  // An empty name closes the current database; the read after it then finds none and ends the
  // program.
  CloseDatabase("");
  EXPECT_EXIT(ReadField("Name"), ExitedWithMinusOne(), "");
}

}  // namespace
