// RC4, the stream cipher of the page cipher. A value type: copying a keyed
// schedule lets each read start from the same state.
#pragma once

#include "database/DatabaseFormat.h"
#include "runtime/Text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Rc4 {
 public:
  Rc4(const std::uint8_t* key, std::size_t keyLength);

  std::uint8_t Next() {
    std::uint8_t byte = 0;
    Keystream(&byte, 1);
    return byte;
  }
  void Discard(std::size_t count);
  // The next count keystream bytes written to out, or XORed into bytes.
  void Keystream(std::uint8_t* out, std::size_t count);
  void Xor(std::uint8_t* bytes, std::size_t count);

 private:
  // Whole words, not bytes: byte stores would alias every other member and
  // keep the compiler from holding i and j in registers.
  std::uint32_t state_[256];
  std::uint32_t i_ = 0;
  std::uint32_t j_ = 0;
};

// The page cipher: every byte from offset 4 on is XORed with a keystream
// that depends only on the password and the byte's offset (layout and key
// derivation: DatabaseFormat.h).

// What a CipherFile keeps of its password: the RC4 schedule keyed with the
// password's bytes, and the computed check text.
struct PasswordKey {
  explicit PasswordKey(const Text& password);
  Rc4 schedule;
  Text checkText;
};

using PageKey = std::array<std::uint8_t, dbformat::kPageKeySize>;

// Page word (as it came from the keystream), check text, (word XOR page)
// little-endian.
PageKey MakePageKey(const std::uint8_t pageWord[dbformat::kPageWordSize], const Text& checkText, std::uint64_t page);

// XORs count bytes that lie at file offset offset with their keystream, in
// place; bytes below offset 4 are left as they are. Enciphers and deciphers.
void ApplyPageCipher(const Rc4& passwordSchedule, const Text& checkText, std::uint64_t offset, std::uint8_t* bytes,
                     std::size_t count);

// The page cipher with its keystreams kept. A page's keystream depends on
// the password and the page number only, never on a file's bytes, so it is
// computed once per process and shared by every file opened with that
// password: a catalogue read again (every search reloads it) costs a lookup
// and an XOR per field rather than two RC4 key schedules and up to 4,131
// discarded bytes. The bytes produced are exactly those of ApplyPageCipher.

// The page word of page n is 4n bytes into the password keystream, so the
// first read at an offset costs a keystream walk of offset / 1024 bytes
// (about 2.7 s per TiB of offset on the machine this was tuned on). Reads
// past this offset are refused as failed reads: a damaged record size or
// count can put records exabytes apart in a sparse file, and no catalogue
// comes within a millionth of it. At 1 TiB the walk stays under 3 s, once
// per process.
inline constexpr std::uint64_t kLargestEncipheredOffset = std::uint64_t{1} << 40;

class PageKeystreams {
 public:
  explicit PageKeystreams(const Text& password);

  void Apply(std::uint64_t offset, std::uint8_t* bytes, std::size_t count);

  // Drops every kept keystream (for measuring the first read of a file).
  static void ForgetAll();
  // Bytes kept for all passwords (for checking that they stay bounded).
  static std::size_t KeptBytes();

  struct Store;  // the kept keystreams of one password

 private:
  std::shared_ptr<Store> store_;
};
