/*
 * Walks a data file slot by slot from slot 1, with batch_ as a window on the file. For
 * variable-length records, each slot in use is tried as the start of a chain, whose sections are
 * gathered in joined_. The view from record() points into one of these buffers, so it holds only
 * until the next call of Next.
 */
#include "engine/rebuild/record_reader.h"

#include <algorithm>

#include "engine/data/section_chain.h"
#include "engine/result_state.h"

namespace quorvel::engine {

bool CheckSlotLength(std::int32_t length, bool variable_length) {
  if (length < kMinRecordLength) return FailWith(ErrorNumber::kInvalidRecordLength);
  const std::size_t limit = variable_length ? kMaxSectionLength : kMaxRebuildRecordLength;
  return static_cast<std::size_t>(length) <= limit || FailWith(ErrorNumber::kSectionTooLong);
}

RecordReader::RecordReader(EngineFile& file, std::size_t slot_length, bool variable_length)
    : file_(file),
      slot_length_(slot_length),
      variable_length_(variable_length),
      batch_(std::max<std::size_t>(kBatchSize / slot_length, 1) * slot_length),
      section_(slot_length) {}

std::optional<bool> RecordReader::Next() { return variable_length_ ? ReadNextVarRecord() : NextSlot(); }

std::optional<bool> RecordReader::NextSlot() {
  ++ref_;
  if (Loaded(ref_).empty()) {
    const std::optional<std::size_t> count = file_.ReadUpTo(static_cast<std::uint64_t>(ref_) * slot_length_, batch_);
    if (!count) return std::nullopt;
    batch_start_ = ref_;
    // The division drops an incomplete slot at the end of the file, so it is treated as the end.
    batch_slots_ = *count / slot_length_;
  }
  record_ = Loaded(ref_);
  slots_.assign(1, ref_);
  return !record_.empty();
}

std::optional<bool> RecordReader::ReadNextVarRecord() {
  const auto read = [this](RecordRef ref, ByteSpan section) { return ReadSection(ref, section); };
  const auto join = [this](RecordRef ref, ByteView bytes) {
    slots_.push_back(ref);
    joined_.insert(joined_.end(), bytes.begin(), bytes.end());
    return true;
  };
  for (;;) {
    if (const std::optional<bool> more = NextSlot(); more != true) return more;
    if (!IsRecordInUse(record_)) continue;
    slots_.clear();
    joined_.clear();
    if (!WalkSectionChain(ref_, section_, read, join)) {
      // A damaged chain costs only its own record: the error is cleared and the search goes on
      // with the next slot. Other errors end the reading.
      if (EngineError() != ErrorNumber::kBrokenChain && EngineError() != ErrorNumber::kReadError) return std::nullopt;
      ClearEngineError();
    } else if (std::ssize(joined_) >= kRecordHeaderSize) {
      record_ = joined_;
      return true;
    }
  }
}

bool RecordReader::ReadSection(RecordRef ref, ByteSpan section) {
  const ByteView loaded = Loaded(ref);
  // A section outside the batch is read on its own, so that the batch stays in place for NextSlot.
  if (loaded.empty()) return file_.ReadAt(static_cast<std::uint64_t>(ref) * slot_length_, section);
  std::ranges::copy(loaded, section.begin());
  return true;
}

ByteView RecordReader::Loaded(RecordRef ref) const {
  const auto place = static_cast<std::size_t>(ref - batch_start_);
  // A chain may also lead back to a slot before the batch.
  if (ref < batch_start_ || place >= batch_slots_) return {};
  return ByteView(batch_).subspan(place * slot_length_, slot_length_);
}

}  // namespace quorvel::engine
