#pragma once

#include <cstdint>

#include "platform/host/bytes.h"

namespace quorvel {

/// An open fileblock: a data file, its index file and its dialog file. Callers hold only a pointer to it.
struct TFileblock;

/// The number of a record's slot in the data file, from 1. Slot 0 holds the file's header.
using RecordRef = std::int32_t;

inline constexpr int kMinRecordLength = 21;

/// A record starts with this many bytes that belong to the engine, and are 0 while it is in use.
inline constexpr int kRecordHeaderSize = 4;

inline bool IsRecordInUse(ByteView record) { return LoadLittleEndian<std::int32_t>(record) == 0; }

enum class NetworkType : std::uint8_t { kNone = 0, kNovell = 1, kMicrosoft = 2 };

struct OpenMode {
  bool read_only = false;  ///< Switches save mode off.
  bool no_lock = false;    ///< Takes no locks and no station number; implies read_only.
  bool save_mode = false;  ///< Journals every change, so that a failed or interrupted one is taken back.
  bool network = false;    ///< Shares the files with other stations; a change then needs the fileblock lock.
};

/// Where a search goes on when what was asked for is not there.
enum class ScanDirection { kBackward = -1, kExact = 0, kForward = 1 };

}  // namespace quorvel
