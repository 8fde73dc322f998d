/*
 * Vets the folders a user types before anything is written to them. PrepareDestination refuses
 * unsuitable places first, then accepts an existing folder or offers to create it, so a refused
 * folder is never created. CheckFolderExists only tests and reports.
 */
#include "setup/folders.h"

#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/install/drives.h"
#include "platform/install/environment.h"
#include "shared/file_copy.h"
#include "shared/file_names.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

// The search starts at index 2, just past the drive letter and the colon. "C:" and "C:\\"
// therefore count as roots, while "C:\\A" does not.
bool IsDriveRoot(std::string_view folder) {
  return host::HasDrive(folder) && folder.find_first_not_of("/\\", 2) == std::string_view::npos;
}

/// What the destination must not be but is; empty when it is fit.
std::string ObjectionTo(std::string_view typed) {
  // The real path is resolved once, in the capture, and then compared with each forbidden folder
  // as a file, not as text.
  const auto is = [real = install::RealPath(typed)](std::string_view folder) { return IsSameFile(real, folder); };
  // An empty entry is refused here too, with the same wording as a root.
  if (typed.empty() || IsDriveRoot(typed) || is("/") || is("C:\\")) return "a root directory";
  if (is(install::WindowsFolder())) return "the Windows directory";
  if (is(install::SystemFolder())) return "the Windows System directory";
  return {};
}

bool OfferToCreate(const std::string& folder) {
  if (AskYesNoCancel("Confirm", "The directory " + folder + " does not exist.  Create it?") != Reply::kYes) {
    return false;
  }
  if (host::MakeFolders(folder) && IsDirectory(folder)) return true;
  ShowMessageBox("Error!", "Could not create the directory " + folder + ".");
  return false;
}

}  // namespace

std::string RemoveBackslash(std::string_view folder) {
  return IsDriveRoot(folder) ? std::string(folder) : StripBackslashZ(folder);
}

std::string HostFolder(std::string_view typed) {
  // When there is no host path, the typed text goes on to the trimming in its place.
  const host::Result<std::string> path = host::HostPath(host::AbsolutePath(typed));
  return RemoveBackslash(path ? *path : typed);
}

void MakeWindowsFolders() { static_cast<void>(host::MakeFolders(install::SystemFolder())); }

bool PrepareDestination(std::string_view typed) {
  if (const std::string objection = ObjectionTo(typed); !objection.empty()) {
    ShowMessageBox("Error", "Invalid destination directory.  (The destination directory cannot be " + objection + ".)");
    return false;
  }
  return IsDirectory(typed) || OfferToCreate(HostFolder(typed));
}

bool CheckFolderExists(std::string_view typed) {
  if (IsDirectory(typed)) return true;
  ShowMessageBox("Error!", "The directory " + RemoveBackslash(typed) + " does not exist.");
  return false;
}

}  // namespace quorvel
