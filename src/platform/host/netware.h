#pragma once

#include <chrono>
#include <cstdint>

#include "platform/host/file.h"

// The NetWare client. On this host it stands on the file system's range locks, which a mounted volume hands to its
// server, so stations of either network type exclude each other.

namespace quorvel::host {

enum class NetWareClient { kNone = 0, kShell = 1 };

/// 0 for success. The low byte of a failure is NetWare's completion code.
using NetWareResult = std::uint16_t;

inline constexpr NetWareResult kNetWareDone = 0;
inline constexpr NetWareResult kNoNetWareClient = 0x7F03;
inline constexpr NetWareResult kNetWareLockRefused = 0x81FF;

inline constexpr std::chrono::milliseconds kNetWareTick{55};

/// There is a client wherever the host offers range locks.
NetWareClient NetWareShellKind();

/// Waits up to `ticks` for the range to become free.
NetWareResult NetWareLockRecord(File& file, ByteRange range, int ticks);

NetWareResult NetWareUnlockRecord(File& file, ByteRange range);

}  // namespace quorvel::host
