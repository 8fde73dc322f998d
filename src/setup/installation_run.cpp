/*
 * Runs one installation in a fixed order: unpack, copy, move, then offer the icons. The order
 * matters because the moves search the destination folder, which the unpacking and the copies
 * fill. Failures of single files do not stop the run; the FileInstaller remembers them and is
 * asked once, after the last file.
 */
#include "setup/installation_run.h"

#include "setup/file_installer.h"
#include "setup/program_group.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

constexpr const char* kArchiveLibrary = "XCDUNZIP.DLL";
constexpr const char* kDescriptionFiles[] = {"DESC.SDI", "FILE_ID.DIZ", "READ_ME.1ST", "READ_ME.BAT", "VENDINFO.DIZ"};
constexpr const char* kSystemFiles[] = {"*.DLL",    "*.VBX",     "XADOS.PIF",  "XADOS.EXE",
                                        "XANT.EXE", "XAOS2.EXE", "XAWIN16.EXE"};
constexpr const char* kWindowsFiles = "*.PIF";
constexpr const char* kDiscDataFiles[] = {"BRISDATA.DAT", "BRISDATA.IX"};

void InstallFiles(const Installation& installation, FileInstaller& files) {
  const auto copy = [&](const char* name) {
    // The result is dropped on purpose, as any_failed() still reports a failure later.
    files.CopyInstallFile(installation.source_dir + name, installation.dest_dir + name);
  };
  // The installer unpacks without it, so only a product that needs it brings it along.
  if (IsFile(installation.source_dir + kArchiveLibrary)) copy(kArchiveLibrary);
  // These are not optional like the library above: a missing one is shown as an error and counts
  // as a failure.
  for (const char* name : kDescriptionFiles) copy(name);

  // XCDUNZIP.DLL, if it was copied above, matches "*.DLL" and moves on to the system folder.
  for (const char* mask : kSystemFiles) files.MoveFilesToDirectory(mask, installation.system_dir);
  // This has to follow the system files. XADOS.PIF matches this mask as well, and would land in
  // the Windows folder if it had not already left the destination.
  files.MoveFilesToDirectory(kWindowsFiles, installation.windows_dir);

  if (installation.product().code == ProductCode::kBrisance && !installation.settings.cd_image_path.empty()) {
    for (const char* name : kDiscDataFiles) copy(name);
  }
}

bool GoesOnDespiteErrors(const std::string& when) {
  if (!AnsweredNo("Warning", "One or more errors occurred when " + when +
                                 " the program to the destination directory.  Continue with installation?")) {
    return true;
  }
  ShowMessageBox("Error", "Installation NOT successful!");
  return false;
}

RunOutcome OfferProgramGroup(const Installation& installation) {
  // Declining the group is still a complete installation.
  if (AnsweredNo("Confirm", "Create a Program Manager group and icon now?")) return RunOutcome::kInstalled;
  if (CreateProgramGroup(installation)) return RunOutcome::kInstalledWithGroup;
  ShowMessageBox("Error", "Setup could not create a group and/or icon within Program Manager.");
  return RunOutcome::kStopped;
}

}  // namespace

RunOutcome RunInstallation(const Installation& installation, ExtractionDisplay& display, OverwritePolicy& overwrite,
                           std::function<void()> serve_events) {
  // The question is asked only when unpacking returned false, which includes a cancel by the user.
  if (!ExtractProductArchive(installation, display) && !GoesOnDespiteErrors("attempting to install")) {
    return RunOutcome::kStopped;
  }
  FileInstaller files(installation, overwrite, std::move(serve_events));
  InstallFiles(installation, files);
  if (files.any_failed() && !GoesOnDespiteErrors("installing")) return RunOutcome::kStopped;
  return OfferProgramGroup(installation);
}

}  // namespace quorvel
