#pragma once

#include <cstddef>
#include <functional>

#include "engine/types.h"

// A variable-length record is a chain of sections, each one slot of S bytes:
//
//   first         S - 6 bytes of the record,        u16 bytes held, i32 next section or 0
//   continuation  u8 1, S - 7 bytes of the record,  u16 bytes held, i32 next section or 0

namespace quorvel::engine {

inline constexpr std::size_t kMaxVarRecordLength = 65535;
inline constexpr std::size_t kMaxSectionLength = 65520;

using SectionReader = std::function<bool(RecordRef ref, ByteSpan section)>;

/// Gets each section's share of the record, and returns whether it wants the next.
using SectionVisitor = std::function<bool(RecordRef ref, ByteView bytes)>;

/// Follows a chain through `section`, a buffer of one slot. A deleted record ends with its first section.
/// Fails with the reader's error, or with kBrokenChain; never follows a cycle for long.
bool WalkSectionChain(RecordRef first, ByteSpan section, const SectionReader& read, const SectionVisitor& visit);

/// Fills a section with as much of `rest` as fits, and returns what is left for the section at `following`.
ByteView FillSection(ByteSpan section, bool is_first, ByteView rest, RecordRef following);

}  // namespace quorvel::engine
