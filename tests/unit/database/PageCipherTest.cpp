// MD5, RC4 and the page cipher against published vectors and against
// keystream bytes computed by an independent implementation.
#include "DatabaseFixture.h"
#include "database/CheckText.h"
#include "database/CipherFile.h"
#include "database/PageCipher.h"
#include "platform/WinFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Writes each byte as two lowercase hex digits, high nibble first, so 0x3c becomes "3c" and a
// count of zero gives "".
std::string Hex(const std::uint8_t* bytes, std::size_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t n = 0; n < count; ++n) {
    text += digits[bytes[n] >> 4];
    text += digits[bytes[n] & 15];
  }
  return text;
}

// One digest case: the input text and its expected digest in the hex form Hex gives.
struct Md5Case {
  std::string input;
  std::string digest;
};

TEST(Md5, MatchesTheRfc1321TestSuite) {
  const Md5Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Md5Case& c : cases) {
    // Hashes the string's bytes by length, so the empty input is hashed as zero bytes; the input
    // is printed when a digest differs.
    const Md5Digest digest = Md5(c.input.data(), c.input.size());
    EXPECT_EQ(Hex(digest.data(), digest.size()), c.digest) << c.input;
  }
}

struct Rc4Case {
  std::vector<std::uint8_t> key;
  // How many keystream bytes are discarded before the 16 compared: 240 checks bytes 240 to 255,
  // and 256 checks the sixteen after them.
  std::size_t offset;
  std::string keystream;
};

TEST(Rc4, MatchesRfc6229Vectors) {
  const std::vector<std::uint8_t> key40 = {1, 2, 3, 4, 5};
  const std::vector<std::uint8_t> key64 = {1, 2, 3, 4, 5, 6, 7, 8};
  const Rc4Case cases[] = {
      {key40, 0, "b2396305f03dc027ccc3524a0a1118a8"},   {key40, 16, "6982944f18fc82d589c403a47a0d0919"},
      {key40, 240, "28cb1132c96ce286421dcaadb8b69eae"}, {key40, 256, "1cfcf62b03eddb641d77dfcf7f8d8c93"},
      {key64, 0, "97ab8a1bf0afb96132f2f67258da15a8"},
  };
  for (const Rc4Case& c : cases) {
    Rc4 stream(c.key.data(), c.key.size());
    stream.Discard(c.offset);
    // Starting from zeros, the XOR leaves the keystream itself, since 0 ^ k is k.
    std::uint8_t bytes[16] = {};
    stream.Xor(bytes, sizeof bytes);
    EXPECT_EQ(Hex(bytes, sizeof bytes), c.keystream) << "offset " << c.offset;
  }
}

TEST(MakeCheckText, IsTheDigestInReverseByteOrder) {
  // These are the digests from the Md5 cases, bytes reversed: the empty string's digest ends in 42
  // 7e, so its check text starts with 7e42.
  EXPECT_EQ(MakeCheckText(""), "7e42f8ec980980e904b2008fd98c1dd4");
  EXPECT_EQ(MakeCheckText("abc"), "727fe1287d3f96d6b04fd23c98500190");
  EXPECT_EQ(MakeCheckText("plorkstimb"), "fcbe11fd5c42852564c1f5c6858b7c0a");
}

struct KeystreamCase {
  Text password;
  // Position in the file of the first byte; the notes below put 4092 with eight bytes across pages
  // 0 and 1, that is bytes 4092 to 4099 across the boundary at 4096.
  std::uint64_t offset;
  std::string keystream;  // from an independent implementation
};

const KeystreamCase kKeystreams[] = {
    {"plorkstimb", 4, "a8566c1173f9fcb9"},
    {"plorkstimb", 4092, "dedded7167a97340"},  // pages 0 and 1
    {"abc", 8190, "1efc6807"},                 // pages 1 and 2
};

TEST(ApplyPageCipher, GivesTheKeystreamOfEachOffset) {
  for (const KeystreamCase& c : kKeystreams) {
    // PasswordKey derives from the one password both the schedule and the check text the cipher
    // takes.
    const PasswordKey key(c.password);
    // Two hex digits per byte, so "1efc6807" asks for four zero bytes, which the cipher turns into
    // the keystream at that offset.
    std::vector<std::uint8_t> bytes(c.keystream.size() / 2, 0);
    ApplyPageCipher(key.schedule, key.checkText, c.offset, bytes.data(), bytes.size());
    EXPECT_EQ(Hex(bytes.data(), bytes.size()), c.keystream) << c.password << " at " << c.offset;
  }
}

