#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/fileblock/fileblock.h"
#include "engine/result_state.h"

namespace quorvel::engine {

struct EngineState {
  const LockBackEnd* back_end = nullptr;  ///< Null until the engine is started.

  /// In the order of opening. A caller's pointer is valid exactly when it is in here.
  std::vector<std::unique_ptr<TFileblock>> open_fileblocks;

  static EngineState& Instance();

  bool IsOpen(const TFileblock* fileblock) const;
};

/// What an operation needs before it can run.
struct Needs {
  bool write_access = false;
  bool write_lock = false;
  bool current_view = false;  ///< Of what other stations wrote: the call takes the read lock, unless it holds a lock.
  std::optional<int> key_number;
};

inline constexpr Needs kReading{.current_view = true};
inline constexpr Needs kWriting{.write_access = true, .write_lock = true};

inline Needs WithKey(Needs needs, int key_number) {
  needs.key_number = key_number;
  return needs;
}

/// For an operation that has no open fileblock: clears the result state and checks that the engine is started.
bool EnterEngineCall();

/// Checks that the fileblock is open too.
bool EnterEngineCall(const TFileblock* fileblock);

bool MeetNeeds(TFileblock& fileblock, const Needs& needs);
void LeaveEngineCall(TFileblock& fileblock);

/// Runs the body of a public operation in its frame. The result is the body's, or empty after any failure.
template <typename Body, typename Result = std::invoke_result_t<Body>>
Result RunCall(TFileblock* fileblock, const Needs& needs, const Body& body) {
  if (!EnterEngineCall(fileblock)) return {};
  const Result result = MeetNeeds(*fileblock, needs) ? body() : Result{};
  LeaveEngineCall(*fileblock);
  return EngineOK() ? result : Result{};
}

}  // namespace quorvel::engine
