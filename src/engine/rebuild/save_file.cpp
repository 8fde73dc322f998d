#include "engine/data/data_header.h"
#include "engine/fileblock/call_frame.h"
#include "engine/rebuild/record_reader.h"
#include "engine/rebuild/steps.h"

namespace quorvel {

using namespace engine;

namespace {

/// The start of a data or save file that nobody has open.
struct Specimen {
  bool exists = false;
  std::uint64_t size = 0;
  DataHeader header;  ///< All zeros when the file is shorter.

  /// Whether this is what an interrupted move of `other` from one drive to another has left.
  bool IsStartOf(const Specimen& other) const {
    const bool same_header = header.Image() == other.header.Image();
    return size < other.size && (size < DataHeader::kSize || (same_header && size < header.FileSize()));
  }

  /// A restructure gives its copy no keys, and counts the records only at the end. Ours sets the changed flag too.
  bool IsCopyOf(const Specimen& save) const {
    return header.key_count == 0 && (header.changed || header.usage.slot_count == 0 || save.header.key_count > 0);
  }
};

std::optional<Specimen> Examine(std::string_view path) {
  const std::optional<bool> exists = FileExists(path);
  if (exists == false) return Specimen{};
  EngineFile file;
  if (!exists || !file.Open(path, host::Access::kRead, host::Sharing::kDenyAll)) return std::nullopt;
  const std::optional<std::uint64_t> size = file.Size();
  if (!size) return std::nullopt;
  const std::optional<DataHeader> header = *size < DataHeader::kSize ? DataHeader{} : DataHeader::Read(file);
  if (!header) return std::nullopt;
  return Specimen{true, *size, *header};
}

SaveFileState StateOf(const FileblockPaths& paths) {
  const KeepEngineResult keep;
  const std::optional<Specimen> save = Examine(paths.save);
  if (save && !save->exists) return SaveFileState::kAbsent;
  const std::optional<Specimen> data = save ? Examine(paths.data) : std::nullopt;
  if (!data) return SaveFileState::kInUse;
  if (!data->exists || data->IsStartOf(*save)) return SaveFileState::kHoldsData;
  // The save file need not be sound: it may be its damage that the restructure was to mend.
  const bool has_records = save->header.record_length >= kMinRecordLength && !save->IsStartOf(*data);
  return has_records && data->IsCopyOf(*save) ? SaveFileState::kHoldsData : SaveFileState::kLeftOver;
}

}  // namespace

bool engine::DiscardCopy(const FileblockPaths& paths) {
  EngineFile save;
  return save.Open(paths.save, host::Access::kRead, host::Sharing::kDenyAll) && DeleteIfPresent(paths.data);
}

bool engine::PutSaveFileBack(const FileblockPaths& paths) {
  return DiscardCopy(paths) && MoveFile(paths.save, paths.data) && CommitFolderOf(paths.data);
}

std::optional<std::int32_t> ReadRecordLength(std::string_view path) {
  ClearEngineError();
  EngineFile file;
  if (!file.Open(path, host::Access::kRead, host::Sharing::kShared)) return std::nullopt;
  const std::optional<DataHeader> header = DataHeader::Read(file);
  if (!header && EngineError() != ErrorNumber::kReadError) return std::nullopt;
  if (!header || header->record_length < kMinRecordLength) return NothingBecause(ErrorNumber::kDataFileInconsistent);
  return header->record_length;
}

std::optional<std::vector<std::vector<std::uint8_t>>> ReadUsedRecords(std::string_view path) {
  const std::optional<std::int32_t> record_length = ReadRecordLength(path);
  EngineFile file;
  if (!record_length || !file.Open(path, host::Access::kRead, host::Sharing::kShared)) return std::nullopt;
  RecordReader reader(file, static_cast<std::size_t>(*record_length), false);
  std::vector<std::vector<std::uint8_t>> records;
  for (;;) {
    const std::optional<bool> more = reader.Next();
    if (!more) return std::nullopt;
    if (!*more) return records;
    if (IsRecordInUse(reader.record())) records.emplace_back(reader.record().begin(), reader.record().end());
  }
}

SaveFileState InspectSaveFile(const FileblockName& name) { return StateOf(PathsOf(name)); }

bool UndoStoppedRestructure(const FileblockName& name) {
  if (!EnterEngineCall()) return false;
  const FileblockPaths paths = PathsOnDisk(name);
  const SaveFileState state = StateOf(paths);
  if (state == SaveFileState::kHoldsData) return PutSaveFileBack(paths);
  return state == SaveFileState::kAbsent || FailWith(ErrorNumber::kDataAndSaveFileExist);
}

}  // namespace quorvel
