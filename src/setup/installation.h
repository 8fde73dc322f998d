#pragma once

#include <string>

#include "platform/install/environment.h"
#include "setup/installer_settings.h"

namespace quorvel {

/// What is to be installed, from where and to where. The settings name a product, and each folder ends in a separator.
struct Installation {
  InstallerSettings settings;
  std::string source_dir;
  std::string dest_dir;
  std::string windows_dir;
  std::string system_dir;
  install::WindowsVersion windows_version = install::kHostVersion;

  const Product& product() const { return *settings.product; }
  std::string log_file_name() const { return dest_dir + "SETUP.LOG"; }
};

}  // namespace quorvel
