#include "database/PageKeystreams.h"

#include <algorithm>
#include <deque>
#include <cstring>
#include <map>
#include <unordered_map>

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
