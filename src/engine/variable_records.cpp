/*
 * Reads and frees records that are stored as chains of slots. GetVarRec and DeleteVarRec both run
 * inside RunCall and follow the chain with WalkRecord, which hands the visitor one section at a
 * time. The sections pass through a single buffer shared by the calls.
 */
#include "engine/variable_records.h"

#include <algorithm>

#include "engine/data/section_chain.h"
#include "engine/fileblock/call_frame.h"
#include "engine/fileblock/changes.h"

namespace quorvel {

using namespace engine;

namespace {

// Shared by every walk and overwritten section by section, so a visitor has to copy what it wants
// to keep.
std::vector<std::uint8_t> work_buffer;

bool EnsureVarRecBuffer(std::size_t size) { return work_buffer.size() >= size || EngineGetMem(work_buffer, size); }

/// Tells a record whose header another program has locked from one that cannot be read at all.
bool ReadSection(DataFile& data, RecordRef ref, ByteSpan section) {
  if (data.Read(ref, section)) return true;
  if (EngineError() != ErrorNumber::kAccessNotPossible) return false;
  // Steps over the engine's own bytes at the start of the slot. If the rest can be read, only the
  // header is locked, and the failure becomes kRecordLocked.
  const std::uint64_t body = data.header().grid().OffsetOf(ref) + kRecordHeaderSize;
  return data.file().ReadAt(body, section.subspan(kRecordHeaderSize)) && FailWith(ErrorNumber::kRecordLocked);
}

bool WalkRecord(DataFile& data, RecordRef first, const SectionVisitor& visit) {
  if (data.record_length() > kMaxSectionLength) return FailWith(ErrorNumber::kSectionTooLong);
  if (!EnsureVarRecBuffer(data.record_length())) return FailWith(ErrorNumber::kNoMemoryForSection);
  const auto read = [&](RecordRef ref, ByteSpan section) { return ReadSection(data, ref, section); };
  return WalkSectionChain(first, ByteSpan(work_buffer).first(data.record_length()), read, visit);
}

}  // namespace

bool ReserveVarRecBuffer(std::uint16_t size) { return EnterEngineCall() && EnsureVarRecBuffer(size); }

bool GetVarRec(TFileblock* fileblock, RecordRef ref, ByteSpan buffer, std::size_t& length) {
  length = 0;
  return RunCall(fileblock, kReading, [&] {
    return WalkRecord(fileblock->data, ref, [&](RecordRef, ByteView bytes) {
      const std::size_t count = std::min(bytes.size(), buffer.size() - length);
      // With a buffer of 100 bytes and sections that yield 60 each, the first visit copies 60 and
      // the second 40; the visitor then asks for no more.
      std::ranges::copy(bytes.first(count), buffer.subspan(length).begin());
      length += count;
      return length < buffer.size();
    });
  });
}

bool DeleteVarRec(TFileblock* fileblock, RecordRef ref) {
  return RunCall(fileblock, kWriting, [&] {
    // The whole chain is known to be sound before any of it is freed.
    std::vector<RecordRef> sections;
    const auto collect = [&](RecordRef section, ByteView) {
      sections.push_back(section);
      return true;
    };
    // FreeSlot runs section by section and stops at the first failure.
    return fileblock->data.CheckDeletable(ref) && WalkRecord(fileblock->data, ref, collect) &&
           std::ranges::all_of(sections, [&](RecordRef section) { return FreeSlot(*fileblock, section); });
  });
}

}  // namespace quorvel
