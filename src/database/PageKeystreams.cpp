#include "database/PageKeystreams.h"

#include <algorithm>

using namespace dbformat;

PageKeystreams::PageKeystreams(const Text& password) : key_(password), wordStream_(key_.schedule) {}

const std::uint8_t* PageKeystreams::PageWord(std::uint64_t page) {
  while (words_.size() < (page + 1) * kPageWordSize) words_.push_back(wordStream_.Next());
  return words_.data() + page * kPageWordSize;
}

const std::uint8_t* PageKeystreams::PageStream(std::uint64_t page) {
  ++useClock_;
  KeptPage* oldest = &kept_[0];
  for (KeptPage& kept : kept_) {
    if (kept.valid && kept.page == page) {
      kept.lastUse = useClock_;
      return kept.stream.data();
    }
    if (!kept.valid || kept.lastUse < oldest->lastUse) oldest = &kept;
    if (!oldest->valid) break;
  }
  const PageKey pageKey = MakePageKey(PageWord(page), key_.checkText, page);
  Rc4 pageStream(pageKey.data(), pageKey.size());
  pageStream.Discard(kPageKeystreamSkip);
  for (std::uint8_t& byte : oldest->stream) byte = pageStream.Next();
  oldest->valid = true;
  oldest->page = page;
  oldest->lastUse = useClock_;
  return oldest->stream.data();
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
    const std::uint8_t* stream = PageStream(offset / kPageSize) + inPage;
    for (std::size_t n = 0; n < now; ++n) bytes[n] ^= stream[n];
    offset += now;
    bytes += now;
    count -= now;
  }
}
