#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/key.h"
#include "engine/types.h"

namespace quorvel {

/// Every field has an index, and the engine holds no more than this many.
inline constexpr int kMaxFields = kMaxKeyCount;
inline constexpr int kMaxRecordLength = 65535;
inline constexpr int kMaxFieldNameLength = 50;
inline constexpr int kMaxStringLength = 255;
inline constexpr int kMaxMemoLength = 16384;

/// A field of any other type has no value, and is passed over.
enum class FieldType : std::uint8_t {
  kNone = 0,
  kString = 1,
  kDate = 2,
  kMemo = 3,
  kNumber = 4,
  kCheckBox = 5,
  kTime = 6
};

enum class CharacterCase : std::uint8_t { kAsTyped = 0, kUpper = 1, kLower = 2 };

/// What a database knows about one field. Places and sizes are pixels. docs/file-formats.md has the stored form.
struct TFieldRecord {
  static constexpr std::size_t kStoredSize = 102;
  using Stored = std::array<std::uint8_t, kStoredSize>;

  static TFieldRecord Decode(ByteView stored);
  Stored Encode() const;

  bool HoldsText() const { return type == FieldType::kString || type == FieldType::kMemo; }

  friend bool operator==(const TFieldRecord&, const TFieldRecord&) = default;

  std::string field_name;  ///< Stored text.
  FieldType type = FieldType::kNone;
  CharacterCase character_case = CharacterCase::kAsTyped;
  std::int16_t field_length = 0;  ///< In characters.
  std::int16_t decimal_places = 0;

  std::uint8_t field_number = 0;  ///< From 1: its place in the record, and the number of its index.
  std::uint16_t data_offset = 0;
  std::int16_t data_size = 0;

  std::int16_t field_left = 0;
  std::int16_t field_top = 0;
  std::int16_t field_width = 0;
  std::int16_t field_height = 0;
  bool show_caption = false;
  std::int16_t caption_left = 0;
  std::int16_t caption_top = 0;
  std::int16_t tab_order = 0;  ///< From 0.

  std::int16_t browse_column = 0;  ///< From 1; -1 for none.
  std::int16_t column_width = 0;

  bool on_print_layout = false;
  std::int16_t print_left = 0;
  std::int16_t print_top = 0;
  std::int16_t print_width = 0;
  std::int16_t print_height = 0;
  std::int16_t print_decimal_places = 0;
  bool print_show_caption = false;
  std::int16_t print_caption_left = 0;
  std::int16_t print_caption_top = 0;
};

/// The bytes that a field of this type and length takes in a record.
std::int16_t StoredSizeOf(FieldType type, int length);

/// The engine's header and the fields' bytes.
std::int32_t RecordLengthFor(std::span<const TFieldRecord> fields);

/// Two fields of a database may not agree in this: the first 30 characters of their names, in upper case.
IndexKey FieldNameKey(std::string_view name);
bool FieldNameExists(std::span<const TFieldRecord> fields, std::string_view name);

}  // namespace quorvel