TEST(ApplyPageCipher, LeavesTheKindPlainAndIsItsOwnInverse) {
  const PasswordKey key("plorkstimb");
  const std::vector<std::uint8_t> original = {'W', 'C', 'D', 'B', 1, 2, 3, 4, 5};
  std::vector<std::uint8_t> bytes = original;
  // At offset 0 the first four bytes, the kind 'WCDB', stay as written while the five after them
  // change.
  ApplyPageCipher(key.schedule, key.checkText, 0, bytes.data(), bytes.size());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4),
            std::vector<std::uint8_t>(original.begin(), original.begin() + 4));
  EXPECT_NE(bytes, original);
  // A second pass with the same key and offset XORs the same keystream again and restores the
  // original bytes.
  ApplyPageCipher(key.schedule, key.checkText, 0, bytes.data(), bytes.size());
  EXPECT_EQ(bytes, original);
}

// The kept keystreams must give exactly ApplyPageCipher's bytes, whatever
// order the ranges come in and however many pages they cross.
TEST(PageKeystreams, AgreeWithApplyPageCipherOnRandomRanges) {
  const PasswordKey key("plorkstimb");
  // Built from the password text itself, not from the PasswordKey the reference call uses.
  PageKeystreams kept("plorkstimb");
  // A fixed seed makes the 300 ranges the same on every run.
  std::mt19937 random(1234);
  for (int round = 0; round < 300; ++round) {
    // Offsets stay below 12 pages (49152) and counts below 9000, so a range can be empty or long:
    // 8999 bytes from 4095 cover 4095 to 13093, crossing the boundaries at 4096, 8192 and 12288.
    const std::uint64_t offset = random() % (12 * 4096);
    const std::size_t count = random() % 9000;
    std::vector<std::uint8_t> expected(count, 0);
    std::vector<std::uint8_t> actual(count, 0);
    ApplyPageCipher(key.schedule, key.checkText, offset, expected.data(), count);
    kept.Apply(offset, actual.data(), count);
    // ASSERT stops at the first mismatch, so a failure reports one range with its offset and
    // count.
    ASSERT_EQ(actual, expected) << "offset " << offset << " count " << count;
  }
}

// Far pages (a damaged record size puts records gigabytes apart) come from
// checkpoints of the password keystream, forwards and backwards alike, and
// what is kept for them does not grow with the offsets read.
TEST(PageKeystreams, AgreeOnFarPagesAndKeepLittleForThem) {
  // Clears what earlier tests kept, so KeptBytes below counts only what these reads keep.
  PageKeystreams::ForgetAll();
  const PasswordKey key("plorkstimb");
  PageKeystreams kept("plorkstimb");
  // At 4096 bytes a page, 8 GiB is 2^21 pages; four bytes for each would be the 8 MiB the check at
  // the end keeps well under, with its limit of 256 KiB.
  constexpr std::uint64_t kFarthest = std::uint64_t{1} << 33;  // 8 GiB
  constexpr std::uint64_t kFarFrom = std::uint64_t{1} << 28;   // past the kept pages
  std::mt19937_64 random(99);
  for (int round = 0; round < 24; ++round) {
    // Offsets lie between 256 MiB and 8 GiB, and counts run from 1 to 6000, so no read is empty.
    const std::uint64_t offset = kFarFrom + random() % (kFarthest - kFarFrom);
    const std::size_t count = 1 + random() % 6000;
    std::vector<std::uint8_t> expected(count, 0);
    std::vector<std::uint8_t> actual(count, 0);
    ApplyPageCipher(key.schedule, key.checkText, offset, expected.data(), count);
    kept.Apply(offset, actual.data(), count);
    ASSERT_EQ(actual, expected) << "offset " << offset << " count " << count;
  }
  // Keeping every page word up to 8 GiB would take 8 MiB.
  EXPECT_LT(PageKeystreams::KeptBytes(), std::size_t{256} * 1024);
}

class CipherFileTest : public DatabaseTest {};

TEST_F(CipherFileTest, ReadsDecipherAndWritesEncipherACopy) {
  const Text path = PathOf("cipher.bin");
  // 10000 zero bytes reach past byte 8193, so the four bytes read at 8190 all exist.
  WriteBytes(path, std::string(10000, '\0'));
  CipherFile file("abc");
  ASSERT_TRUE(file.Open(path, GENERIC_READ | GENERIC_WRITE, 0));

  // Reading zeros gives the keystream itself.
  std::uint8_t bytes[4] = {};
  std::uint32_t got = 0;
  // Same password and offset as the third kKeystreams case, so the bytes must match that case's
  // keystream.
  ASSERT_TRUE(file.ReadAt(8190, bytes, sizeof bytes, &got));
  EXPECT_EQ(got, 4u);
  EXPECT_EQ(Hex(bytes, got), "1efc6807");

  // A write leaves the caller's bytes alone and reads back the same.
  const std::uint8_t written[4] = {'d', 'a', 't', 'a'};
  ASSERT_TRUE(file.WriteAt(8190, written, sizeof written));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(written), 4), "data");
  ASSERT_TRUE(file.ReadAt(8190, bytes, sizeof bytes, &got));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), 4), "data");
  file.Close();
  // The file holds the enciphered bytes, so the raw bytes at 8190 differ from the plain text read
  // back through the cipher.
  EXPECT_NE(ReadBytes(path).substr(8190, 4), "data");
}

}  // namespace
