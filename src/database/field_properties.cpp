#include "database/field_properties.h"

#include "database/field_defaults.h"
#include "database/settings.h"
#include "shared/messages.h"
#include "shared/string_helpers.h"

namespace quorvel {
namespace {

constexpr int kDefaultMemoLength = 1024;
constexpr int kMaxNumberLength = 15;
constexpr int kMaxDecimalPlaces = 9;
constexpr int kMaxPixels = INT16_MAX;

int StartingLength(FieldType type, int present_length) {
  switch (type) {
    case FieldType::kDate:
      return static_cast<int>(ProgramSettings.date_format.size());
    case FieldType::kTime:
      return static_cast<int>(ProgramSettings.time_format.size());
    case FieldType::kMemo:
      return kDefaultMemoLength;
    case FieldType::kNumber:
      return kMaxNumberLength;
    case FieldType::kCheckBox:
      return 0;
    default:
      return present_length;
  }
}

bool Refuse(const std::string& text) {
  ShowMessageBox("Error", text);
  return false;
}

bool CheckRange(const std::string& property, int value, int least, int most, const std::string& applies_to = {}) {
  if (value >= least && value <= most) return true;
  return Refuse(property + " out of range.  (Must be between " + std::to_string(least) + " and " +
                std::to_string(most) + applies_to + ".)");
}

bool CheckLength(const FieldProperties& typed, bool changed) {
  const auto check = [&](int most, const std::string& type_name) {
    return CheckRange("Field Length", typed.length, 1, most, " for " + type_name + " fields");
  };
  if (typed.type == FieldType::kString) return check(kMaxStringLength, "string");
  if (typed.type == FieldType::kMemo) return check(kMaxMemoLength, "memo");
  // A number's length only serves its width, and stored ones may be longer than what can be typed.
  return typed.type != FieldType::kNumber || !changed || check(kMaxNumberLength, "number");
}

bool Check(const FieldProperties& typed, bool length_changed) {
  if (typed.name.empty()) return Refuse("The Field Name cannot be blank!");
  return CheckLength(typed, length_changed) &&
         (typed.type != FieldType::kNumber ||
          CheckRange("Decimal Places", typed.decimal_places, 0, kMaxDecimalPlaces)) &&
         CheckRange("Column Width", typed.column_width, 0, kMaxPixels) && CheckPlace(typed);
}

void Assign(TFieldRecord& field, const FieldProperties& checked) {
  field.field_name = LeftStr(checked.name, kMaxFieldNameLength);
  field.type = checked.type;
  field.character_case = checked.character_case;
  field.field_length = static_cast<std::int16_t>(checked.length);
  field.decimal_places = static_cast<std::int16_t>(checked.decimal_places);
  field.column_width = static_cast<std::int16_t>(checked.column_width);
  AssignPlace(field, checked);
  field.data_size = StoredSizeOf(checked.type, checked.length);
}

}  // namespace

FieldProperties FieldProperties::Of(const TFieldRecord& field) {
  return {.name = field.field_name,
          .type = field.type,
          .character_case = field.character_case,
          // What a text can hold is what its stored size says: any other length would resize the field unasked.
          .length = field.HoldsText() ? field.data_size - 1 : field.field_length,
          .decimal_places = field.decimal_places,
          .column_width = field.column_width,
          .top = field.field_top,
          .left = field.field_left,
          .height = field.field_height,
          .width = field.field_width,
          .show_caption = field.show_caption,
          .caption_top = field.caption_top,
          .caption_left = field.caption_left};
}

FieldProperties WithType(FieldProperties properties, FieldType type) {
  properties.type = type;
  properties.height = FieldDisplayHeight(type);
  properties.length = StartingLength(type, properties.length);
  if (type != FieldType::kCheckBox) properties.decimal_places = 0;
  return properties;
}

bool CheckPlace(const FieldProperties& properties) {
  // Dragging and the spinner can leave a place negative.
  const auto place = [](const std::string& name, int value) { return CheckRange(name, value, INT16_MIN, kMaxPixels); };
  const auto size = [](const std::string& name, int value) { return CheckRange(name, value, 1, kMaxPixels); };
  return place("Field Top", properties.top) && place("Field Left", properties.left) &&
         size("Field Height", properties.height) && size("Field Width", properties.width) &&
         place("Caption Top", properties.caption_top) && place("Caption Left", properties.caption_left);
}

void AssignPlace(TFieldRecord& field, const FieldProperties& properties) {
  field.field_top = Pixels(properties.top);
  field.field_left = Pixels(properties.left);
  field.field_height = Pixels(properties.height);
  field.field_width = Pixels(properties.width);
  field.show_caption = properties.show_caption;
  field.caption_top = Pixels(properties.caption_top);
  field.caption_left = Pixels(properties.caption_left);
}

std::optional<TFieldRecord> ApplyProperties(TFieldRecord field, const FieldProperties& properties) {
  const bool length_changed = properties.length != FieldProperties::Of(field).length;
  if (!Check(properties, length_changed)) return std::nullopt;
  Assign(field, properties);

  if (length_changed && field.type != FieldType::kCheckBox &&
      !AnsweredNo("Warning",
                  "The field length has been changed.  Do you want Quorvel to recalculate the field width?")) {
    field.field_width = FieldDisplayWidth(field.type, field.field_name, field.field_length);
    field.column_width = BrowseColumnWidth(field.type, field.field_width);
  }
  return field;
}

}  // namespace quorvel
