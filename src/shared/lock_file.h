#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/host/file.h"

namespace quorvel {

/// A marker file that is in force only while the station that holds it runs. The holder keeps the file open, and the
/// host lets go of it when the process ends, however it ends; so a marker that nobody holds was left by a station that
/// was stopped. The object lets go of the file when it is destroyed, and leaves it in place.
class LockFile {
 public:
  /// Makes an empty read-only file, unless the name is taken. Of several stations exactly one succeeds.
  static std::optional<LockFile> Create(std::string_view name);

  /// Holds a marker that a stopped station left. Fails with kSharingViolation when a running station holds it, and with
  /// kFileNotFound when it is gone.
  static host::Result<LockFile> TakeOver(std::string_view name);

  /// Whether a running station, this one included, holds the marker.
  static bool IsHeld(std::string_view name);

  /// Lets go of the marker and deletes it. True when it is gone, or when another station took it over meanwhile.
  bool Erase();

 private:
  LockFile(std::string_view name, host::File file) : name_(name), file_(std::move(file)) {}

  std::string name_;
  host::File file_;
};

}  // namespace quorvel
