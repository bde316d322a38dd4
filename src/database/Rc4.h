// RC4, the stream cipher of the page cipher. A value type: copying a keyed
// schedule lets each read start from the same state.
#pragma once

#include <cstddef>
#include <cstdint>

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
