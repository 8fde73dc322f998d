#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/file.h"

namespace quorvel {

/// Reads a text file of any size line by line, holding one line at a time.
/// A line ends at CR LF, LF, CR or Ctrl-Z, and comes as UTF-8 whether it was that or code page 437.
class LineReader {
 public:
  /// A file that cannot be opened has no lines, and an error.
  explicit LineReader(std::string_view path);

  /// Nothing at the end of the file and after an error. The text is good until the next call.
  std::optional<std::string_view> NextLine();

  host::Error error() const { return error_; }

  /// Of the line returned last, counted from 1.
  std::int64_t line_number() const { return line_number_; }

  /// In bytes.
  std::int64_t position() const { return static_cast<std::int64_t>(offset_ - unread_.size()); }
  std::int64_t size() const { return static_cast<std::int64_t>(size_); }

 private:
  /// Reads on when the buffer is used up; false when nothing is left.
  bool HasBytes();

  host::File file_;
  host::Error error_ = host::Error::kNone;
  std::uint64_t size_ = 0;
  std::uint64_t offset_ = 0;
  std::vector<std::uint8_t> buffer_;
  std::string_view unread_;
  std::string line_;
  std::int64_t line_number_ = 0;
};

}  // namespace quorvel
