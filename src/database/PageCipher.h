// The page cipher: every byte from offset 4 on is XORed with a keystream
// that depends only on the password and the byte's offset (layout and key
// derivation: DatabaseFormat.h).
#pragma once

#include "database/DatabaseFormat.h"
#include "database/Rc4.h"
#include "runtime/Text.h"

#include <array>
#include <cstddef>
#include <cstdint>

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
PageKey MakePageKey(const std::uint8_t pageWord[dbformat::kPageWordSize], const Text& checkText,
                    std::uint64_t page);

// XORs count bytes that lie at file offset offset with their keystream, in
// place; bytes below offset 4 are left as they are. Enciphers and deciphers.
void ApplyPageCipher(const Rc4& passwordSchedule, const Text& checkText, std::uint64_t offset,
                     std::uint8_t* bytes, std::size_t count);
