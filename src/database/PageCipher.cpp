// RC4; checked against RFC 6229's test vectors.

#include "database/PageCipher.h"

#include "database/CheckText.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <unordered_map>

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

void ApplyPageCipher(const Rc4& passwordSchedule, const Text& checkText, std::uint64_t offset, std::uint8_t* bytes,
                     std::size_t count) {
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

using namespace dbformat;

namespace {

// Pages kept per password: 64 MiB of keystream, far beyond any catalogue.
// Pages past it are computed into one scratch page as they are needed.
constexpr std::uint64_t kKeptPagesPerPassword = 16384;
// Passwords whose keystreams are kept; the oldest is dropped for a new one.
constexpr std::size_t kKeptPasswords = 4;

// Page words past the kept pages are not kept: a damaged record size can put
// records terabytes apart, and keeping every word up to the highest offset
// read cost a gigabyte per terabyte. Instead the password keystream's state
// is kept at checkpoints, at most kWordCheckpoints of them (about 1 KiB
// each); when they are full every other one goes and the spacing doubles.
// So memory stays bounded whatever the offsets, and a far page costs at
// most one spacing of keystream from the checkpoint below it.
constexpr std::size_t kWordCheckpoints = 64;
constexpr std::uint64_t kFirstCheckpointSpacing = kKeptPagesPerPassword;
// The words of far pages already met are kept too, up to this many (about
// 2 MiB), so that loading such a file again walks no keystream at all; when
// full they are dropped and found again from the checkpoints.
constexpr std::size_t kFarWordsKept = 65536;

using PageStream = std::array<std::uint8_t, kPageSize>;

}  // namespace

struct PageKeystreams::Store {
  explicit Store(const Text& password)
      : password(password), key(password), wordStream(key.schedule), farCursor(key.schedule) {
    checkpoints.emplace(0, key.schedule);
  }

  const std::uint8_t* PageWord(std::uint64_t page) {
    if (page >= kKeptPagesPerPassword) {
      FarPageWord(page);
      return farWord;
    }
    const std::size_t needed = (page + 1) * kPageWordSize;
    if (words.size() < needed) {
      const std::size_t had = words.size();
      words.resize(needed);
      wordStream.Keystream(words.data() + had, needed - had);
    }
    return words.data() + page * kPageWordSize;
  }

  // The word of a page past the kept ones into farWord, walking the password
  // keystream from the nearest kept state below the page: the cursor left
  // by the last far page (records read in order walk on from it) or a
  // checkpoint.
  void FarPageWord(std::uint64_t page) {
    if (const auto known = farWords.find(page); known != farWords.end()) {
      std::memcpy(farWord, known->second.data(), kPageWordSize);
      return;
    }
    Rc4 stream = farCursor;
    std::uint64_t at = farCursorPage;
    const auto below = std::prev(checkpoints.upper_bound(page));  // page 0 is always there
    if (at > page || below->first > at) {
      stream = below->second;
      at = below->first;
    }
    while (at < page) {
      const std::uint64_t nextCheckpoint = (at / checkpointSpacing + 1) * checkpointSpacing;
      const std::uint64_t until = std::min(nextCheckpoint, page);
      stream.Discard(kPageWordSize * (until - at));
      at = until;
      if (at == nextCheckpoint) KeepCheckpoint(at, stream);
    }
    stream.Keystream(farWord, kPageWordSize);
    farCursor = stream;
    farCursorPage = page + 1;
    if (farWords.size() == kFarWordsKept) farWords.clear();
    std::memcpy(farWords[page].data(), farWord, kPageWordSize);
  }

  void KeepCheckpoint(std::uint64_t page, const Rc4& stream) {
    if (page % checkpointSpacing != 0) return;
    checkpoints.emplace(page, stream);
    if (checkpoints.size() <= kWordCheckpoints) return;
    checkpointSpacing *= 2;
    std::erase_if(checkpoints, [&](const auto& kept) { return kept.first % checkpointSpacing != 0; });
  }

  void Compute(std::uint64_t page, PageStream& stream) {
    const PageKey pageKey = MakePageKey(PageWord(page), key.checkText, page);
    Rc4 pageStream(pageKey.data(), pageKey.size());
    pageStream.Discard(kPageKeystreamSkip);
    pageStream.Keystream(stream.data(), stream.size());
  }

  const std::uint8_t* Stream(std::uint64_t page) {
    if (page >= kKeptPagesPerPassword) {
      if (!scratch || scratchPage != page) {
        if (!scratch) scratch = std::make_unique<PageStream>();
        Compute(page, *scratch);
        scratchPage = page;
      }
      return scratch->data();
    }
    if (pages.size() <= page) pages.resize(page + 1);
    if (!pages[page]) {
      pages[page] = std::make_unique<PageStream>();
      Compute(page, *pages[page]);
    }
    return pages[page]->data();
  }

  std::size_t KeptBytes() const {
    std::size_t streams = scratch ? 1 : 0;
    for (const auto& page : pages) streams += page ? 1 : 0;
    return sizeof *this + words.capacity() + pages.capacity() * sizeof pages.front() + streams * sizeof(PageStream) +
           checkpoints.size() * (sizeof(Rc4) + 4 * sizeof(void*)) +
           farWords.size() * (sizeof(FarWords::value_type) + 2 * sizeof(void*)) +
           farWords.bucket_count() * sizeof(void*);
  }

  const Text password;
  const PasswordKey key;
  Rc4 wordStream;                   // the password keystream after the kept words taken
  std::vector<std::uint8_t> words;  // page words of pages 0, 1, ... below kKeptPagesPerPassword
  std::vector<std::unique_ptr<PageStream>> pages;
  std::unique_ptr<PageStream> scratch;
  std::uint64_t scratchPage = 0;

  std::map<std::uint64_t, Rc4> checkpoints;  // the password keystream at page's word
  std::uint64_t checkpointSpacing = kFirstCheckpointSpacing;
  Rc4 farCursor;  // the password keystream at farCursorPage's word
  std::uint64_t farCursorPage = 0;
  std::uint8_t farWord[kPageWordSize] = {};
  using FarWords = std::unordered_map<std::uint64_t, std::array<std::uint8_t, kPageWordSize>>;
  FarWords farWords;
};

namespace {

std::deque<std::shared_ptr<PageKeystreams::Store>>& Stores() {
  static std::deque<std::shared_ptr<PageKeystreams::Store>> stores;
  return stores;
}

}  // namespace

PageKeystreams::PageKeystreams(const Text& password) {
  auto& stores = Stores();
  const auto kept = std::find_if(stores.begin(), stores.end(), [&](const auto& s) { return s->password == password; });
  if (kept != stores.end()) {
    store_ = *kept;
    return;
  }
  store_ = std::make_shared<Store>(password);
  if (stores.size() == kKeptPasswords) stores.pop_front();
  stores.push_back(store_);
}

void PageKeystreams::ForgetAll() { Stores().clear(); }

std::size_t PageKeystreams::KeptBytes() {
  std::size_t bytes = 0;
  for (const auto& store : Stores()) bytes += store->KeptBytes();
  return bytes;
}

void PageKeystreams::Apply(std::uint64_t offset, std::uint8_t* bytes, std::size_t count) {
  if (offset < kPlainPrefixSize) {
    const std::size_t skipped = std::min<std::size_t>(count, kPlainPrefixSize - offset);
    offset += skipped;
    bytes += skipped;
    count -= skipped;
  }
  while (count > 0) {
    const std::size_t inPage = offset % kPageSize;
    const std::size_t now = std::min(count, kPageSize - inPage);
    const std::uint8_t* stream = store_->Stream(offset / kPageSize) + inPage;
    for (std::size_t n = 0; n < now; ++n) bytes[n] ^= stream[n];
    offset += now;
    bytes += now;
    count -= now;
  }
}
