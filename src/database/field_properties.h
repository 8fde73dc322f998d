#pragma once

#include <optional>
#include <string>

#include "database/field_record.h"

// The rules for what the user may enter as the properties of a field.

namespace quorvel {

/// As they were typed, and so perhaps beyond what a field record can hold.
struct FieldProperties {
  static FieldProperties Of(const TFieldRecord& field);

  std::string name;  ///< Stored text.
  FieldType type = FieldType::kString;
  CharacterCase character_case = CharacterCase::kAsTyped;
  int length = 0;
  int decimal_places = 0;
  int column_width = 0;
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;
  bool show_caption = true;
  int caption_top = 0;
  int caption_left = 0;
};

/// The properties with another type, and with the height, length and decimal places that this type starts from.
FieldProperties WithType(FieldProperties properties, FieldType type);

/// Of the place and size of a field and its caption: false, and a message, when a figure is out of range.
bool CheckPlace(const FieldProperties& properties);
void AssignPlace(TFieldRecord& field, const FieldProperties& properties);

/// The field with these properties; nothing, and a message, when one of them is out of range. When the length has
/// changed the user is asked whether the widths are to follow it.
std::optional<TFieldRecord> ApplyProperties(TFieldRecord field, const FieldProperties& properties);

}  // namespace quorvel
