#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "database/field_record.h"

// Sizes and places for new fields. Texts are measured by the Screen.

namespace quorvel {

/// For a top or a left: take the default.
inline constexpr int kDefaultPlace = -1;

/// The nearest place or size that a field record can hold.
std::int16_t Pixels(int value);

std::int16_t FieldDisplayWidth(FieldType type, std::string_view name, int length);
std::int16_t FieldDisplayHeight(FieldType type);
std::int16_t BrowseColumnWidth(FieldType type, std::int16_t display_width);

/// A field that belongs to no layout yet.
TFieldRecord NewFieldRecord(FieldType type, std::string_view name, int length, int top = kDefaultPlace,
                            int left = kDefaultPlace);

/// What Add Field offers: a string "Name" of 25 characters, under the last of these fields.
TFieldRecord NextFieldRecord(std::span<const TFieldRecord> fields);

/// The field as it stands behind these: last in the record, in tab order and among the browse columns.
TFieldRecord AppendedTo(std::span<const TFieldRecord> fields, TFieldRecord field);

/// Numbers the fields from 1 and lays their bytes end to end.
void PackFields(std::span<TFieldRecord> fields);

/// The other fields, with the gap closed in the record, in the tab order and among the browse columns.
std::vector<TFieldRecord> WithoutField(std::span<const TFieldRecord> fields, int number);

}  // namespace quorvel
