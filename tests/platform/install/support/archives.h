#pragma once

#include <string>
#include <vector>

namespace quorvel::test {

struct PackedFile {
  std::string name;
  std::string contents;
  unsigned mode = 0100644;  ///< With the bits of its kind.
  bool compressed = true;
};

/// Every entry carries this time, in seconds since 1970.
inline constexpr long kPackedTime = 833'000'000;

void WriteArchive(const std::string& path, const std::vector<PackedFile>& files);

/// Bytes that do not compress, the same each time.
std::string Noise(std::size_t size);

}  // namespace quorvel::test
