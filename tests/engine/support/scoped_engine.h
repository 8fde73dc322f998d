#pragma once

#include <ostream>

#include "engine/engine.h"
#include "support/faults.h"

namespace quorvel {

inline void PrintTo(ErrorNumber number, std::ostream* out) { *out << static_cast<int>(number); }
inline void PrintTo(const IndexKey& key, std::ostream* out) { *out << '"' << key.view() << '"'; }

namespace test {

/// Runs the engine, with the usual extensions, for the life of the object.
class ScopedEngine {
 public:
  explicit ScopedEngine(NetworkType network_type = NetworkType::kNone, int page_buffers = 32) {
    EngineExitProc();
    SetFileExtensions({});
    InitEngine(network_type, page_buffers);
  }
  ScopedEngine(const ScopedEngine&) = delete;
  ScopedEngine& operator=(const ScopedEngine&) = delete;
  ~ScopedEngine() { EngineExitProc(); }
};

/// Spares a test the wait for the disk. A Fault made later takes its place while it lives.
class SkipCommits : public ScopedInterceptor {
 public:
  SkipCommits()
      : ScopedInterceptor([](const host::Call& call, const Proceed& proceed) {
          return IsCommit(call) ? host::Error::kNone : proceed(call);
        }) {}
};

}  // namespace test
}  // namespace quorvel
