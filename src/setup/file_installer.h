#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "setup/installation.h"
#include "setup/installation_log.h"
#include "setup/overwrite_policy.h"

namespace quorvel {

/// Copies and moves single files for one installation, and logs them. Each failure is shown to the user as it happens,
/// and leaves the file that was to be replaced as it was.
class FileInstaller {
 public:
  /// `serve_events` is called before each copy.
  FileInstaller(const Installation& installation, OverwritePolicy& overwrite, std::function<void()> serve_events);

  bool CopyInstallFile(const std::string& source, const std::string& target);

  /// Moves the destination folder's files that match `mask`, a name or "*.EXT" in any letter case. A file in the way
  /// stays if it is identical or the user says so, and otherwise moves aside to the first free name of ".RW1" to
  /// ".RW9". Each file then leaves the destination folder, also when it could not be placed; only a file that is its
  /// own target stays.
  void MoveFilesToDirectory(std::string_view mask, const std::string& target_dir);

  bool any_failed() const { return failed_ || log_.write_failed(); }

 private:
  void MoveSharedFile(const std::string& source, const std::string& target);

  /// True when the target is as it is to be: a copy of the source, identical to it, or kept by the user's choice.
  bool PlaceSharedFile(const std::string& source, const std::string& target);
  bool ReplaceWithBackup(const std::string& source, const std::string& target);
  bool RenameFileChecked(const std::string& old_name, const std::string& new_name);
  bool Fail(const std::string& what, std::string_view why = {});

  std::string dest_dir_;
  InstallationLog log_;
  OverwritePolicy& overwrite_;
  std::function<void()> serve_events_;
  bool failed_ = false;
};

}  // namespace quorvel
