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

class PageKeystreams {
 public:
  explicit PageKeystreams(const Text& password);

  void Apply(std::uint64_t offset, std::uint8_t* bytes, std::size_t count);

  // Drops every kept keystream (for measuring the first read of a file).
  static void ForgetAll();

  struct Store;  // the kept keystreams of one password

 private:
  std::shared_ptr<Store> store_;
};
