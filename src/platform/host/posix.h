#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/host/clock.h"
#include "platform/host/result.h"

// What the files of this folder share about system calls. Not for the layers above.

namespace quorvel::host::internal {

/// The error that `errno` stands for.
Error LastError();

/// The same for a call that named `path`: tells a missing file from a missing folder.
Error LastError(const std::string& path);

/// The outcome of a system call that returns -1 on failure.
inline Error Check(long result) { return result < 0 ? LastError() : Error::kNone; }
inline Error Check(long result, const std::string& path) { return result < 0 ? LastError(path) : Error::kNone; }

template <typename SystemCall>
auto RetryInterrupted(const SystemCall& call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

inline bool IsReadOnly(const struct stat& info) { return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

inline Timestamp ModifiedTimeOf(const struct stat& info) {
  return Timestamp(std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec));
}

/// Owns a file descriptor.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  ~Descriptor() { Close(); }

  /// Opens close-on-exec, and without waiting for the other end of a pipe. A new file gets the permissions less the
  /// umask's.
  static Result<Descriptor> Open(const std::string& path, int flags, mode_t permissions = 0666);

  int number() const { return number_; }
  bool is_open() const { return number_ >= 0; }
  Error Close();

  /// Hands the descriptor over to whatever closes it from now on.
  int Release() { return std::exchange(number_, -1); }

 private:
  int number_ = -1;
};

}  // namespace quorvel::host::internal
