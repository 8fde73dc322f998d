/*
 * Collects slots in batch_ and passes them on when it is full; the caller must end with Flush.
 */
#include "engine/rebuild/record_appender.h"

#include "engine/data/section_chain.h"
#include "engine/rebuild/record_reader.h"

namespace quorvel::engine {

bool RecordAppender::AppendRecord(ByteView record) {
  // A record longer than kBatchSize still fits: the batch is emptied first and then holds that
  // record alone.
  if (batch_.size() + record.size() > kBatchSize && !Flush()) return false;
  batch_.insert(batch_.end(), record.begin(), record.end());
  ++next_slot_;
  return true;
}

bool RecordAppender::WriteVarRecord(ByteView record) {
  for (bool is_first = true; !record.empty(); is_first = false) {
    record = FillSection(section_, is_first, record, next_slot_ + 1);
    if (!AppendRecord(section_)) return false;
  }
  return true;
}

bool RecordAppender::Flush() {
  if (!batch_.empty() && !data_.Append(batch_)) return false;
  batch_.clear();
  return true;
}

}  // namespace quorvel::engine
