#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// The list of what the installer copied and renamed. The first entry makes the file, and each one opens and closes it.
/// An entry is dropped without a word when the file cannot be opened; the first failed write is reported.
class InstallationLog {
 public:
  explicit InstallationLog(std::string file_name) : file_name_(std::move(file_name)) {}

  void LogFileCopied(std::string_view name);
  void LogFileRenamed(std::string_view old_name, std::string_view new_name);

  bool write_failed() const { return write_failed_; }

 private:
  void Append(const std::string& entry);

  std::string file_name_;
  bool write_failed_ = false;
};

}  // namespace quorvel
