#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::test {

/// A fresh folder that is removed with the object. Its path is as awkward as a user's can be: over 300 bytes long,
/// with capitals, blanks, a dot, a semicolon and national letters.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  /// With a trailing separator.
  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + std::string(name); }

  /// The names in the folder, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string root_;
  std::string path_;
};

/// Plain file access that bypasses the host layer, its sharing modes and its seam. A missing file reads as empty.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);

/// Sets an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::string name, const std::string& value);
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment();

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace quorvel::test
