/*
 * Asks the host about files and folders and turns its results into plain yes or no answers.
 * EraseFile alone tells the user of a failure; SetReadOnly drops it, and the others show it only
 * in what they return.
 */
#include "shared/files.h"

#include <algorithm>
#include <cctype>

#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

constexpr unsigned kWritePermissions = 0222;
constexpr unsigned kLastTempNumber = 0xFFFF;

bool IsOfKind(std::string_view path, host::FileKind kind) {
  // A name that cannot be examined is of no kind, so IsFile and IsDirectory are both false for it.
  const host::Result<host::FileInfo> info = host::GetInfo(path);
  return info && info->kind == kind;
}

std::string TempName(unsigned number) {
  std::string name = "TEMP";
  // Takes four bits at a time, the highest first: 0x1A2F gives "TEMP1A2F".
  for (int shift = 12; shift >= 0; shift -= 4) name += "0123456789ABCDEF"[(number >> shift) & 0xF];
  return name;
}

}  // namespace

bool IsFile(std::string_view name) { return IsOfKind(name, host::FileKind::kFile); }

bool IsMissing(std::string_view name) {
  const host::Error error = host::GetInfo(name).error();
  return error == host::Error::kFileNotFound || error == host::Error::kPathNotFound;
}

bool IsDirectory(std::string_view path) { return IsOfKind(path, host::FileKind::kFolder); }

void SetReadOnly(std::string_view name) {
  const host::Result<host::FileInfo> info = host::GetInfo(name);
  if (!info || info->kind != host::FileKind::kFile) return;
  static_cast<void>(host::SetPermissions(name, info->permissions & ~kWritePermissions));
}

bool EraseFile(std::string_view name) {
  // A missing file needs no deleting, and a folder is left untouched, as it is no file; both count
  // as success.
  if (IsMissing(name) || IsDirectory(name) || host::Delete(name)) return true;
  ShowMessageBox(" Error! ", "Could not erase the file " + host::LowerCasePath(name) + ".");
  return false;
}

bool MakeTempDirectory(std::string_view parent, std::string& name) {
  // Making the folder is the test, so two stations never get the same one.
  for (unsigned number = 1; number <= kLastTempNumber; ++number) {
    name = TempName(number);
    const host::Status made = host::MakeFolder(host::Join(parent, name));
    // Only a taken name moves on to the next number. Any other error, such as a missing parent,
    // would come back for each number, so it ends the search with false.
    if (made.error() != host::Error::kFileExists) return static_cast<bool>(made);
  }
  return false;
}

bool IsTempDirectoryName(std::string_view name) {
  constexpr std::string_view kPrefix = "TEMP";
  if (name.size() != kPrefix.size() + 4 || !name.starts_with(kPrefix)) return false;
  const std::string_view digits = name.substr(kPrefix.size());
  // Accepts just what TempName writes from 1 up: capitals, and never "0000".
  return digits != "0000" && std::ranges::all_of(digits, [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c)) && !std::islower(static_cast<unsigned char>(c));
         });
}

bool RemoveDirIfPresent(std::string_view path) { return !IsDirectory(path) || host::RemoveFolder(path); }

}  // namespace quorvel
