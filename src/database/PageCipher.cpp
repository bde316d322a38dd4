#include "database/PageCipher.h"

#include "database/CheckText.h"

#include <algorithm>
#include <cstring>

using namespace dbformat;

PasswordKey::PasswordKey(const Text& password)
    : schedule(reinterpret_cast<const std::uint8_t*>(password.data()), password.size()),
      checkText(MakeCheckText(password)) {}

PageKey MakePageKey(const std::uint8_t pageWord[kPageWordSize], const Text& checkText, std::uint64_t page) {
  PageKey key{};
  std::memcpy(key.data(), pageWord, kPageWordSize);
  std::memcpy(key.data() + kPageWordSize, checkText.data(), std::min(checkText.size(), kCheckTextLength));
  std::uint32_t word = 0;
  for (std::size_t n = 0; n < kPageWordSize; ++n) word |= std::uint32_t{pageWord[n]} << (8 * n);
  const std::uint32_t mixed = word ^ static_cast<std::uint32_t>(page);
  for (std::size_t n = 0; n < kPageWordSize; ++n) {
    key[kPageWordSize + kCheckTextLength + n] = static_cast<std::uint8_t>(mixed >> (8 * n));
  }
  return key;
}

void ApplyPageCipher(const Rc4& passwordSchedule, const Text& checkText, std::uint64_t offset,
                     std::uint8_t* bytes, std::size_t count) {
  // 1. The plain kind: shrink the range to start at offset 4.
  if (offset < kPlainPrefixSize) {
    const std::size_t skipped = std::min<std::size_t>(count, kPlainPrefixSize - offset);
    offset += skipped;
    bytes += skipped;
    count -= skipped;
  }
  if (count == 0) return;

  // 2. The password keystream, advanced to the first page's word.
  Rc4 passwordStream = passwordSchedule;
  std::uint64_t page = offset / kPageSize;
  passwordStream.Discard(kPageWordSize * page);

  // 3. Each page touched, with its own key.
  std::size_t inPage = offset % kPageSize;
  while (count > 0) {
    std::uint8_t word[kPageWordSize];
    for (std::uint8_t& byte : word) byte = passwordStream.Next();
    const PageKey key = MakePageKey(word, checkText, page);
    Rc4 pageStream(key.data(), key.size());
    pageStream.Discard(kPageKeystreamSkip + inPage);
    const std::size_t now = std::min(count, kPageSize - inPage);
    pageStream.Xor(bytes, now);
    bytes += now;
    count -= now;
    inPage = 0;
    ++page;
  }
}
