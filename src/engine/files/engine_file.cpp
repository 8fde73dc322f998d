/*
 * Wraps the host's file calls for the engine. Results pass through Check, which notes the call and
 * its code in engine_result and turns an error into the engine's own number, so callers see only a
 * bool or an empty optional. Errors that are expected, such as a file that already exists or a
 * move to another device, are picked out before Check and leave no trace there. The move between
 * devices is built from the same EngineFile operations.
 */
#include "engine/files/engine_file.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "engine/result_state.h"
#include "platform/host/file_system.h"
#include "platform/host/path.h"

namespace quorvel::engine {
namespace {

using host::Error;

constexpr std::size_t kPieceSize = 32768;

ErrorNumber NumberFor(Error error) {
  switch (error) {
    case Error::kFileNotFound:
      return ErrorNumber::kFileNotFound;
    case Error::kPathNotFound:
    case Error::kNotSameDevice:
      return ErrorNumber::kInvalidPath;
    case Error::kTooManyOpenFiles:
      return ErrorNumber::kTooManyOpenFiles;
    case Error::kInvalidHandle:
      return ErrorNumber::kInvalidHandle;
    case Error::kDriveNotReady:
      return ErrorNumber::kDriveNotReady;
    case Error::kDiskFull:
      return ErrorNumber::kWriteError;
    default:
      return ErrorNumber::kAccessNotPossible;
  }
}

// Successes are noted too, with code 0, so the noted function is the latest call until an error is
// held.
bool Check(DosFunction function, host::Status status) {
  NoteHostCall(function, static_cast<std::uint16_t>(status.error()));
  return status || FailWith(NumberFor(status.error()));
}

template <typename T>
std::optional<T> Check(DosFunction function, host::Result<T> result) {
  if (!Check(function, result.error())) return std::nullopt;
  return std::move(*result);
}

// The mode goes into the low bits of the function number, which is only used for the note: a
// shared open for reading and writing adds 0xC2, an exclusive one for reading 0x90.
DosFunction OpenFunction(host::Access access, host::Sharing sharing) {
  constexpr int kReadWrite = 0x02, kDenyAll = 0x10, kDenyNone = 0x40, kNotInherited = 0x80;
  return static_cast<DosFunction>(static_cast<int>(DosFunction::kOpen) | kNotInherited |
                                  (access == host::Access::kReadWrite ? kReadWrite : 0) |
                                  (sharing == host::Sharing::kShared ? kDenyNone : kDenyAll));
}

// A piece that comes back short marks the end. 70000 bytes go as 32768, 32768 and 4464; a file of
// exactly 65536 needs a third read, which returns nothing.
bool CopyContents(EngineFile& source, EngineFile& target) {
  std::array<std::uint8_t, kPieceSize> buffer;
  for (std::uint64_t offset = 0;; offset += buffer.size()) {
    const std::optional<std::size_t> count = source.ReadUpTo(offset, buffer);
    if (!count || !target.WriteAt(offset, ByteView(buffer).first(*count))) return false;
    if (*count < buffer.size()) return true;
  }
}

bool CopyFileAndDeleteSource(std::string_view from, std::string_view to) {
  EngineFile source;
  EngineFile target;
  if (!source.Open(from, host::Access::kRead, host::Sharing::kDenyAll) || !target.Create(to)) return false;
  // The copy and its folder entry are committed before the source is deleted, so that a crash in
  // between cannot lose both.
  if (CopyContents(source, target) && target.Commit() && target.Close() && CommitFolderOf(to) && source.Close()) {
    return DeleteFile(from);
  }
  // Keeps the error that stopped the copy from being replaced by the outcome of the clean-up. The
  // target is closed first because a host may refuse to delete an open file.
  const KeepEngineResult keep;
  target.Close();
  DeleteFile(to);
  return false;
}

}  // namespace

void NoteHostCall(DosFunction function, std::uint16_t code) {
  // The first error stays until the result state is reset; later calls, good or bad, do not cover
  // it.
  if (engine_result.dos_error != 0) return;
  engine_result.dos_function = static_cast<std::uint16_t>(function);
  engine_result.dos_error = code;
}

bool EngineFile::Open(std::string_view path, host::Access access, host::Sharing sharing) {
  return Adopt(OpenFunction(access, sharing), host::File::Open(path, access, sharing));
}

bool EngineFile::Create(std::string_view path) { return Adopt(DosFunction::kCreate, host::File::Create(path)); }

// False means that the file was there already, which is not recorded as an error. Empty means that
// the call failed.
std::optional<bool> EngineFile::CreateNew(std::string_view path) {
  host::Result<host::File> created = host::File::CreateNew(path);
  if (created.error() == Error::kFileExists) return false;
  if (!Adopt(DosFunction::kCreate, std::move(created))) return std::nullopt;
  return true;
}

// A failed open leaves `file_` as it was.
bool EngineFile::Adopt(DosFunction function, host::Result<host::File> opened) {
  if (!Check(function, opened.error())) return false;
  file_ = std::move(*opened);
  return true;
}

// Closing twice is allowed: the clean-up after a failed copy may meet a target that is closed
// already.
bool EngineFile::Close() { return !is_open() || Check(DosFunction::kClose, file_.Close()); }

std::optional<std::size_t> EngineFile::ReadUpTo(std::uint64_t offset, ByteSpan buffer) {
  return Check(DosFunction::kRead, file_.ReadAt(offset, buffer));
}

// Unlike ReadUpTo, this treats reaching the end of the file early as kReadError.
bool EngineFile::ReadAt(std::uint64_t offset, ByteSpan buffer) {
  const std::optional<std::size_t> count = ReadUpTo(offset, buffer);
  return count && (*count == buffer.size() || FailWith(ErrorNumber::kReadError));
}

bool EngineFile::WriteAt(std::uint64_t offset, ByteView data) {
  return Check(DosFunction::kWrite, file_.WriteAt(offset, data));
}

// Writes only where the file differs. If the file ends early, say with 60 of 100 bytes present,
// the lengths differ and everything is written.
bool EngineFile::RestoreAt(std::uint64_t offset, ByteView data) {
  std::vector<std::uint8_t> present(data.size());
  const std::optional<std::size_t> count = ReadUpTo(offset, present);
  return count && (std::ranges::equal(ByteView(present).first(*count), data) || WriteAt(offset, data));
}

bool EngineFile::ZeroFill(std::uint64_t offset, std::uint64_t length) {
  static const std::array<std::uint8_t, kPieceSize> kZeros{};
  for (std::uint64_t done = 0; done < length; done += kPieceSize) {
    // The last piece is cut to what remains. A length of zero writes nothing and succeeds.
    if (!WriteAt(offset + done, ByteView(kZeros).first(std::min<std::uint64_t>(length - done, kPieceSize)))) {
      return false;
    }
  }
  return true;
}

std::optional<std::uint64_t> EngineFile::Size() { return Check(DosFunction::kSize, file_.Size()); }

bool EngineFile::Truncate(std::uint64_t size) { return Check(DosFunction::kWrite, file_.Truncate(size)); }

bool EngineFile::Commit() { return Check(DosFunction::kCommit, file_.Commit()); }

std::optional<bool> FileExists(std::string_view path) {
  const Error error = host::GetInfo(path).error();
  if (error == Error::kFileNotFound || error == Error::kPathNotFound) return false;
  if (!Check(DosFunction::kAttributes, error)) return std::nullopt;
  return true;
}

bool DeleteFile(std::string_view path) { return Check(DosFunction::kDelete, host::Delete(path)); }

// Only the missing file itself is accepted. A missing folder is an error here, while FileExists
// takes it as a plain "no".
bool DeleteIfPresent(std::string_view path) {
  const host::Status status = host::Delete(path);
  return status.error() == Error::kFileNotFound || Check(DosFunction::kDelete, status);
}

bool MoveFile(std::string_view from, std::string_view to) {
  const host::Status renamed = host::Rename(from, to);
  if (renamed.error() == Error::kNotSameDevice) return CopyFileAndDeleteSource(from, to);
  return Check(DosFunction::kRename, renamed);
}

bool CommitFolderOf(std::string_view path) {
  return Check(DosFunction::kCommit, host::CommitFolder(host::FolderPart(path)));
}

// Sets no error of its own, so the caller has to call FailWith. When memory runs out the buffer
// keeps its old size and contents.
bool EngineGetMem(std::vector<std::uint8_t>& buffer, std::size_t size) {
  try {
    buffer.resize(size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace quorvel::engine
