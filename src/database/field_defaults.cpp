#include "database/field_defaults.h"

#include <algorithm>

#include "database/screen.h"
#include "database/settings.h"

namespace quorvel {
namespace {

constexpr int kCaptionDrop = 2;
constexpr int kFieldGap = 4;

}  // namespace

std::int16_t Pixels(int value) { return static_cast<std::int16_t>(std::clamp(value, INT16_MIN, INT16_MAX)); }

std::int16_t FieldDisplayWidth(FieldType type, std::string_view name, int length) {
  const Screen& screen = Screen::Current();
  switch (type) {
    case FieldType::kString:
      return Pixels(screen.TextWidth("W") * (length + 1));
    case FieldType::kDate:
      return Pixels(screen.TextWidth(ProgramSettings.date_format) + 10);
    case FieldType::kMemo:
      return Pixels(screen.TextWidth("W") * 50);
    case FieldType::kNumber:
      return Pixels(screen.TextWidth("8") * length);
    case FieldType::kCheckBox:
      return Pixels(screen.TextWidth(name) + 20);
    case FieldType::kTime:
      return Pixels(screen.TextWidth(ProgramSettings.time_format) + 12);
    default:
      return 0;
  }
}

std::int16_t FieldDisplayHeight(FieldType type) { return type == FieldType::kMemo ? 60 : 20; }

std::int16_t BrowseColumnWidth(FieldType type, std::int16_t display_width) {
  if (type == FieldType::kMemo) return 100;
  return type >= FieldType::kString && type <= FieldType::kTime ? display_width : std::int16_t{0};
}

TFieldRecord NewFieldRecord(FieldType type, std::string_view name, int length, int top, int left) {
  TFieldRecord field;
  field.field_name = name.substr(0, kMaxFieldNameLength);
  field.type = type;
  field.field_length = static_cast<std::int16_t>(length);
  field.data_offset = kRecordHeaderSize;
  field.data_size = StoredSizeOf(type, length);
  field.field_left = Pixels(left == kDefaultPlace ? 100 : left);
  field.field_top = Pixels(top == kDefaultPlace ? 10 : top);
  field.field_width = FieldDisplayWidth(type, name, length);
  field.field_height = FieldDisplayHeight(type);
  field.show_caption = true;
  field.caption_left = 10;
  field.caption_top = Pixels(field.field_top + kCaptionDrop);
  field.browse_column = -1;
  field.column_width = BrowseColumnWidth(type, field.field_width);
  return field;
}

TFieldRecord NextFieldRecord(std::span<const TFieldRecord> fields) {
  TFieldRecord field = NewFieldRecord(FieldType::kString, "Name", 25);
  if (fields.empty()) return field;
  const TFieldRecord& last = fields.back();
  field.field_top = Pixels(last.field_top + last.field_height + kFieldGap);
  field.field_left = last.field_left;
  field.caption_top = Pixels(field.field_top + kCaptionDrop);
  field.caption_left = last.caption_left;
  return field;
}

TFieldRecord AppendedTo(std::span<const TFieldRecord> fields, TFieldRecord field) {
  field.field_number = static_cast<std::uint8_t>(fields.size() + 1);
  field.data_offset = static_cast<std::uint16_t>(RecordLengthFor(fields));
  field.tab_order = static_cast<std::int16_t>(fields.size());
  field.browse_column = field.field_number;
  return field;
}

void PackFields(std::span<TFieldRecord> fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    fields[i].field_number = static_cast<std::uint8_t>(i + 1);
    fields[i].data_offset = static_cast<std::uint16_t>(RecordLengthFor(fields.first(i)));
  }
}

std::vector<TFieldRecord> WithoutField(std::span<const TFieldRecord> fields, int number) {
  const TFieldRecord& deleted = fields[number - 1];
  std::vector<TFieldRecord> rest(fields.begin(), fields.end());
  rest.erase(rest.begin() + number - 1);
  PackFields(rest);
  for (TFieldRecord& field : rest) {
    if (field.tab_order >= deleted.tab_order) --field.tab_order;
    // A field that had no column leaves no gap.
    if (deleted.browse_column >= 1 && field.browse_column > deleted.browse_column) --field.browse_column;
  }
  return rest;
}

}  // namespace quorvel
