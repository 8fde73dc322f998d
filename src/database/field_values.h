#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "database/field_record.h"
#include "platform/text/real48.h"

// A field's value in a record buffer. The field must be of the record's layout and of the type that a function names.
// Nothing here calls the engine.

namespace quorvel {

/// The field's bytes as they are.
ByteView GetField(ByteView record, const TFieldRecord& field);

/// Takes what fits of `bytes` and zeroes the rest of the field.
void PutField(ByteSpan record, const TFieldRecord& field, ByteView bytes);

/// The most characters that a string or a memo can hold.
std::size_t TextCapacity(const TFieldRecord& field);

/// The stored text of a string or a memo; it points into the record.
std::string_view GetText(ByteView record, const TFieldRecord& field);

/// Cuts the text to fit, and zeroes the rest of the field so that a search never finds what was there before.
void PutText(ByteSpan record, const TFieldRecord& field, std::string_view stored);

/// A date's day number or a time's seconds.
std::int32_t GetInteger(ByteView record, const TFieldRecord& field);
void PutInteger(ByteSpan record, const TFieldRecord& field, std::int32_t value);

text::Real48 GetReal(ByteView record, const TFieldRecord& field);
double GetNumber(ByteView record, const TFieldRecord& field);

/// False, storing nothing, for a number beyond the range of a Real48.
bool PutNumber(ByteSpan record, const TFieldRecord& field, double value);

bool GetChecked(ByteView record, const TFieldRecord& field);
void PutChecked(ByteSpan record, const TFieldRecord& field, bool checked);

/// Any value as stored text: dates and times in the formats of the settings, a number with its decimal places, a check
/// box as "Yes" or "No".
std::string FieldAsText(ByteView record, const TFieldRecord& field);

/// Compares values, not the bytes behind the end of a text.
bool FieldValuesEqual(ByteView a, ByteView b, const TFieldRecord& field);

/// The field's index, and a record's key in it. Texts sort by their first 30 characters in upper case.
KeyDescription FieldKeyDescription(const TFieldRecord& field);
IndexKey FieldKey(ByteView record, const TFieldRecord& field);

}  // namespace quorvel
