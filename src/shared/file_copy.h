#pragma once

#include <cstdint>
#include <string_view>

#include "platform/host/bytes.h"

namespace quorvel {

enum class CopyCode : std::uint8_t {
  kCopied = 0,
  kSourceNotOpened = 1,
  kTargetNotCreated = 2,
  kReadFailed = 3,
  kWriteFailed = 4,
  kTimeNotRead = 5,
  kTimeNotSet = 6,
  kCloseFailed = 7,
  kSameFileOrBadPath = 99,
};

enum class PathCode : std::uint8_t {
  kNone = 0,  ///< Also when the target does not exist yet.
  kBadSource = 1,
  kBadTarget = 2,
  kAttributesFailed = 3,
};

/// Whether both names reach one file.
bool IsSameFile(std::string_view first, std::string_view second, PathCode& path_code);
bool IsSameFile(std::string_view first, std::string_view second);

/// Copies a file through `buffer`, with its time and permissions, and forces the copy to disk (its folder is left to
/// the caller). An existing target is overwritten in place, unless it is open or read-only. Every failure but
/// kCloseFailed removes the partial target.
[[nodiscard]] CopyCode CopyFileData(std::string_view source, std::string_view target, ByteSpan buffer);

/// CopyFileData, but never of a file onto itself.
[[nodiscard]] CopyCode CopyFileChecked(std::string_view source, std::string_view target, PathCode& path_code);

/// The sentence for the user; a path problem comes first.
std::string_view CopyErrorText(CopyCode copy_code, PathCode path_code);

}  // namespace quorvel
