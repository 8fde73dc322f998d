/*
 * Injects faults into file calls through an interceptor. Each call that passes the plan's filter
 * raises a count, and the count decides whether the call goes ahead or is hit.
 */
#include "support/faults.h"

#include <algorithm>
#include <csignal>
#include <vector>

namespace quorvel::test {

using host::Call;
using host::CallKind;

CallFilter CallsOf(std::initializer_list<CallKind> kinds) {
  return [wanted = std::vector(kinds)](const Call& call) { return std::ranges::count(wanted, call.kind) > 0; };
}

CallFilter ChangingCalls() {
  return CallsOf({CallKind::kCreate, CallKind::kCreateUnnamed, CallKind::kLink, CallKind::kWrite, CallKind::kTruncate,
                  CallKind::kDelete, CallKind::kRename, CallKind::kMakeFolder, CallKind::kRemoveFolder});
}

Fault::Fault(FaultPlan plan) : plan_(std::move(plan)), interceptor_(std::bind_front(&Fault::Handle, this)) {}

host::Error Fault::Handle(const Call& call, const host::Interceptor::Proceed& proceed) {
  const bool counts = !plan_.filter || plan_.filter(call);
  if (counts) ++calls_;
  const bool hit = plan_.kind == FaultPlan::Kind::kFailFromThenOn ? calls_ >= plan_.nth : calls_ == plan_.nth;
  // The count stays at nth after a hit, so a call outside the filter must be ruled out by counts.
  if (!counts || !hit) return plan_.skip_commits && IsCommit(call) ? host::Error::kNone : proceed(call);

  if (plan_.tear && call.kind == CallKind::kWrite) {
    Call torn = call;
    torn.data = call.data.first(call.data.size() / 2);
    proceed(torn);
  }
  // Comes after the torn write: of 10 bytes, 5 are written before the process dies.
  if (plan_.kind == FaultPlan::Kind::kStop) std::raise(SIGKILL);
  return plan_.error;
}

}  // namespace quorvel::test
