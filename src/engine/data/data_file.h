#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/data/data_header.h"
#include "engine/types.h"

namespace quorvel::engine {

/// The record slots and their header. Records are written at once; the header waits for WriteHeader or Settle.
///
/// Invariant: while the header on disk or the indexes may disagree with the records, and no journal says how, the
/// changed flag on disk is 1.
class DataFile {
 public:
  /// Makes a file without records.
  bool Create(std::string_view path, const DataHeader& header);

  /// Reads the header, but checks only the record length.
  bool Open(std::string_view path, host::Access access, host::Sharing sharing);

  /// kNeedsReindexing unless the header fits the file's size.
  bool CheckSize();

  /// Takes the counts from disk, after another station or a replay has changed them.
  bool ReadDataHeader();

  EngineFile& file() { return file_; }
  const DataHeader& header() const { return header_; }
  std::size_t record_length() const { return static_cast<std::size_t>(header_.record_length); }
  std::int32_t slot_count() const { return header_.usage.slot_count; }

  bool Read(RecordRef ref, ByteSpan record);
  bool Write(RecordRef ref, ByteView record);

  /// The first four bytes of a slot: 0 for a record in use.
  std::optional<std::int32_t> ReadRecordHeader(RecordRef ref) { return chain().ReadLink(ref); }

  /// kDeleteInvalidRecord unless this is a record in use: a slot that joined the chain twice would be given out twice.
  bool CheckDeletable(RecordRef ref);

  // With a journal, a failure is left for it to take back. Without, these do so themselves.
  bool Add(RecordRef& ref, ByteView record, Journal* journal);
  bool Free(RecordRef ref, Journal* journal);

  /// Writes any number of whole records behind the last slot.
  bool Append(ByteView records);

  /// Whether the header on disk is behind the one in memory.
  bool header_pending() const { return header_pending_; }

  bool WriteHeader();
  bool Commit();

  /// Sets the changed flag on disk, unless this station has done so already.
  bool MarkChanged();

  /// Commits the file when the flag has been set since the last commit.
  bool CommitChangedFlag() { return !flag_uncommitted_ || Commit(); }

  /// From now on the flag stays 1, whatever else succeeds. Keeps the result state.
  void MarkOutOfStep();
  bool out_of_step() const { return out_of_step_; }

  /// kNeedsReindexing when the flag on disk is set, by whichever station.
  bool CheckNotMarked();

  /// For a rebuild: sets the flag and the new key count, and commits them.
  bool AnnounceKeyCount(int key_count);

  /// Whether Settle has anything to write.
  bool unsettled() const { return header_pending_ || header_.changed; }

  /// Writes the header and clears the flag. The indexes must have been written before.
  bool Settle();

 private:
  FreeChain chain() { return {file_, header_.grid(), header_.usage}; }
  std::uint64_t OffsetOf(RecordRef ref) const { return header_.grid().OffsetOf(ref); }
  bool Fill(const FreeChain::Offer& offer, ByteView record);
  void RestoreSlot(RecordRef ref, std::optional<SlotNumber> link);

  EngineFile file_;
  DataHeader header_;
  bool header_pending_ = false;
  bool flag_uncommitted_ = false;
  bool out_of_step_ = false;
};

}  // namespace quorvel::engine
