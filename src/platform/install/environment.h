#pragma once

#include <string>

#include "platform/host/clock.h"

// What the installer asks about the system on which it runs.

namespace quorvel::install {

struct WindowsVersion {
  int major = 0;
  int minor = 0;

  friend bool operator==(const WindowsVersion&, const WindowsVersion&) = default;
};

inline constexpr WindowsVersion kWindows95{3, 95};

/// With its long file names this host is taken for the later system, on which fewer of the user's files are replaced.
inline constexpr WindowsVersion kHostVersion = kWindows95;

constexpr bool IsWindows95(WindowsVersion version) { return version == kWindows95; }

/// Where the files that the maker's products share are kept: "veld" in the user's data folder, and "system" in that.
std::string WindowsFolder();
std::string SystemFolder();

/// The short date and the long time, as the user's locale writes them.
std::string DateTimeText(host::Timestamp moment);

}  // namespace quorvel::install
