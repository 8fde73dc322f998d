#include "engine/data/data_file.h"

#include "engine/result_state.h"

namespace quorvel::engine {

bool DataFile::Create(std::string_view path, const DataHeader& header) {
  header_ = header;
  return file_.Create(path) && WriteHeader() && file_.ZeroFill(DataHeader::kSize, record_length() - DataHeader::kSize);
}

bool DataFile::Open(std::string_view path, host::Access access, host::Sharing sharing) {
  if (!file_.Open(path, access, sharing)) return false;
  const std::optional<DataHeader> header = DataHeader::Read(file_);
  if (!header) return false;
  header_ = *header;
  return header_.record_length >= kMinRecordLength || FailWith(ErrorNumber::kInvalidRecordLength);
}

bool DataFile::CheckSize() {
  const std::optional<std::uint64_t> size = file_.Size();
  if (!size) return false;
  // Records that the header does not count would be overwritten by the next ones added.
  const bool fits = header_.usage.IsPlausible() && *size / record_length() == header_.FileSize() / record_length();
  return fits || FailWith(ErrorNumber::kNeedsReindexing);
}

bool DataFile::ReadDataHeader() {
  const std::optional<DataHeader> stored = DataHeader::Read(file_);
  if (!stored) return false;
  if (!stored->HasShapeOf(header_) || !stored->usage.IsPlausible()) return FailWith(ErrorNumber::kNeedsReindexing);
  header_.usage = stored->usage;
  return true;
}

bool DataFile::Read(RecordRef ref, ByteSpan record) {
  if (ref < 0 || record.size() < record_length()) return FailWith(ErrorNumber::kReadError);
  return file_.ReadAt(OffsetOf(ref), record.first(record_length()));
}

bool DataFile::Write(RecordRef ref, ByteView record) {
  if (ref < 1) return FailWith(ErrorNumber::kPutRecordZero);
  if (record.size() < record_length()) return FailWith(ErrorNumber::kWriteError);
  if (ref > slot_count()) {
    // A station that writes without the lock may not have heard of the newest slots.
    const std::optional<std::uint64_t> size = file_.Size();
    if (!size) return false;
    if (OffsetOf(ref) + record_length() > *size) return FailWith(ErrorNumber::kWriteError);
  }
  return file_.WriteAt(OffsetOf(ref), record.first(record_length()));
}

bool DataFile::CheckDeletable(RecordRef ref) {
  if (!header_.usage.Contains(ref)) return FailWith(ErrorNumber::kDeleteInvalidRecord);
  const std::optional<std::int32_t> record_header = ReadRecordHeader(ref);
  return record_header && (*record_header == 0 || FailWith(ErrorNumber::kDeleteInvalidRecord));
}

bool DataFile::Add(RecordRef& ref, ByteView record, Journal* journal) {
  if (record.size() < record_length()) return FailWith(ErrorNumber::kWriteError);
  if (!IsRecordInUse(record)) return FailWith(ErrorNumber::kConsistencyEndangered);
  const std::optional<FreeChain::Offer> offer = chain().NextSlot();
  if (!offer) return false;
  if (journal != nullptr) {
    if (offer->link) journal->SaveLink(offer->slot, *offer->link);
    journal->SaveHeader();
    if (!journal->WriteAhead()) return false;
  }
  if (!Fill(*offer, record.first(record_length()))) {
    if (journal == nullptr) RestoreSlot(offer->slot, offer->link);
    return false;
  }
  chain().TakeSlot(*offer);
  header_pending_ = true;
  ref = offer->slot;
  return true;
}

bool DataFile::Fill(const FreeChain::Offer& offer, ByteView record) {
  const std::uint64_t offset = OffsetOf(offer.slot);
  if (!offer.link) return file_.WriteAt(offset, record);
  // The link goes last, so that half a record never looks like one in use.
  return file_.WriteAt(offset + kRecordHeaderSize, record.subspan(kRecordHeaderSize)) &&
         file_.WriteAt(offset, record.first(kRecordHeaderSize));
}

bool DataFile::Free(RecordRef ref, Journal* journal) {
  const std::optional<std::int32_t> record_header = ReadRecordHeader(ref);
  if (!record_header) return false;
  if (journal != nullptr) {
    journal->SaveLink(ref, *record_header);
    if (!journal->WriteAhead()) return false;
  }
  if (!chain().GiveSlot(ref)) {
    if (journal == nullptr) RestoreSlot(ref, record_header);
    return false;
  }
  header_pending_ = true;
  return true;
}

void DataFile::RestoreSlot(RecordRef ref, std::optional<SlotNumber> link) {
  const KeepEngineResult keep;
  const bool restored = link ? file_.RestoreAt(OffsetOf(ref), EncodeLink(*link)) : file_.Truncate(OffsetOf(ref));
  if (!restored) MarkOutOfStep();
}

bool DataFile::Append(ByteView records) {
  if (!file_.WriteAt(header_.FileSize(), records)) return false;
  header_.usage.slot_count += static_cast<std::int32_t>(records.size() / record_length());
  header_pending_ = true;
  return true;
}

bool DataFile::WriteHeader() {
  const HeaderImage image = header_.Image();
  if (!file_.WriteAt(0, ByteView(image).first(DataHeader::kSize))) return false;
  header_pending_ = false;
  return true;
}

bool DataFile::Commit() {
  if (!file_.Commit()) return false;
  flag_uncommitted_ = false;
  return true;
}

bool DataFile::MarkChanged() {
  constexpr std::array<std::uint8_t, 1> kSet{1};
  if (header_.changed) return true;
  if (!file_.WriteAt(DataHeader::kChangedFlagAt, kSet)) return false;
  header_.changed = true;
  flag_uncommitted_ = true;
  return true;
}

void DataFile::MarkOutOfStep() {
  const KeepEngineResult keep;
  out_of_step_ = true;
  // Should this fail, Settle tries again and reports it.
  if (!MarkChanged()) header_pending_ = true;
}

bool DataFile::CheckNotMarked() {
  std::array<std::uint8_t, 1> flag;
  if (!file_.ReadAt(DataHeader::kChangedFlagAt, flag)) return false;
  return (flag[0] == 0 && !out_of_step_) || FailWith(ErrorNumber::kNeedsReindexing);
}

bool DataFile::AnnounceKeyCount(int key_count) {
  header_.key_count = key_count;
  return MarkChanged() && WriteHeader() && Commit();
}

bool DataFile::Settle() {
  if (!unsettled()) return true;
  // After a failed write the flag on disk is unknown: the next change must set it, and the next Settle write it.
  header_.changed = out_of_step_;
  header_pending_ = true;
  return WriteHeader();
}

}  // namespace quorvel::engine
