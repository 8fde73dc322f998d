#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/host/bytes.h"
#include "platform/host/result.h"

// Every file call passes through here, so that a test can watch it, fail it, tear it or stop the process at it.

namespace quorvel::host {

enum class CallKind {
  kOpen,
  kCreate,
  kCreateUnnamed,  ///< A file without a name in the folder `path`.
  kLink,           ///< Gives an unnamed file the name `new_path`.
  kClose,
  kRead,
  kWrite,
  kSize,
  kTruncate,
  kCommit,
  kLock,
  kUnlock,
  kGetInfo,
  kSetTime,
  kSetPermissions,
  kDelete,
  kRename,
  kMakeFolder,
  kRemoveFolder,
  kListFolder,
  kCommitFolder,
};

struct Call {
  CallKind kind;
  std::string_view path;      ///< The host path.
  std::string_view new_path;  ///< Of a rename.
  std::uint64_t offset = 0;   ///< Of a transfer or a lock; the new size of a truncation.
  ByteView data;              ///< Of a write.
  std::uint64_t length = 0;   ///< Of a read.
};

class Interceptor {
 public:
  /// Makes the real call. Passing it a copy of the call with less `data` tears a write.
  using Proceed = std::function<Error(const Call&)>;

  virtual ~Interceptor() = default;

  /// Returns what the caller is told. File calls made from in here are not intercepted.
  virtual Error Intercept(const Call& call, const Proceed& proceed) = 0;
};

/// Installs an interceptor, or none, and returns the one before it.
Interceptor* SetInterceptor(Interceptor* interceptor);

namespace internal {

inline Interceptor* current_interceptor = nullptr;

Error Intercept(const Call& call, const Interceptor::Proceed& proceed);

template <typename RealCall>
Status Perform(const Call& call, const RealCall& real) {
  if (current_interceptor == nullptr) [[likely]] {
    return real(call);
  }
  return Intercept(call, std::cref(real));
}

}  // namespace internal
}  // namespace quorvel::host
