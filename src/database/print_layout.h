#pragma once

#include "database/field_record.h"

// A field has two places: one on the screen and one on the custom print layout.

namespace quorvel {

/// The field, put on the custom print layout where it stands on the screen.
TFieldRecord AddedToPrintLayout(TFieldRecord field);

/// The field with its two places, and those of its caption, exchanged: whatever deals with the place on the screen then
/// serves the print layout. Swapping again undoes it.
TFieldRecord WithPlacesSwapped(TFieldRecord field);

}  // namespace quorvel
