#pragma once

#include <cstdint>

#include "database/browse/row_source.h"

// Rows and the thumb of a scroll bar that runs from 0 to `scale`, which is at most 10,000. Both directions are
// estimates over the whole index, whatever the limits and the filter, and take no longer with more records.

namespace quorvel {

/// The first row is at 0 and the last at `scale`.
RowResult KeyPosition(TFileblockRowModel& source, int& position, int scale, const RowPlace& place);

/// The row whose KeyPosition is nearest.
RowResult PositionAtThumb(TFileblockRowModel& source, int position, int scale, RowPlace& place);

}  // namespace quorvel
