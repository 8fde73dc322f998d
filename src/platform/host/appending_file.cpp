/*
 * Turns writes at an offset into appends by keeping the end in size_.
 */
#include "platform/host/appending_file.h"

namespace quorvel::host {

Status AppendingFile::Append(ByteView data) {
  const Status status = file_.WriteAt(size_, data);
  if (status) size_ += data.size();
  return status;
}

}  // namespace quorvel::host
