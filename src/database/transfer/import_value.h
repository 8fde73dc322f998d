#pragma once

#include <string_view>

#include "database/field_record.h"

namespace quorvel {

/// Stores a UTF-8 value of an imported line in a field of the record. Text is cut to fit.
///
/// False when a stand-in was stored: "?" for a character that the code page lacks, today for a date that cannot be
/// read, now for a time, 0 for a number.
bool PutImportedValue(ByteSpan record, const TFieldRecord& field, std::string_view value);

}  // namespace quorvel
