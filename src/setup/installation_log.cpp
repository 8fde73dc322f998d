/*
 * Formats entries with CRLF line ends and appends them to the log file. The two public methods
 * only build text; Append opens or creates the file, lets AppendWhole write at its end and closes
 * it again, so no handle is held between entries.
 */
#include "setup/installation_log.h"

#include <utility>

#include "platform/host/file.h"
#include "platform/host/path.h"
#include "platform/text/pictures.h"
#include "setup/file_facts.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

std::string Header() {
  return "Files installed by setup program on " + text::FormatDate(text::Today(), "dd-nnn-yy") + ".\r\n\r\n";
}

host::Status AppendWhole(host::File& file, const std::string& entry) {
  const host::Result<std::uint64_t> size = file.Size();
  if (!size) return size.error();
  // At size 0 the header goes out in the same write as the entry, so an existing but empty file
  // gets one too.
  const host::Status written = file.WriteAt(*size, AsBytes(*size == 0 ? Header() + entry : entry));
  // The failure is reported either way; this only spares the next entry a torn line in front of it.
  if (!written) static_cast<void>(file.Truncate(*size));
  return written;
}

void CloseTextFileChecked(host::File& file) {
  if (!file.Close()) ShowMessageBox(" Error! ", "Attempt to close file failed!");
}

}  // namespace

void InstallationLog::LogFileCopied(std::string_view name) {
  // The facts are read now, so the copy must already stand under this name.
  const FileFacts file = DescribeFile(name);
  Append("File copied......: " + file.name + "\r\nFile size........: " + file.size +
         "\r\nFile date/time...: " + file.date + "\r\n\r\n");
}

void InstallationLog::LogFileRenamed(std::string_view old_name, std::string_view new_name) {
  Append("File renamed from: " + host::LowerCasePath(old_name) + " to " + host::LowerCasePath(new_name) + "\r\n\r\n");
}

void InstallationLog::Append(const std::string& entry) {
  host::Result<host::File> file = IsFile(file_name_)
                                      ? host::File::Open(file_name_, host::Access::kReadWrite, host::Sharing::kDenyAll)
                                      : host::File::CreateNew(file_name_);
  if (!file) return;
  const host::Status written = AppendWhole(*file, entry);
  CloseTextFileChecked(*file);
  // The exchange runs only after a failed write. It sets the flag and yields its old value: false
  // the first time, which leads on to the message, and true afterwards, which returns silently.
  if (written || std::exchange(write_failed_, true)) return;
  ShowMessageBox("Error", "Error writing file " + file_name_ + ".  " + std::string(host::ErrorText(written.error())));
}

}  // namespace quorvel
