#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/clock.h"
#include "platform/host/result.h"

// Files and folders by name. Names are looked up as HostPath describes.

namespace quorvel::host {

/// Two names are the same file when their identities agree.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

enum class FileKind { kFile, kFolder, kOther };

struct FileInfo {
  FileKind kind = FileKind::kOther;
  FileIdentity identity;
  std::uint64_t size = 0;
  Timestamp modified;
  unsigned permissions = 0;  ///< The nine ordinary permission bits.
  bool read_only = false;    ///< Nobody has write permission.
};

/// Follows links. Fails with kFileNotFound, or with kPathNotFound when the folder is missing too.
Result<FileInfo> GetInfo(std::string_view path);

/// The own name of the file or link that the path finds, spelled as it is on disk; nothing when none has the name.
std::optional<std::string> NameOnDisk(std::string_view path);

/// Whether the name is a symbolic link, whatever it points to.
bool IsLink(std::string_view path);

/// Whether this user may make, rename and delete files in the folder.
bool MayWriteIn(std::string_view folder);

/// Sets the nine ordinary permission bits and clears the others.
Status SetPermissions(std::string_view path, unsigned permissions);

/// Fails with kSharingViolation when some handle, here or at another station, has the file open.
Status CheckNotOpen(std::string_view path);

/// Deletes a file, read-only or not. Fails with kSharingViolation while it is open.
Status Delete(std::string_view path);

/// Whether FreeName may delete a read-only file: a scratch file's may go, but a user's file may not.
enum class ReadOnlyFiles { kKeep, kDelete };

/// Frees a name for a new file: deletes the file or the link that has it, and never what a link points to. Succeeds
/// when nothing has the name. Fails with kAccessDenied for a folder, and for a read-only file that is to be kept, and
/// with kSharingViolation while the file is open.
Status FreeName(std::string_view path, ReadOnlyFiles read_only = ReadOnlyFiles::kKeep);

/// Fails with kSharingViolation while the file is open, and with kFileExists when the new name is taken: by a name in
/// any case, or for a set of files that is kept apart, as HostPath finds its names.
Status Rename(std::string_view from, std::string_view to);

/// Puts a file in the place of another, if there is one, in one step. Whoever has the old file open keeps it.
Status Replace(std::string_view from, std::string_view to);

/// The same, but fails with kSharingViolation while either file is open.
Status ReplaceUnopened(std::string_view from, std::string_view to);

Status MakeFolder(std::string_view path);

/// Makes the folder and those above it, where they are missing.
Status MakeFolders(std::string_view path);

/// Removes an empty folder.
Status RemoveFolder(std::string_view path);

/// The names in a folder, in byte order.
Result<std::vector<std::string>> ListFolder(std::string_view path);

/// A name in a folder, with what it leads to.
struct FolderEntry {
  std::string name;
  FileInfo info;         ///< Links followed. Of kind kOther when it cannot be looked at.
  bool is_link = false;  ///< Whatever it points to.
};

/// The entries of a folder, in byte order of their names: one read of the folder and one look at each entry.
Result<std::vector<FolderEntry>> ReadFolder(std::string_view path);

/// Forces a folder's names to disk, after files were made, renamed or deleted in it. Empty is the current folder.
Status CommitFolder(std::string_view path);

}  // namespace quorvel::host
