// The page cipher with its keystreams kept: the password keystream's page
// words are computed once, and the keystreams of the last few pages used are
// kept whole, so reading a field costs a lookup and an XOR rather than two
// RC4 key schedules and up to 4,131 discarded bytes. The bytes it produces
// are exactly those of ApplyPageCipher.
#pragma once

#include "database/DatabaseFormat.h"
#include "database/PageCipher.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class PageKeystreams {
 public:
  explicit PageKeystreams(const Text& password);

  void Apply(std::uint64_t offset, std::uint8_t* bytes, std::size_t count);

 private:
  // Enough for the header page (record counts) and the pages of the record
  // being read, plus one a record straddles.
  static constexpr std::size_t kKeptPages = 4;

  struct KeptPage {
    bool valid = false;
    std::uint64_t page = 0;
    std::uint64_t lastUse = 0;
    std::array<std::uint8_t, dbformat::kPageSize> stream{};
  };

  const std::uint8_t* PageStream(std::uint64_t page);
  const std::uint8_t* PageWord(std::uint64_t page);

  PasswordKey key_;
  Rc4 wordStream_;                  // the password keystream after the words taken
  std::vector<std::uint8_t> words_;  // page words of pages 0, 1, ... so far
  std::array<KeptPage, kKeptPages> kept_{};
  std::uint64_t useClock_ = 0;
};
