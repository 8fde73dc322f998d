/*
 * Looks up, renames, deletes and lists files and folders by path. PerformOn and PerformRename
 * resolve the paths and pass the real call through the seam, where its outcome becomes a Status.
 * Operations that must not disturb an open file run inside WhileUnopened, which holds a deny-all
 * claim during the step; Replace does without one. Folder listings come back sorted by name,
 * because the host gives entries in no particular order.
 */
#include "platform/host/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/host/locks.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/host/posix.h"
#include "platform/host/scope_guard.h"
#include "platform/host/seam.h"

namespace quorvel::host {
namespace {

using internal::Check;
using internal::Descriptor;

constexpr unsigned kOrdinaryPermissions = 0777;

/// Makes a call that takes one host path through the seam.
template <typename RealCall>
Status PerformOn(CallKind kind, std::string_view path, const RealCall& real) {
  // A path that cannot be resolved fails here, before the call is made.
  const Result<std::string> host_path = HostPath(path);
  if (!host_path) return host_path.error();
  return internal::Perform({kind, *host_path}, [&](const Call&) { return real(*host_path); });
}

// Both paths are resolved before the rename starts, so a bad target leaves the source untouched.
template <typename RealCall>
Status PerformRename(std::string_view from, std::string_view to, const RealCall& real) {
  const Result<std::string> source = HostPath(from);
  if (!source) return source.error();
  const Result<std::string> target = HostPath(to);
  if (!target) return target.error();
  return internal::Perform({CallKind::kRename, *source, *target}, [&](const Call&) { return real(*source, *target); });
}

/// Runs `step` while holding the file deny-all, so that nobody has it open or opens it meanwhile.
template <typename Step>
Error WhileUnopened(const std::string& path, const Step& step) {
  // The descriptor has to stay open until step() has returned, since closing it gives up the
  // claim. An open that fails, for instance because the file is missing, is reported without
  // running the step.
  const Result<Descriptor> file = Descriptor::Open(path, O_RDONLY);
  if (!file) return file.error();
  const Error error = internal::ClaimSharing(file->number(), Access::kRead, Sharing::kDenyAll);
  return error != Error::kNone ? error : step();
}

// The flag makes the host test the target and rename in a single step, so a file that appears at
// the last moment is not overwritten.
Error RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Error::kNone;
  if (errno != EINVAL) return internal::LastError(to);
  // Some network file systems lack the flag; there the test and the rename have to be two steps.
  if (::access(to.c_str(), F_OK) == 0) return Error::kFileExists;
  // A plain rename replaces an existing target without a word, hence the test before it.
  return Check(std::rename(from.c_str(), to.c_str()), to);
}

Error FromErrorCode(const std::error_code& code) {
  // LastError works from errno, so the code's number is put there first.
  errno = code.value();
  return code ? internal::LastError() : Error::kNone;
}

FileKind KindOf(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return FileKind::kFile;
  return S_ISDIR(info.st_mode) ? FileKind::kFolder : FileKind::kOther;
}

// The identity pairs device and inode, so two names of one file give the same identity.
FileInfo InfoOf(const struct stat& info) {
  return {.kind = KindOf(info),
          .identity = {info.st_dev, info.st_ino},
          .size = static_cast<std::uint64_t>(info.st_size),
          .modified = internal::ModifiedTimeOf(info),
          .permissions = info.st_mode & kOrdinaryPermissions,
          .read_only = internal::IsReadOnly(info)};
}

/// One entry of an open folder. Only a name whose kind the folder does not tell costs a second look.
FolderEntry EntryOf(int folder, const dirent& entry) {
  FolderEntry result{.name = entry.d_name};
  struct stat info {};
  result.is_link = entry.d_type == DT_LNK ||
                   (entry.d_type == DT_UNKNOWN && ::fstatat(folder, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                    S_ISLNK(info.st_mode));
  // Without AT_SYMLINK_NOFOLLOW this describes what a link points to. For a link that points
  // nowhere the call fails, and the entry keeps its name and is_link but gets no info.
  if (::fstatat(folder, entry.d_name, &info, 0) == 0) result.info = InfoOf(info);
  return result;
}

}  // namespace

// stat follows links, so for a link this describes its target; IsLink uses lstat to see the link
// itself.
Result<FileInfo> GetInfo(std::string_view path) {
  struct stat info {};
  const Status status = PerformOn(CallKind::kGetInfo, path,
                                  [&](const std::string& name) { return Check(::stat(name.c_str(), &info), name); });
  if (!status) return status.error();
  return InfoOf(info);
}

// The spelling comes from HostPath, and the lstat confirms that something has that name. A link
// counts even when its target is missing.
std::optional<std::string> NameOnDisk(std::string_view path) {
  const Result<std::string> host_path = HostPath(path);
  struct stat info {};
  if (!host_path || !PerformOn(CallKind::kGetInfo, *host_path,
                               [&](const std::string& name) { return Check(::lstat(name.c_str(), &info), name); })) {
    return std::nullopt;
  }
  return NamePart(*host_path);
}

bool IsLink(std::string_view path) {
  struct stat info {};
  const Status status = PerformOn(CallKind::kGetInfo, path,
                                  [&](const std::string& name) { return Check(::lstat(name.c_str(), &info), name); });
  // The status is tested first, because after a failed lstat the mode was never filled in.
  return status && S_ISLNK(info.st_mode);
}

bool MayWriteIn(std::string_view folder) {
  return static_cast<bool>(PerformOn(CallKind::kGetInfo, folder, [](const std::string& name) {
    // Making or removing a name in a folder takes both the right to write it and the right to
    // search it. Any failure, a missing folder included, counts as no.
    return Check(::access(name.c_str(), W_OK | X_OK), name);
  }));
}

Status SetPermissions(std::string_view path, unsigned permissions) {
  return PerformOn(CallKind::kSetPermissions, path, [&](const std::string& name) {
    return Check(::chmod(name.c_str(), permissions & kOrdinaryPermissions), name);
  });
}

Status CheckNotOpen(std::string_view path) {
  // The claim itself is the test, so the step has nothing to do. It is released on return, and
  // another process may open the file right after.
  return PerformOn(CallKind::kOpen, path,
                   [](const std::string& name) { return WhileUnopened(name, [] { return Error::kNone; }); });
}

Status Delete(std::string_view path) {
  return PerformOn(CallKind::kDelete, path, [](const std::string& name) {
    // The name goes while the claim is still held, so nobody can open the file between the test
    // and the unlink.
    return WhileUnopened(name, [&] { return Check(::unlink(name.c_str()), name); });
  });
}

// Looks at the name itself with lstat, so a link is judged as a link and its target is never
// touched. A link is removed whatever `read_only` says; an ordinary file must be unopened and,
// under kKeep, writable; a folder or anything else is refused.
Status FreeName(std::string_view path, ReadOnlyFiles read_only) {
  struct stat info {};
  const Status looked = PerformOn(CallKind::kGetInfo, path,
                                  [&](const std::string& name) { return Check(::lstat(name.c_str(), &info), name); });
  // A missing name is already free, which is success; any other failure to look is passed on.
  if (!looked) return looked.error() == Error::kFileNotFound ? Status() : looked;
  const bool kept = read_only == ReadOnlyFiles::kKeep && internal::IsReadOnly(info);
  if (!S_ISLNK(info.st_mode) && (!S_ISREG(info.st_mode) || kept)) return Error::kAccessDenied;
  return PerformOn(CallKind::kDelete, path, [&](const std::string& name) {
    // Claiming a link would open its target, and fail if that is missing or in use, so a link is
    // unlinked directly.
    if (S_ISLNK(info.st_mode)) return Check(::unlink(name.c_str()), name);
    return WhileUnopened(name, [&] { return Check(::unlink(name.c_str()), name); });
  });
}

Status Rename(std::string_view from, std::string_view to) {
  return PerformRename(from, to, [](const std::string& source, const std::string& target) {
    // Only the source is claimed: an existing target makes the rename fail anyway.
    return WhileUnopened(source, [&] { return RenameWithoutReplacing(source, target); });
  });
}

// Takes no claim, so it works while either file is open. The rename switches the name in one step,
// and whoever has the old target open keeps reading the old file.
Status Replace(std::string_view from, std::string_view to) {
  return PerformRename(from, to, [](const std::string& source, const std::string& target) {
    return Check(std::rename(source.c_str(), target.c_str()), target);
  });
}

Status ReplaceUnopened(std::string_view from, std::string_view to) {
  return PerformRename(from, to, [](const std::string& source, const std::string& target) {
    return WhileUnopened(source, [&] {
      // Both files are claimed before the target is replaced. If the target does not exist there
      // is nothing to claim, and the rename that refuses to replace is used, so that a file made
      // there meanwhile survives.
      const Error held =
          WhileUnopened(target, [&] { return Check(std::rename(source.c_str(), target.c_str()), target); });
      return held == Error::kFileNotFound ? RenameWithoutReplacing(source, target) : held;
    });
  });
}

Status MakeFolder(std::string_view path) {
  return PerformOn(CallKind::kMakeFolder, path,
                   [](const std::string& name) { return Check(::mkdir(name.c_str(), kOrdinaryPermissions), name); });
}

// Makes missing parents too, and an existing folder is no error, unlike in MakeFolder, where mkdir
// fails on a taken name.
Status MakeFolders(std::string_view path) {
  return PerformOn(CallKind::kMakeFolder, path, [](const std::string& name) {
    std::error_code code;
    std::filesystem::create_directories(name, code);
    return FromErrorCode(code);
  });
}

Status RemoveFolder(std::string_view path) {
  return PerformOn(CallKind::kRemoveFolder, path,
                   [](const std::string& name) { return Check(::rmdir(name.c_str()), name); });
}

Result<std::vector<std::string>> ListFolder(std::string_view path) {
  std::vector<std::string> names;
  const Status status = PerformOn(CallKind::kListFolder, path, [&](const std::string& folder) {
    std::error_code code;
    // After an error the iterator equals the end, so the loop stops and only `code` tells a
    // failure from a complete listing. The iterator leaves out "." and ".." by itself.
    for (std::filesystem::directory_iterator entry(folder, code), end; entry != end; entry.increment(code)) {
      names.push_back(entry->path().filename());
    }
    return FromErrorCode(code);
  });
  if (!status) return status.error();
  std::ranges::sort(names);
  return names;
}

Result<std::vector<FolderEntry>> ReadFolder(std::string_view path) {
  std::vector<FolderEntry> entries;
  const Status status = PerformOn(CallKind::kListFolder, path, [&](const std::string& name) {
    Result<Descriptor> folder = Descriptor::Open(name, O_RDONLY | O_DIRECTORY);
    if (!folder) return folder.error();
    DIR* const stream = ::fdopendir(folder->number());
    if (stream == nullptr) return internal::LastError(name);
    // Only a successful fdopendir takes over the descriptor. Released earlier, it would leak on
    // failure; not released, it would be closed twice.
    folder->Release();  // The stream closes it.
    const ScopeGuard close_stream([stream] { ::closedir(stream); });
    // readdir returns null both at the end and on an error, and only errno tells them apart. It is
    // cleared before every call, since EntryOf may leave a value behind, for instance from a link
    // that points nowhere.
    errno = 0;
    while (const dirent* const entry = ::readdir(stream)) {
      const std::string_view entry_name = entry->d_name;
      if (entry_name != "." && entry_name != "..") entries.push_back(EntryOf(::dirfd(stream), *entry));
      errno = 0;
    }
    // The result is worked out before the guard runs closedir, which could change errno.
    return errno == 0 ? Error::kNone : internal::LastError(name);
  });
  if (!status) return status.error();
  std::ranges::sort(entries, {}, &FolderEntry::name);
  return entries;
}

Status CommitFolder(std::string_view path) {
  // An empty path stands for the current folder.
  return PerformOn(CallKind::kCommitFolder, path.empty() ? "." : path, [](const std::string& name) {
    const Result<Descriptor> folder = Descriptor::Open(name, O_RDONLY | O_DIRECTORY);
    if (!folder) return folder.error();
    // EINVAL: this file system keeps no folder data of its own to force.
    return ::fsync(folder->number()) == 0 || errno == EINVAL ? Error::kNone : internal::LastError();
  });
}

}  // namespace quorvel::host
