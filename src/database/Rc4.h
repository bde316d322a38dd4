// RC4, the stream cipher of the page cipher. A value type: copying a keyed
// schedule lets each read start from the same state.
#pragma once

#include <cstddef>
#include <cstdint>

class Rc4 {
 public:
  Rc4(const std::uint8_t* key, std::size_t keyLength);

  std::uint8_t Next() {
    i_ = static_cast<std::uint8_t>(i_ + 1);
    j_ = static_cast<std::uint8_t>(j_ + state_[i_]);
    const std::uint8_t swapped = state_[i_];
    state_[i_] = state_[j_];
    state_[j_] = swapped;
    return state_[static_cast<std::uint8_t>(state_[i_] + state_[j_])];
  }
  void Discard(std::size_t count) {
    for (std::size_t n = 0; n < count; ++n) Next();
  }
  void Xor(std::uint8_t* bytes, std::size_t count) {
    for (std::size_t n = 0; n < count; ++n) bytes[n] ^= Next();
  }

 private:
  std::uint8_t state_[256];
  std::uint8_t i_ = 0;
  std::uint8_t j_ = 0;
};
