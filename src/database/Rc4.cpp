// The RC4 key schedule; checked against RFC 6229's test vectors.
#include "database/Rc4.h"

Rc4::Rc4(const std::uint8_t* key, std::size_t keyLength) {
  for (int n = 0; n < 256; ++n) state_[n] = static_cast<std::uint8_t>(n);
  // An empty key leaves the identity permutation (never used for a cipher:
  // an empty password turns the cipher off).
  if (keyLength == 0) return;
  std::uint8_t j = 0;
  for (int n = 0; n < 256; ++n) {
    j = static_cast<std::uint8_t>(j + state_[n] + key[n % keyLength]);
    const std::uint8_t swapped = state_[n];
    state_[n] = state_[j];
    state_[j] = swapped;
  }
}
