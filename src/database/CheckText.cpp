/*
 * Hashes the password bytes with MD5 and spells the 16 digest bytes as lowercase hex, from the
 * last byte to the first.
 */
#include "database/CheckText.h"

#include "database/Md5.h"

Text MakeCheckText(const Text& password) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  const Md5Digest digest = Md5(password.data(), password.size());
  Text text;
  text.reserve(2 * digest.size());
  // Digest byte 15, say 0xAB, gives the first two characters "ab".
  for (auto byte = digest.rbegin(); byte != digest.rend(); ++byte) {
    text += kHexDigits[*byte >> 4];
    text += kHexDigits[*byte & 0x0F];
  }
  return text;
}
