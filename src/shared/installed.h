#pragma once

#include <utility>

namespace quorvel {

/// Makes an implementation of an interface the one that the lower layers call, for the life of this object.
/// This is how code without Qt reaches the user: the program installs windows at start-up, and a test a script.
template <typename Interface>
class [[nodiscard]] Installed {
 public:
  explicit Installed(Interface& implementation) : previous_(std::exchange(current_, &implementation)) {}
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
  ~Installed() { current_ = previous_; }

  /// Null when none is installed.
  static Interface* Current() { return current_; }

 private:
  static inline Interface* current_ = nullptr;
  Interface* previous_;
};

}  // namespace quorvel
