#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/types.h"

// Records of any length, each stored as a chain of slots. They are written by RestructureDataFile.

namespace quorvel {

/// Makes the buffer through which sections pass at least this large.
bool ReserveVarRecBuffer(std::uint16_t size);

/// Reads the record that starts at `ref`, as far as it fits; `length` is the number of bytes placed.
/// A damaged chain fails with kBrokenChain.
bool GetVarRec(TFileblock* fileblock, RecordRef ref, ByteSpan buffer, std::size_t& length);

/// Frees every section of the record.
bool DeleteVarRec(TFileblock* fileblock, RecordRef ref);

}  // namespace quorvel
