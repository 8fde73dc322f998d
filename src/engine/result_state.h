#pragma once

#include <cstdint>
#include <optional>

#include "engine/errors.h"

// The outcome of the latest engine call. Every public operation clears it on entry and sets it when it fails.

namespace quorvel {

struct EngineResult {
  ErrorNumber error = ErrorNumber::kNone;
  std::uint16_t dos_error = 0;     ///< Of the first host call that failed.
  std::uint16_t dos_function = 0;  ///< The DOS or NetWare function that this call stands for.
  bool ok = true;
};

/// Copy it and assign it back to carry an outcome across other engine calls.
inline EngineResult engine_result;

inline bool EngineOK() { return engine_result.ok; }
inline ErrorNumber EngineError() { return engine_result.error; }
inline std::uint16_t EngineDosError() { return engine_result.dos_error; }
inline std::uint16_t EngineDosFunction() { return engine_result.dos_function; }
inline ErrorClass EngineErrorClass() { return ClassOf(EngineError()); }

inline void ClearEngineError() { engine_result = {}; }

/// Records a failure. Always false, so that a function can end with `return FailWith(...)`.
inline bool FailWith(ErrorNumber number) {
  engine_result.ok = false;
  engine_result.error = number;
  return false;
}

/// The same for a function that returns an optional.
inline std::nullopt_t NothingBecause(ErrorNumber number) {
  FailWith(number);
  return std::nullopt;
}

/// Gives a failure another number where it has this one. Always false.
inline bool RenumberFailure(ErrorNumber from, ErrorNumber to) { return EngineError() == from && FailWith(to); }

/// Puts the result state back at the end of a scope, so that clean-up steps cannot hide the error that led to them.
class [[nodiscard]] KeepEngineResult {
 public:
  KeepEngineResult() = default;
  KeepEngineResult(const KeepEngineResult&) = delete;
  KeepEngineResult& operator=(const KeepEngineResult&) = delete;
  ~KeepEngineResult() { engine_result = kept_; }

 private:
  EngineResult kept_ = engine_result;
};

}  // namespace quorvel
