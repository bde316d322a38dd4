// RC4; checked against RFC 6229's test vectors.
#include "database/Rc4.h"

namespace {

// One keystream step on local copies of the indexes.
inline std::uint32_t Step(std::uint32_t* state, std::uint32_t& i, std::uint32_t& j) {
  i = (i + 1) & 0xFF;
  const std::uint32_t si = state[i];
  j = (j + si) & 0xFF;
  const std::uint32_t sj = state[j];
  state[i] = sj;
  state[j] = si;
  return state[(si + sj) & 0xFF];
}

}  // namespace

Rc4::Rc4(const std::uint8_t* key, std::size_t keyLength) {
  for (std::uint32_t n = 0; n < 256; ++n) state_[n] = n;
  // An empty key leaves the identity permutation (never used for a cipher:
  // an empty password turns the cipher off).
  if (keyLength == 0) return;
  std::uint32_t j = 0;
  for (std::uint32_t n = 0; n < 256; ++n) {
    j = (j + state_[n] + key[n % keyLength]) & 0xFF;
    const std::uint32_t swapped = state_[n];
    state_[n] = state_[j];
    state_[j] = swapped;
  }
}

void Rc4::Discard(std::size_t count) {
  std::uint32_t i = i_, j = j_;
  for (std::size_t n = 0; n < count; ++n) Step(state_, i, j);
  i_ = i;
  j_ = j;
}

void Rc4::Keystream(std::uint8_t* out, std::size_t count) {
  std::uint32_t i = i_, j = j_;
  for (std::size_t n = 0; n < count; ++n) out[n] = static_cast<std::uint8_t>(Step(state_, i, j));
  i_ = i;
  j_ = j;
}

void Rc4::Xor(std::uint8_t* bytes, std::size_t count) {
  std::uint32_t i = i_, j = j_;
  for (std::size_t n = 0; n < count; ++n) bytes[n] ^= static_cast<std::uint8_t>(Step(state_, i, j));
  i_ = i;
  j_ = j;
}
