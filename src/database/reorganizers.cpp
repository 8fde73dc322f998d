#include "database/reorganizers.h"

#include <algorithm>

#include "database/field_values.h"
#include "database/storage.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

/// What stands before the field keeps its place, and what stands behind it ends the new record too.
void CopyAround(const TFieldRecord& field, ByteView source, ByteSpan target) {
  const ByteView behind = source.subspan(field.data_offset + field.data_size);
  std::ranges::copy(source.first(field.data_offset), target.begin());
  std::ranges::copy(behind, target.last(behind.size()).begin());
}

}  // namespace

bool Reorganizer::Run() { return ReadLayout() && RewriteRecords(); }

bool Reorganizer::ReadLayout() { return InitBase() && layout().Close(); }

bool Reorganizer::RewriteRecords() {
  const bool rewritten = ShowStatus("Reorganizing Database", [this] {
    return Restructure(file_name(), record_length() - growth_, record_length(), BuildKeyDescriptions(), true,
                       DatabaseOpenMode());
  });
  if (!rewritten) ShowEngineError();
  if (!rewritten || !Close()) {
    ShowMessageBox("Error", "Could not reorganize data file.");
    return false;
  }
  ShowMessageBox("Info", "Database reorganized successfully!");
  return true;
}

RecordRef Reorganizer::NewReferenceOf(RecordRef old_reference) const {
  const auto next_dropped = std::ranges::lower_bound(dropped_, old_reference);
  if (next_dropped != dropped_.end() && *next_dropped == old_reference) return 0;
  return old_reference - static_cast<RecordRef>(next_dropped - dropped_.begin());
}

bool Reorganizer::ConvertRec(ByteView source, ByteSpan target) {
  ++last_read_;
  if (!IsRecordInUse(source)) {
    dropped_.push_back(last_read_);
    return false;
  }
  ConvertFields(source, target);
  return true;
}

void TAddFieldReorganizer::ConvertFields(ByteView source, ByteSpan target) const {
  std::ranges::copy(source, target.begin());
}

void TDeleteFieldReorganizer::ConvertFields(ByteView source, ByteSpan target) const {
  CopyAround(deleted_, source, target);
}

void TResizeFieldReorganizer::ConvertFields(ByteView source, ByteSpan target) const {
  CopyAround(before_, source, target);
  PutText(target, after_, GetText(source, before_));
}

}  // namespace quorvel
