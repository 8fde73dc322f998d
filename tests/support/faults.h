#pragma once

#include <functional>
#include <initializer_list>

#include "platform/host/seam.h"

namespace quorvel::test {

/// Hands every file call to a function for the life of the object. Objects nest; the newest one gets the calls.
class ScopedInterceptor : public host::Interceptor {
 public:
  using Handler = std::function<host::Error(const host::Call&, const Proceed&)>;

  explicit ScopedInterceptor(Handler handler) : handler_(std::move(handler)), previous_(host::SetInterceptor(this)) {}
  ScopedInterceptor(const ScopedInterceptor&) = delete;
  ScopedInterceptor& operator=(const ScopedInterceptor&) = delete;
  ~ScopedInterceptor() override { host::SetInterceptor(previous_); }

  host::Error Intercept(const host::Call& call, const Proceed& proceed) override { return handler_(call, proceed); }

 private:
  Handler handler_;
  host::Interceptor* previous_;
};

using CallFilter = std::function<bool(const host::Call&)>;

CallFilter CallsOf(std::initializer_list<host::CallKind> kinds);

/// The calls that alter files or folders.
CallFilter ChangingCalls();

inline bool IsCommit(const host::Call& call) {
  return call.kind == host::CallKind::kCommit || call.kind == host::CallKind::kCommitFolder;
}

struct FaultPlan {
  enum class Kind {
    kFailOnce,
    kFailFromThenOn,
    kStop,  ///< Kills the process: use it in a ChildProcess.
  };

  int nth = 1;        ///< Counted from 1 among the calls that pass the filter.
  CallFilter filter;  ///< Every call, when empty.
  Kind kind = Kind::kFailOnce;
  host::Error error = host::Error::kGeneralFailure;
  bool tear = false;          ///< A write that is hit gets its first half done.
  bool skip_commits = false;  ///< Commits that are not hit succeed without waiting for the disk.
};

/// Fails, tears or stops the Nth file call.
class Fault {
 public:
  explicit Fault(FaultPlan plan);

  /// False when the work ended before the Nth call: the end of a "for every N" loop.
  bool fired() const { return calls_ >= plan_.nth; }

 private:
  host::Error Handle(const host::Call& call, const host::Interceptor::Proceed& proceed);

  FaultPlan plan_;
  int calls_ = 0;
  ScopedInterceptor interceptor_;
};

/// Every write fails as it does on a full disk.
inline FaultPlan FullDisk(int from_write = 1) {
  return {from_write, CallsOf({host::CallKind::kWrite}), FaultPlan::Kind::kFailFromThenOn, host::Error::kDiskFull};
}

}  // namespace quorvel::test
