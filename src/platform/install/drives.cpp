/*
 * Answers questions about mounted file systems: the kind from the magic number that statfs
 * reports, the mount point by comparing device numbers. Both start from RealPath, since a link may
 * lead to another drive.
 */
#include "platform/install/drives.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <filesystem>

#include "platform/host/file_system.h"
#include "platform/host/places.h"

namespace quorvel::install {
namespace {

namespace fs = std::filesystem;

bool AreOnOneDrive(const fs::path& first, const fs::path& second) {
  const host::Result<host::FileInfo> first_info = host::GetInfo(first.native());
  const host::Result<host::FileInfo> second_info = host::GetInfo(second.native());
  // A failed lookup counts as another drive, which ends the climb in DriveRoot.
  return first_info && second_info && first_info->identity.device == second_info->identity.device;
}

}  // namespace

DriveClass ProbeDriveClass(std::string_view path) {
  struct statfs info {};
  if (::statfs(RealPath(path).c_str(), &info) != 0) return DriveClass::kUnknown;
  return info.f_type == ISOFS_SUPER_MAGIC || info.f_type == UDF_SUPER_MAGIC ? DriveClass::kCdRom
                                                                            : DriveClass::kFixedDisk;
}

std::string DriveRoot(std::string_view path) {
  // Climbs while the parent is on the same device: "/media/disc/setup" gives "/media/disc" when
  // "/media" is on another one. "/" has no relative part and ends the loop.
  fs::path root = RealPath(path);
  while (root.has_relative_path() && AreOnOneDrive(root, root.parent_path())) root = root.parent_path();
  return root;
}

std::string RealPath(std::string_view path) {
  const host::Result<std::string> host_path = host::HostPath(host::AbsolutePath(path));
  if (!host_path) return {};
  std::error_code error;
  const fs::path real = fs::weakly_canonical(*host_path, error);
  // When the links cannot be resolved, the host path is returned as it stands.
  return error ? *host_path : real.native();
}

}  // namespace quorvel::install
