/*
 * Keeps the header and pages of one B-tree in memory and controls when they reach the file. A
 * change marks pages in the cache, and Flush or a call of WritePage writes them later. Before
 * pages, links or the header are written, the journal, if there is one, must have been written
 * ahead. The flag for a half-done change goes up before the first alteration and comes down in
 * FinishChange.
 */
#include "engine/index/index.h"

#include <algorithm>
#include <limits>

#include "engine/result_state.h"

namespace quorvel::engine {

Index::Index(IndexStorage& storage, std::uint64_t origin, const KeyHeader& header)
    : storage_(storage), origin_(origin), header_(header) {}

std::optional<CachedPage> Index::FetchPage(PageNumber number) {
  if (PageBuffer* const cached = cache_.Find(*this, number)) return View(*cached);

  PageBuffer* const buffer = cache_.TakeBuffer();
  if (buffer == nullptr) return std::nullopt;
  if (!storage_.file.ReadAt(grid().OffsetOf(number), ByteSpan(buffer->bytes).first(header_.page_size()))) {
    return std::nullopt;
  }
  if (!View(*buffer).IsSound(header_.items_per_page, header_.usage.slot_count)) {
    return NothingBecause(ErrorNumber::kConsistencyEndangered);
  }
  // Only a page that has been read in full and found sound is entered under its number.
  buffer->owner = this;
  buffer->number = number;
  return View(*buffer);
}

std::optional<CachedPage> Index::NewPage() {
  const std::optional<FreeChain::Offer> offer = chain().NextSlot();
  if (!offer) return std::nullopt;
  // FreePage drops a page from the cache before its slot joins the chain, so a cached page on
  // offer means that the chain is damaged.
  if (cache_.Find(*this, offer->slot) != nullptr) return NothingBecause(ErrorNumber::kConsistencyEndangered);
  PageBuffer* const buffer = cache_.TakeBuffer();
  if (buffer == nullptr || !MakeRoomFor(offer->slot)) return std::nullopt;

  if (storage_.journal != nullptr) {
    // The new contents will overwrite the link, so the journal takes it first. A slot behind the
    // last has none to save.
    if (offer->link) storage_.journal->SaveLink(offer->slot, *offer->link);
    storage_.journal->SaveHeader();
  }
  half_changed_ = true;
  chain().TakeSlot(*offer);
  buffer->owner = this;
  buffer->number = offer->slot;
  buffer->changed = true;
  return View(*buffer);
}

bool Index::MakeRoomFor(PageNumber number) {
  if (number <= storage_.last_record) return true;
  // Subtracting the origin gives the start of the whole record, so the other indexes get their
  // page of that number too. With records of 1000 bytes, origin 400 and page 3, the offset 3400
  // becomes 3000.
  if (!storage_.file.ZeroFill(grid().OffsetOf(number) - origin_, storage_.record_size)) return false;
  storage_.last_record = number;
  return true;
}

void Index::PrepareChange(const CachedPage& page) {
  if (storage_.journal != nullptr) storage_.journal->SavePage(page.number(), page.used_bytes());
  half_changed_ = true;
  page.buffer().changed = true;
}

bool Index::FreePage(const CachedPage& page) {
  const PageNumber number = page.number();
  // A changed page left in the cache could later be written over the link that GiveSlot puts into
  // its first bytes.
  cache_.DropPage(page.buffer());
  return WriteJournalAhead() && chain().GiveSlot(number);
}

void Index::FinishChange(int keys_added) {
  // Added in 64 bits and then clamped, so the count neither overflows nor drops below 0.
  const std::int64_t count = std::int64_t{header_.key_count} + keys_added;
  header_.key_count =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
  half_changed_ = false;
  unwritten_ = true;
}

bool Index::Flush() {
  if (!unwritten_) return true;
  if (!cache_.FlushPages(*this) || !WriteKeyHeader()) return false;
  // Reached only after both writes succeed, so a failed Flush is tried in full by the next call.
  unwritten_ = false;
  return true;
}

bool Index::WriteKeyHeader() { return WriteJournalAhead() && storage_.file.WriteAt(origin_, header_.Image()); }

bool Index::WritePage(PageBuffer& buffer) {
  return WriteJournalAhead() && storage_.file.WriteAt(grid().OffsetOf(buffer.number), View(buffer).used_bytes());
}

bool Index::ReadKeyHeader() {
  DropPages();
  HeaderImage image;
  if (!storage_.file.ReadAt(origin_, image)) return false;
  const std::optional<KeyHeader> stored = KeyHeader::Load(image);
  if (!stored || !stored->IsPlausibleFor(header_)) return FailWith(ErrorNumber::kNeedsReindexing);
  header_ = *stored;
  // The indexes share this number, so it follows the one with the most pages and is not lowered by
  // a smaller one.
  storage_.last_record = std::max(storage_.last_record, header_.usage.slot_count);
  half_changed_ = false;
  unwritten_ = false;
  return true;
}

void Index::DropPages() {
  cache_.DropPages(*this);
  ForgetPositions();
}

}  // namespace quorvel::engine
