/*
 * Lays the indexes of a fileblock side by side in one file and passes file-wide operations on to
 * each. Record 0 holds the key headers, and an index starts within each record where the one
 * before it ends. AddIndex therefore has to run in key order. The passes over all indexes that can
 * fail stop at the first failure.
 */
#include "engine/index/index_file.h"

#include <algorithm>

#include "engine/result_state.h"

namespace quorvel::engine {

bool CheckKeyDescriptions(const TKeyDescriptions& keys) {
  if (std::ssize(keys) > kMaxKeyCount) return FailWith(ErrorNumber::kInvalidKeyCount);
  const auto fits = [](const KeyDescription& key) { return key.max_length >= 1 && key.max_length <= kMaxKeyLength; };
  return std::ranges::all_of(keys, fits) || FailWith(ErrorNumber::kInvalidKeyLength);
}

bool IndexFile::Create(std::string_view path, const TKeyDescriptions& keys) {
  if (keys.empty()) return true;
  // The indexes come first, because they determine the record size that ZeroFill needs.
  for (const KeyDescription& key : keys) AddIndex({.description = key});
  return storage_.file.Create(path) && storage_.file.ZeroFill(0, storage_.record_size) &&
         std::ranges::all_of(indexes_, &Index::WriteKeyHeader);
}

bool IndexFile::Open(std::string_view path, int key_count, host::Access access, host::Sharing sharing) {
  if (key_count == 0) return true;
  if (!storage_.file.Open(path, access, sharing)) {
    // These two causes say nothing about the file's condition, so their error stands instead of a
    // call for reindexing.
    const bool passing =
        EngineError() == ErrorNumber::kTooManyOpenFiles || EngineError() == ErrorNumber::kDriveNotReady;
    return !passing && FailWith(ErrorNumber::kNeedsReindexing);
  }
  // Each header tells its page size and thus where the next one lies. With pages of 500 and 300
  // bytes, the headers are at 0 and 500, and a record takes 800.
  while (this->key_count() < key_count) {
    HeaderImage image;
    if (!storage_.file.ReadAt(storage_.record_size, image)) {
      return RenumberFailure(ErrorNumber::kReadError, ErrorNumber::kNeedsReindexing);
    }
    const std::optional<KeyHeader> header = KeyHeader::Load(image);
    if (!header) return false;
    AddIndex(*header);
  }
  return true;
}

void IndexFile::AddIndex(const KeyHeader& header) {
  indexes_.emplace_back(storage_, storage_.record_size, header);
  storage_.record_size += header.page_size();
}

bool IndexFile::ReadKeyHeaders() { return std::ranges::all_of(indexes_, &Index::ReadKeyHeader); }

bool IndexFile::CheckSize() {
  if (indexes_.empty()) return true;
  const std::optional<std::uint64_t> size = storage_.file.Size();
  if (!size) return false;
  // Record 0 counts too, hence "greater than". With records of 800 bytes and last record 3, the
  // file needs 3200 bytes; 3199 give only 3 whole records. The last record is known only after
  // ReadKeyHeaders.
  return *size / storage_.record_size > static_cast<std::uint64_t>(storage_.last_record) ||
         FailWith(ErrorNumber::kNeedsReindexing);
}

bool IndexFile::FlushIndex() { return std::ranges::all_of(indexes_, &Index::Flush); }

void IndexFile::DropPages() { std::ranges::for_each(indexes_, &Index::DropPages); }

}  // namespace quorvel::engine
