/*
 * Hands out lines from a fixed buffer, which is refilled once its unread part is empty. An error
 * is kept in the object and stops all further reading.
 */
#include "database/transfer/line_reader.h"

#include <algorithm>

#include "platform/text/code_page.h"

namespace quorvel {
namespace {

constexpr std::size_t kBufferSize = 64 << 10;
constexpr char kControlZ = '\x1A';

bool EndsLine(char c) { return c == '\r' || c == '\n' || c == kControlZ; }

}  // namespace

LineReader::LineReader(std::string_view path) : buffer_(kBufferSize) {
  host::Result<host::File> file = host::File::Open(path, host::Access::kRead, host::Sharing::kShared);
  const host::Result<std::uint64_t> size = file ? file->Size() : file.error();
  error_ = size.error();
  if (!size) return;
  file_ = std::move(*file);
  size_ = *size;
  // Done once here, as the mark can only stand at the start of the file.
  if (HasBytes()) unread_ = text::WithoutByteOrderMark(unread_);
}

std::optional<std::string_view> LineReader::NextLine() {
  if (!HasBytes()) return std::nullopt;
  line_.clear();
  // A line may span several buffers, so its parts are joined until an end is found or the file
  // runs out.
  do {
    const std::string_view part(unread_.begin(), std::ranges::find_if(unread_, EndsLine));
    line_ += part;
    unread_.remove_prefix(part.size());
  } while (unread_.empty() && HasBytes());

  if (unread_.empty()) {
    // The line may have been cut short by a failed read rather than by the end of the file.
    if (error_ != host::Error::kNone) return std::nullopt;
  } else {
    const char end = unread_.front();
    unread_.remove_prefix(1);
    // HasBytes refills when the CR was the buffer's last byte; otherwise the LF would pass for an
    // empty line.
    if (end == '\r' && HasBytes() && unread_.front() == '\n') unread_.remove_prefix(1);
  }
  ++line_number_;
  // Tested on the joined line, since a buffer's edge can split a character.
  if (!text::IsValidUtf8(line_)) line_ = text::ToUtf8(line_);
  return line_;
}

bool LineReader::HasBytes() {
  if (unread_.empty() && error_ == host::Error::kNone) {
    const host::Result<std::size_t> count = file_.ReadAt(offset_, buffer_);
    error_ = count.error();
    unread_ = AsText(buffer_).substr(0, count ? *count : 0);
    offset_ += unread_.size();
  }
  return !unread_.empty();
}

}  // namespace quorvel
