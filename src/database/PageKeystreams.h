// The page cipher with its keystreams kept. A page's keystream depends on
// the password and the page number only, never on a file's bytes, so it is
// computed once per process and shared by every file opened with that
// password: a catalogue read again (every search reloads it) costs a lookup
// and an XOR per field rather than two RC4 key schedules and up to 4,131
// discarded bytes. The bytes produced are exactly those of ApplyPageCipher.
#pragma once

#include "database/DatabaseFormat.h"
#include "database/PageCipher.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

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
