/*
 * Keeps each record as one fixed-length block: a header, then the texts at kOffsets. Adding and
 * reading share the buffer record_, so each call overwrites what the last one left there. BuildKey
 * and Find both fold text through CaseBlindKey; were they to differ, lookups could miss stored
 * keys. Engine failures end in Check.
 */
#include "fileblock_store.h"

#include <algorithm>

#include "platform/host/ascii.h"

namespace quorvel::bench {
namespace {

/// Where each field starts, and last the record's length.
constexpr auto kOffsets = [] {
  std::array<std::size_t, kFieldLengths.size() + 1> offsets{kRecordHeaderSize};
  // The extra byte is room for the NUL: lengths of 30 and 20, for instance, put the second field
  // 31 bytes after the first.
  for (std::size_t i = 0; i < kFieldLengths.size(); ++i) offsets[i + 1] = offsets[i] + kFieldLengths[i] + 1;
  return offsets;
}();

constexpr auto kRecordLength = static_cast<std::int32_t>(kOffsets.back());

TKeyDescriptions Keys() {
  TKeyDescriptions keys;
  for (const std::size_t length : kFieldLengths)
    keys.push_back({std::min(static_cast<int>(length), kMaxKeyLength), true});
  return keys;
}

std::string_view TextOf(ByteView record, std::size_t field) {
  const std::string_view room = AsText(record).substr(kOffsets[field], kFieldLengths[field]);
  // A text that fills its room has no NUL there; find then gives npos and substr keeps the whole
  // room.
  return room.substr(0, room.find('\0'));
}

IndexKey CaseBlindKey(std::string_view text) {
  std::array<char, kMaxKeyLength> key;
  const auto end = std::ranges::transform(text.substr(0, key.size()), key.begin(), AsciiUpper).out;
  return std::string_view(key.begin(), end);
}

void Check(bool succeeded) {
  if (!succeeded) Require(false, "engine error " + std::to_string(static_cast<int>(EngineError())));
}

}  // namespace

FileblockStore::FileblockStore(const std::string& path, bool durable)
    : mode_{.save_mode = durable}, record_(kRecordLength) {
  Check(Create(path, kRecordLength, Keys(), mode_));
}

void FileblockStore::Add(const Fields& fields) {
  // The zeros end the texts and clear the last record: without them, Lee written over Smith would
  // read back as Leeth.
  std::ranges::fill(record_, 0);
  for (std::size_t i = 0; i < fields.size(); ++i) std::ranges::copy(AsBytes(fields[i]), &record_[kOffsets[i]]);
  RecordRef ref = 0;
  Check(AddRecord(ref, record_));
}

std::size_t FileblockStore::Find(std::string_view first_field) {
  RecordRef ref = 0;
  Check(FindKey(1, ref, CaseBlindKey(first_field)));
  return ReadTexts(ref);
}

std::size_t FileblockStore::Walk() {
  std::size_t length = 0;
  RecordRef ref = 0;
  IndexKey key;
  for (bool more = SearchKey(1, ref, key); more; more = NextKey(1, ref, key)) length += ReadTexts(ref);
  // The loop also stops when a call fails, so this error number is what shows that the end was
  // reached.
  Check(EngineError() == ErrorNumber::kNoLargerKey);
  return length;
}

void FileblockStore::Reorganize() { Check(TFileblockObject::Reorganize(name(), kRecordLength, Keys(), true, mode_)); }

IndexKey FileblockStore::BuildKey(ByteView record, int key_number) const {
  return CaseBlindKey(TextOf(record, static_cast<std::size_t>(key_number - 1)));
}

std::size_t FileblockStore::ReadTexts(RecordRef ref) {
  Check(ReadRecord(ref, record_));
  std::size_t length = 0;
  for (std::size_t field = 0; field < kFieldLengths.size(); ++field) length += TextOf(record_, field).size();
  return length;
}

}  // namespace quorvel::bench
