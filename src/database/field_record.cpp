#include "database/field_record.h"

#include <algorithm>
#include <type_traits>

#include "platform/text/letter_case.h"
#include "platform/text/real48.h"

namespace quorvel {
namespace {

constexpr std::size_t kNameOffset = 8;

/// The stored form: calls `visit` with the offset of each member but the name. Bytes 0 to 3 and byte 85 are 0.
template <typename Record, typename Visit>
void ForEachMember(Record& field, const Visit& visit) {
  visit(4, field.browse_column);
  visit(6, field.column_width);
  visit(59, field.caption_left);
  visit(61, field.caption_top);
  visit(63, field.decimal_places);
  visit(65, field.character_case);
  visit(66, field.field_height);
  visit(68, field.field_left);
  visit(70, field.field_length);
  visit(72, field.field_number);
  visit(73, field.data_offset);
  visit(75, field.data_size);
  visit(77, field.field_top);
  visit(79, field.type);
  visit(80, field.field_width);
  visit(82, field.show_caption);
  visit(83, field.tab_order);
  visit(86, field.print_caption_left);
  visit(88, field.print_caption_top);
  visit(90, field.print_decimal_places);
  visit(92, field.print_height);
  visit(94, field.print_left);
  visit(96, field.print_top);
  visit(98, field.print_width);
  visit(100, field.print_show_caption);
  visit(101, field.on_print_layout);
}

template <typename Member>
using StoredAs = std::conditional_t<sizeof(Member) == 1, std::uint8_t, std::uint16_t>;

}  // namespace

TFieldRecord TFieldRecord::Decode(ByteView stored) {
  TFieldRecord field;
  ForEachMember(field, [&]<typename Member>(std::size_t offset, Member& member) {
    member = static_cast<Member>(LoadLittleEndian<StoredAs<Member>>(stored, offset));
  });
  field.field_name = AsText(stored.subspan(kNameOffset + 1, kMaxFieldNameLength)).substr(0, stored[kNameOffset]);
  return field;
}

TFieldRecord::Stored TFieldRecord::Encode() const {
  Stored stored{};
  ForEachMember(*this, [&]<typename Member>(std::size_t offset, Member member) {
    StoreLittleEndian<StoredAs<Member>>(stored, offset, static_cast<StoredAs<Member>>(member));
  });
  const std::string_view name = std::string_view(field_name).substr(0, kMaxFieldNameLength);
  stored[kNameOffset] = static_cast<std::uint8_t>(name.size());
  std::ranges::copy(name, stored.begin() + kNameOffset + 1);
  return stored;
}

std::int16_t StoredSizeOf(FieldType type, int length) {
  switch (type) {
    case FieldType::kString:
    case FieldType::kMemo:
      return static_cast<std::int16_t>(length + 1);
    case FieldType::kDate:
    case FieldType::kTime:
      return sizeof(std::int32_t);
    case FieldType::kNumber:
      return sizeof(text::Real48);
    case FieldType::kCheckBox:
      return 1;
    default:
      return 0;
  }
}

std::int32_t RecordLengthFor(std::span<const TFieldRecord> fields) {
  std::int32_t length = kRecordHeaderSize;
  for (const TFieldRecord& field : fields) length += field.data_size;
  return length;
}

IndexKey FieldNameKey(std::string_view name) { return text::UpperCase(name); }

bool FieldNameExists(std::span<const TFieldRecord> fields, std::string_view name) {
  const IndexKey key = FieldNameKey(name);
  return std::ranges::any_of(fields, [&](const TFieldRecord& field) { return FieldNameKey(field.field_name) == key; });
}

}  // namespace quorvel
