#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A drive here is a mounted file system.

namespace quorvel::install {

enum class DriveClass : std::uint8_t { kFixedDisk = 6, kUnknown = 10, kCdRom = 12 };

/// The class of the drive that holds an existing path. Whatever is no optical disc counts as a fixed disk.
DriveClass ProbeDriveClass(std::string_view path);

/// The folder at which that drive is mounted.
std::string DriveRoot(std::string_view path);

/// The rooted host path with links, "." and ".." resolved, also where its end does not exist yet.
/// Empty for a drive that does not exist.
std::string RealPath(std::string_view path);

}  // namespace quorvel::install
