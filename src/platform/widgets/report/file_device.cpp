/*
 * Collects written bytes until a full piece is ready, then hands them to the append function in
 * one call, so Finish must follow the last write.
 */
#include "platform/widgets/report/file_device.h"

#include "platform/host/appending_file.h"

namespace quorvel {

FileDevice::FileDevice(Append append) : append_(std::move(append)) {
  waiting_.reserve(host::kFilePiece);
  open(QIODevice::WriteOnly);
}

host::Status FileDevice::Finish() {
  if (status_ && !waiting_.empty()) status_ = append_(waiting_);
  waiting_.clear();
  return status_;
}

qint64 FileDevice::readData(char* /*data*/, qint64 /*size*/) { return -1; }

qint64 FileDevice::writeData(const char* data, qint64 size) {
  if (!status_) return -1;
  const ByteView bytes(reinterpret_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size));
  waiting_.insert(waiting_.end(), bytes.begin(), bytes.end());
  if (waiting_.size() >= host::kFilePiece) {
    status_ = append_(waiting_);
    waiting_.clear();
  }
  // Success may only mean that the bytes are waiting; a failure to append them shows at a later
  // write or in Finish.
  return status_ ? size : -1;
}

}  // namespace quorvel
