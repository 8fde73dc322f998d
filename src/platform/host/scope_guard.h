#pragma once

#include <utility>

namespace quorvel {

/// Runs a clean-up step on every way out of a scope, unless it was dismissed.
template <typename Step>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Step step) : step_(std::move(step)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (active_) step_();
  }

  void Dismiss() { active_ = false; }

 private:
  Step step_;
  bool active_ = true;
};

}  // namespace quorvel
