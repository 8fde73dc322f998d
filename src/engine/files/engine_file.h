#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/host/file.h"

// The host's files as the engine sees them: a failure goes into the result state, under the engine's number for it.

namespace quorvel::engine {

/// The codes under which EngineDosFunction names a call.
enum class DosFunction : std::uint16_t {
  kCreate = 0x3C00,
  kOpen = 0x3D00,  ///< Plus the access byte.
  kClose = 0x3E00,
  kRead = 0x3F00,
  kWrite = 0x4000,
  kDelete = 0x4100,
  kSize = 0x4202,
  kAttributes = 0x4300,
  kRename = 0x5600,
  kLock = 0x5C00,
  kUnlock = 0x5C01,
  kCommit = 0x6800,
  kNetWareLock = 0xBC01,
  kNetWareUnlock = 0xBE00,
};

/// Records a call and its error code, 0 for none, unless an earlier call has failed.
void NoteHostCall(DosFunction function, std::uint16_t code);

class EngineFile {
 public:
  bool Open(std::string_view path, host::Access access, host::Sharing sharing);

  /// Makes or empties the file, and has it to itself.
  bool Create(std::string_view path);

  /// The same, but false without an error when the file is there already.
  std::optional<bool> CreateNew(std::string_view path);

  /// True when the file was not open.
  bool Close();

  bool is_open() const { return file_.is_open(); }
  host::File& handle() { return file_; }

  /// The number of bytes read, less than asked only at the end of the file.
  std::optional<std::size_t> ReadUpTo(std::uint64_t offset, ByteSpan buffer);

  /// kReadError when the file ends too soon.
  bool ReadAt(std::uint64_t offset, ByteSpan buffer);

  /// kWriteError when the disk is full.
  bool WriteAt(std::uint64_t offset, ByteView data);

  /// Writes only when the file holds something else, so that taking back a write that never happened cannot fail.
  bool RestoreAt(std::uint64_t offset, ByteView data);

  bool ZeroFill(std::uint64_t offset, std::uint64_t length);
  std::optional<std::uint64_t> Size();
  bool Truncate(std::uint64_t size);
  bool Commit();

 private:
  bool Adopt(DosFunction function, host::Result<host::File> opened);

  host::File file_;
};

/// Nothing when the host cannot tell.
std::optional<bool> FileExists(std::string_view path);

bool DeleteFile(std::string_view path);
bool DeleteIfPresent(std::string_view path);

/// Renames or, from one drive to another, copies and deletes. One whole copy is on disk at every moment.
bool MoveFile(std::string_view from, std::string_view to);

/// Forces the names in the file's folder to disk.
bool CommitFolderOf(std::string_view path);

/// Gives the buffer this size; false when memory is short.
bool EngineGetMem(std::vector<std::uint8_t>& buffer, std::size_t size);

}  // namespace quorvel::engine
