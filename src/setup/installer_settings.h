#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/install/drives.h"
#include "setup/products.h"

namespace quorvel {

/// What the settings file beside the installer says.
struct InstallerSettings {
  std::string installer_file;
  const Product* product = nullptr;  ///< Null when the file names none.
  std::string cd_image_path;
  /// In capitals: the settings file of every product that was named. Replacing one of these is asked first.
  std::set<std::string> protected_ini_files;
};

/// Reads the installer's own path with the extension ".INI"; `drive` is the class of the drive that it runs from.
/// When the file cannot be read or names an unknown product, the user is told and there is no result.
std::optional<InstallerSettings> ReadInstallerSettings(std::string_view installer_file, install::DriveClass drive);

/// Tells the user that the installer ends for want of a product.
void ReportInvalidProduct(const InstallerSettings& settings);

/// True when `line` begins with `key` as written. The value then takes the rest in capitals, unless that is empty.
bool ReadKeyValueUpper(std::string_view key, std::string_view line, std::string& value);

}  // namespace quorvel
