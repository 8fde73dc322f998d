#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// A file as the overwrite dialog and the log describe it.
struct FileFacts {
  std::string name;  ///< The path, with the file's own name in small letters.
  std::string date;
  std::string size;
  std::string version;
};

/// All but the version, which takes reading the file. A file that is not found has no date and the size 0.
FileFacts DescribeFile(std::string_view path);

}  // namespace quorvel
