#include "platform/host/seam.h"

#include <utility>

#include "platform/host/scope_guard.h"

namespace quorvel::host {

Interceptor* SetInterceptor(Interceptor* interceptor) {
  return std::exchange(internal::current_interceptor, interceptor);
}

Error internal::Intercept(const Call& call, const Interceptor::Proceed& proceed) {
  Interceptor* const interceptor = SetInterceptor(nullptr);
  const ScopeGuard reinstall([interceptor] { SetInterceptor(interceptor); });
  return interceptor->Intercept(call, proceed);
}

}  // namespace quorvel::host
