#pragma once

#include <QIODevice>

#include <functional>

#include "platform/host/bytes.h"
#include "platform/host/result.h"

namespace quorvel {

/// Takes what Qt writes, such as a PDF document, and passes it on in pieces of a few dozen kilobytes to a file of the
/// host layer. After the first failure it takes nothing more.
class FileDevice final : public QIODevice {
 public:
  using Append = std::function<host::Status(ByteView)>;

  explicit FileDevice(Append append);

  /// Passes on what is still waiting. The first failure, if any.
  host::Status Finish();

  bool failed() const { return !status_; }

 protected:
  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  Append append_;
  std::vector<std::uint8_t> waiting_;
  host::Status status_;
};

}  // namespace quorvel
