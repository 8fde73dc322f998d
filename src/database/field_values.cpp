/*
 * Reads and writes the value of one field inside a record's bytes, at the offset and size that its
 * TFieldRecord gives. The typed getters and setters work on those bytes in place. FieldAsText,
 * FieldValuesEqual and FieldKey sit on top of them and choose a getter by the field's type.
 * Nothing is remembered between calls, so a field that doesn't belong to the record's layout reads
 * or overwrites its neighbours.
 */
#include "database/field_values.h"

#include <algorithm>

#include "database/settings.h"
#include "platform/text/code_page.h"
#include "platform/text/letter_case.h"
#include "platform/text/pictures.h"
#include "shared/string_helpers.h"

namespace quorvel {
namespace {

ByteSpan BytesOf(ByteSpan record, const TFieldRecord& field) {
  return record.subspan(field.data_offset, static_cast<std::size_t>(field.data_size));
}

void CopyAndZeroRest(ByteView bytes, ByteSpan place) {
  // `out` is the place just behind the last byte copied, so 3 bytes put into a place of 5 leave
  // two zeros. Bytes that don't fit are dropped.
  const auto end = std::ranges::copy(bytes.first(std::min(bytes.size(), place.size())), place.begin()).out;
  std::fill(end, place.end(), 0);
}

IndexKey UpperCaseKey(std::string_view stored) {
  std::array<char, kMaxKeyLength> key{};
  stored = stored.substr(0, key.size());
  std::ranges::transform(stored, key.begin(), [](char c) { return text::UpperCase(c); });
  // A short text gives a key of its own length, not one padded with zeros to kMaxKeyLength.
  return std::string_view(key.data(), stored.size());
}

}  // namespace

ByteView GetField(ByteView record, const TFieldRecord& field) {
  return record.subspan(field.data_offset, static_cast<std::size_t>(field.data_size));
}

void PutField(ByteSpan record, const TFieldRecord& field, ByteView bytes) {
  CopyAndZeroRest(bytes, BytesOf(record, field));
}

std::size_t TextCapacity(const TFieldRecord& field) {
  // One byte is not for characters: the length in front of a string, or the zero behind a memo. A
  // string field of 21 bytes holds 20 characters. The size must be at least 1, or a room of -1
  // would turn into a huge unsigned number.
  const int room = field.data_size - 1;
  return static_cast<std::size_t>(field.type == FieldType::kString ? std::min(room, kMaxStringLength) : room);
}

std::string_view GetText(ByteView record, const TFieldRecord& field) {
  const ByteView bytes = GetField(record, field);
  // The first byte is the length. substr stops at the field's end, so a length of 200 in a field
  // of 11 bytes gives 10 characters.
  if (field.type == FieldType::kString) return AsText(bytes).substr(1, bytes.front());
  const std::string_view memo = AsText(bytes).substr(0, TextCapacity(field));
  return memo.substr(0, memo.find('\0'));
}

void PutText(ByteSpan record, const TFieldRecord& field, std::string_view stored) {
  stored = stored.substr(0, TextCapacity(field));
  const ByteSpan bytes = BytesOf(record, field);
  if (field.type == FieldType::kString) {
    bytes.front() = static_cast<std::uint8_t>(stored.size());
    CopyAndZeroRest(AsBytes(stored), bytes.subspan(1));
  } else {
    // GetText ends a memo at its first zero, so whatever follows a zero in the new text is not
    // stored.
    CopyAndZeroRest(AsBytes(stored.substr(0, stored.find('\0'))), bytes);
  }
}

std::int32_t GetInteger(ByteView record, const TFieldRecord& field) {
  return LoadLittleEndian<std::int32_t>(record, field.data_offset);
}

void PutInteger(ByteSpan record, const TFieldRecord& field, std::int32_t value) {
  StoreLittleEndian<std::int32_t>(record, field.data_offset, value);
}

text::Real48 GetReal(ByteView record, const TFieldRecord& field) {
  text::Real48 real{};
  CopyAndZeroRest(GetField(record, field), real);
  return real;
}

double GetNumber(ByteView record, const TFieldRecord& field) { return text::FromReal48(GetReal(record, field)); }

bool PutNumber(ByteSpan record, const TFieldRecord& field, double value) {
  const std::optional<text::Real48> real = text::ToReal48(value);
  if (real) PutField(record, field, *real);
  return real.has_value();
}

bool GetChecked(ByteView record, const TFieldRecord& field) { return record[field.data_offset] != 0; }

void PutChecked(ByteSpan record, const TFieldRecord& field, bool checked) {
  record[field.data_offset] = checked ? 1 : 0;
}

std::string FieldAsText(ByteView record, const TFieldRecord& field) {
  switch (field.type) {
    case FieldType::kString:
    case FieldType::kMemo:
      return std::string(GetText(record, field));
    case FieldType::kDate:
      return text::FromUtf8(text::FormatDate(GetInteger(record, field), ProgramSettings.date_format)).text;
    case FieldType::kTime:
      return text::FromUtf8(text::FormatTime(GetInteger(record, field), ProgramSettings.time_format)).text;
    case FieldType::kNumber:
      return RealToText(GetNumber(record, field), field.decimal_places);
    case FieldType::kCheckBox:
      return GetChecked(record, field) ? "Yes" : "No";
    default:
      return {};
  }
}

bool FieldValuesEqual(ByteView a, ByteView b, const TFieldRecord& field) {
  if (field.HoldsText()) return GetText(a, field) == GetText(b, field);
  // Compared as doubles, so two byte patterns that decode to the same number are equal.
  if (field.type == FieldType::kNumber) return GetNumber(a, field) == GetNumber(b, field);
  return std::ranges::equal(GetField(a, field), GetField(b, field));
}

KeyDescription FieldKeyDescription(const TFieldRecord& field) {
  // Texts lose the byte that holds no character: a string field of 21 bytes gets keys of up to 20,
  // unless kMaxKeyLength is less. A text field of 1 byte comes to 0, which the clamp raises to 1.
  const int length = field.HoldsText() ? field.data_size - 1 : field.data_size;
  // A field without bytes still has its index, full of empty keys.
  return {.max_length = std::clamp(length, 1, kMaxKeyLength), .duplicates = true};
}

IndexKey FieldKey(ByteView record, const TFieldRecord& field) {
  switch (field.type) {
    case FieldType::kString:
    case FieldType::kMemo:
      return UpperCaseKey(GetText(record, field));
    case FieldType::kDate:
    case FieldType::kTime:
      return LongToKey(GetInteger(record, field));
    case FieldType::kNumber:
      return RealToKey(GetReal(record, field));
    case FieldType::kCheckBox:
      return ByteToKey(record[field.data_offset]);
    default:
      return {};
  }
}

}  // namespace quorvel
