#pragma once

#include <cstdint>
#include <string_view>

namespace quorvel::install {

/// How an extraction ended. These are the codes that this host can give; ZipResultText knows more.
enum class ZipResult : std::uint16_t {
  kSuccess = 0,
  kBadStructure = 110,
  kNotEnoughMemory = 120,
  kDiskFull = 150,
  kEndOfFile = 160,
  kCancelled = 190,
  kNameRepeated = 370,
  kFileSystemError = 400,
};

/// Empty for a code that has no text.
std::string_view ZipResultText(ZipResult result);

}  // namespace quorvel::install
