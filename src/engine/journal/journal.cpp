#include "engine/journal/journal.h"

#include <algorithm>

namespace quorvel::engine {

template <typename T>
void Journal::Append(T value) {
  records_.resize(records_.size() + sizeof(T));
  StoreLittleEndian<T>(records_, records_.size() - sizeof(T), value);
}

void Journal::Begin(int header_number, const HeaderImage& image) {
  header_number_ = static_cast<std::int16_t>(header_number);
  image_ = image;
  saved_pages_.clear();
  records_.clear();
  written_ = 0;
}

void Journal::SaveHeader() {
  if (records_.empty()) AppendHeader(image_, kNoLinkToRestore);
}

void Journal::SavePage(SlotNumber number, ByteView page) {
  if (std::ranges::count(saved_pages_, number) > 0) return;
  saved_pages_.push_back(number);
  SaveHeader();

  // The page with its key number over the lower half of its leftmost child, which therefore follows at the end.
  constexpr std::size_t kLeftmostChildAt = 2;
  const std::size_t start = records_.size();
  records_.insert(records_.end(), page.begin(), page.end());
  StoreLittleEndian<std::int16_t>(records_, start + kLeftmostChildAt, header_number_);
  Append<std::int32_t>(number);
  Append(LoadLittleEndian<std::int32_t>(page, kLeftmostChildAt));
}

void Journal::SaveLink(SlotNumber slot, SlotNumber link) {
  SlotUsage usage = SlotUsage::Load(image_);
  if (slot == usage.free_head) return AppendHeader(image_, link);

  // A record restores only the slot at its image's free head, so any other slot needs an image of its own. The true
  // image stands before and behind it, and so holds whether a reader takes the first or the last.
  HeaderImage naming_slot = image_;
  usage.free_head = slot;
  usage.Store(naming_slot);
  SaveHeader();
  AppendHeader(naming_slot, link);
  AppendHeader(image_, kNoLinkToRestore);
}

bool Journal::WriteAhead() {
  if (written_ == records_.size()) return true;
  if (!dialog_.WriteAt(kJournalStart + written_, records().subspan(written_))) return false;
  if (commits_ && !dialog_.Commit()) return false;
  written_ = records_.size();
  return true;
}

bool Journal::EndJournal() {
  const bool ended = dialog_.Truncate(kJournalStart) && (!commits_ || dialog_.Commit());
  written_ = ended ? records_.size() : 0;
  return ended;
}

void Journal::AppendHeader(const HeaderImage& image, std::int32_t link) {
  Append(kHeaderRecordWord);
  Append(header_number_);
  records_.insert(records_.end(), image.begin(), image.end());
  Append(link);
}

}  // namespace quorvel::engine
