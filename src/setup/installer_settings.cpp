/*
 * Reads the settings file into an InstallerSettings, one line at a time. ApplyLine knows two keys
 * and passes over other lines; a repeated key replaces the earlier value, while the protected
 * names add up. A file that names no product still gives a result, with a null product, so callers
 * must test for that before they use Installation::product(), which dereferences it.
 */
#include "setup/installer_settings.h"

#include <algorithm>

#include "platform/host/path.h"
#include "platform/host/whole_file.h"
#include "platform/text/lines.h"
#include "shared/file_names.h"
#include "shared/files.h"
#include "shared/messages.h"
#include "shared/string_helpers.h"

namespace quorvel {
namespace {

// 1 << 20 is 1,048,576, the limit handed to ReadWholeFile.
constexpr std::uint64_t kMaxFileSize = 1 << 20;

std::string SettingsFileOf(const InstallerSettings& settings) {
  return host::UpperCasePath(PathWithoutExt(settings.installer_file) + ".INI");
}

void ReportTermination(const InstallerSettings& settings, const std::string& problem) {
  ShowMessageBox("Error!", "The file " + SettingsFileOf(settings) + ' ' + problem + "  Installation terminated!");
}

/// A disc cannot know where it will be mounted, so the drive that its settings name gives way to the real one.
std::string OnDriveOf(std::string_view installer_file, std::string path) {
  // "D:\\DATA\\CD" loses its drive and then its leading separators, which leaves "DATA\\CD" to be
  // joined to the root of the installer's drive. A path of separators alone becomes empty, since
  // erasing up to npos clears the string.
  if (const std::size_t colon = path.find(':'); colon != std::string::npos) path.erase(0, colon + 1);
  path.erase(0, path.find_first_not_of("/\\"));
  return host::Join(install::DriveRoot(installer_file), path);
}

/// False when the line names an unknown product.
bool ApplyLine(std::string_view line, install::DriveClass drive, InstallerSettings& settings) {
  std::string value;
  // A key with an empty value changes nothing and is not an error.
  if (ReadKeyValueUpper("ProgramToInstall=", line, value) && !value.empty()) {
    settings.product = FindProduct(value);
    if (settings.product == nullptr) return false;
    // Names are only added. If two lines name different products, the last one is installed, but
    // the settings files of both stay protected.
    settings.protected_ini_files.emplace(settings.product->settings_file);
  } else if (ReadKeyValueUpper("CDRomImagePath=", line, value) && !value.empty()) {
    settings.cd_image_path = drive == install::DriveClass::kCdRom ? OnDriveOf(settings.installer_file, value) : value;
  }
  return true;
}

}  // namespace

std::optional<InstallerSettings> ReadInstallerSettings(std::string_view installer_file, install::DriveClass drive) {
  InstallerSettings settings{.installer_file = std::string(installer_file)};
  const std::string name = SettingsFileOf(settings);
  const host::Result<std::string> contents = host::ReadWholeFile(name, kMaxFileSize);
  if (!contents) {
    // IsFile is consulted only after the read has failed, to tell an unreadable file from a
    // missing one.
    ReportTermination(settings, IsFile(name) ? "could not be read.  " + std::string(host::ErrorText(contents.error()))
                                             : "could not be found.");
    return std::nullopt;
  }
  for (const std::string& line : text::SplitIncomingLines(*contents)) {
    if (ApplyLine(line, drive, settings)) continue;
    ReportInvalidProduct(settings);
    return std::nullopt;
  }
  return settings;
}

void ReportInvalidProduct(const InstallerSettings& settings) {
  ReportTermination(settings, "contains an invalid program to install.");
}

bool ReadKeyValueUpper(std::string_view key, std::string_view line, std::string& value) {
  if (!ReadKeyString(key, line, false, value)) return false;
  std::ranges::transform(value, value.begin(), AsciiUpper);
  return true;
}

}  // namespace quorvel
