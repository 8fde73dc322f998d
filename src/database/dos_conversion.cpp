// docs/file-formats.md describes the two files.

#include "database/dos_conversion.h"

#include <optional>
#include <utility>
#include <vector>

#include "database/field_defaults.h"
#include "database/file_set.h"
#include "database/layout_database.h"
#include "database/screen.h"
#include "platform/host/whole_file.h"
#include "platform/text/code_page.h"
#include "platform/text/lines.h"
#include "platform/text/numbers.h"
#include "platform/text/trim.h"
#include "shared/files.h"
#include "shared/messages.h"
#include "shared/string_helpers.h"

namespace quorvel {
namespace {

using Lines = std::vector<std::string>;

// 4,194,304 bytes. The entry count of a header has 16 bits, so the largest one needs 6 + 65,535 *
// 21 = 1,376,241 bytes and fits.
constexpr std::uint64_t kMaxFileSize = 4 << 20;

// A type outside 1 to 6 gives kNone, and the field is not dropped. Its place among the types is
// what finds its section in the .inf file, so a gap would shift all later fields.
FieldType TypeOfDosField(std::uint8_t dos_type) {
  if (dos_type == 1) return FieldType::kString;
  if (dos_type >= 2 && dos_type <= 5) return FieldType::kNumber;
  return dos_type == 6 ? FieldType::kMemo : FieldType::kNone;
}

// Lets a reader show its message and return empty-handed in one statement, whatever its optional
// holds.
std::nullopt_t Report(const std::string& text) {
  ShowMessageBox(" Error! ", text);
  return std::nullopt;
}

/// The types of the fields, but no more than it takes to know that there are too many.
std::optional<std::vector<FieldType>> ReadDosHeaderFile(const std::string& path) {
  constexpr std::size_t kEntryCountAt = 2;
  constexpr std::size_t kHeaderSize = 6;
  constexpr std::size_t kEntrySize = 21;
  constexpr std::size_t kTypeAt = 16;

  const host::Result<std::string> file = host::ReadWholeFile(path, kMaxFileSize);
  if (!file) return Report("Could not open header file!");
  const ByteView bytes = AsBytes(*file);
  // A file too short for the header counts as having no entries, so nothing is read past its end.
  // The next check then refuses it.
  const std::size_t entries = bytes.size() < kHeaderSize ? 0 : LoadLittleEndian<std::uint16_t>(bytes, kEntryCountAt);
  if (bytes.size() < kHeaderSize + entries * kEntrySize) return Report("The header file " + path + " is incomplete!");

  std::vector<FieldType> types;
  // Entry 0 is passed over: a count of 3 needs 6 + 3 * 21 = 69 bytes and gives two fields. The
  // type of entry 1 is at byte 6 + 21 + 16 = 43.
  for (std::size_t entry = 1; entry < entries && types.size() <= kMaxFields; ++entry) {
    types.push_back(TypeOfDosField(bytes[kHeaderSize + entry * kEntrySize + kTypeAt]));
  }
  return types;
}

/// As stored text, trimmed.
std::optional<Lines> ReadDosInfoFile(const std::string& path) {
  if (IsMissing(path)) return Report("The file " + path + " could not be found!");
  const host::Result<std::string> file = host::ReadWholeFile(path, kMaxFileSize);
  if (!file) return Report("The file " + path + " could not be read.  " + std::string(host::ErrorText(file.error())));
  Lines lines = text::SplitIncomingLines(*file);
  for (std::string& line : lines) line = text::FromUtf8(text::Trim(line)).text;
  return lines;
}

/// Rows and columns of the text screen become pixels.
void ApplyDosKey(std::string_view line, TFieldRecord& field) {
  const int column = Screen::Current().TextWidth("M");
  // The 10 pixels are added to the height of the text. With a text height of 16 a row is 26
  // pixels, so "FRow=3" puts the field at 78.
  const int row = Screen::Current().TextHeight() + 10;
  const struct {
    std::string_view key;
    std::int16_t& member;
    int unit;
  } keys[] = {
      {"DecimalPlaces=", field.decimal_places, 1},
      {"DisplayLen=", field.field_width, column},
      {"FCol=", field.field_left, column},
      {"FLength=", field.field_length, 1},
      {"FRow=", field.field_top, row},
      {"PCol=", field.caption_left, column},
      {"PRow=", field.caption_top, row},
  };
  // Each member refers into `field`, so a key that is found sets it directly. A member whose key
  // does not occur keeps its value.
  for (const auto& [key, member, unit] : keys) {
    std::int16_t value = 0;
    if (ReadKeyInteger(key, line, value)) member = static_cast<std::int16_t>(value * unit);
  }
  ReadKeyString("FPrompt=", line, true, field.field_name);
}

TFieldRecord ReadDosFieldInfo(const Lines& lines, std::size_t section) {
  TFieldRecord field;
  // Sections count from 0, so -1 matches none, and lines before the first "CurrentField=" are
  // ignored.
  std::int16_t current = -1;
  for (const std::string& line : lines) {
    // A "CurrentField=" line only changes the section and is then skipped. std::cmp_not_equal
    // keeps the -1 from turning into a huge unsigned number.
    if (ReadKeyInteger("CurrentField=", line, current) || std::cmp_not_equal(current, section)) continue;
    // Reached only inside the wanted section, which this key ends.
    if (line.starts_with("TabOrder=")) break;
    ApplyDosKey(line, field);
  }
  field.field_name = LeftStr(field.field_name, kMaxFieldNameLength);
  return field;
}

/// "Item" gives "Item1" and "Item9" gives "Item10". Behind a single letter the digits are part of the name: "A121".
std::string NextName(const std::string& name) {
  // For "Item9" the stem is 4 characters long. A name made of digits alone has stem 0, because
  // npos + 1 wraps around, so "121" gives "122".
  const std::size_t stem = name.find_last_not_of("0123456789") + 1;
  const std::optional<std::int32_t> number = stem == 1 ? std::nullopt : text::ParseInteger(name.substr(stem));
  // The sum is made in 64 bits, so 2147483647 becomes 2147483648 without overflow.
  return number ? name.substr(0, stem) + std::to_string(std::int64_t{*number} + 1) : name + "1";
}

std::string FreeName(std::string name, std::span<const TFieldRecord> fields) {
  for (int attempt = 1; FieldNameExists(fields, name); ++attempt) {
    name = NextName(name);
    if (name.size() <= kMaxKeyLength) continue;
    // What lies behind the length of a key tells no two names apart.
    const std::string number = std::to_string(attempt);
    // The number of the attempt replaces the end of the name, which is then exactly kMaxKeyLength
    // long. Attempt 12 overwrites the last two places, and since the number grows, the loop does
    // not keep testing one name.
    name.replace(kMaxKeyLength - number.size(), std::string::npos, number);
  }
  return name;
}

std::vector<TFieldRecord> BuildDosLayout(const std::vector<FieldType>& types, const Lines& lines) {
  std::vector<TFieldRecord> fields;
  int unnamed = 0;
  for (const FieldType type : types) {
    // One field is appended for each type, so the count so far is also the number of the section
    // to read.
    TFieldRecord field = ReadDosFieldInfo(lines, fields.size());
    field.type = type;
    field.field_height = FieldDisplayHeight(type);
    // Needs the length that ReadDosFieldInfo has just filled in.
    field.data_size = StoredSizeOf(type, field.field_length);
    field.column_width = field.field_width;
    // Decided before a missing name is made up, so that "NoName1" and the like are not shown as
    // captions.
    field.show_caption = !field.field_name.empty();
    field.field_name = FreeName(field.show_caption ? field.field_name : "NoName" + std::to_string(++unnamed), fields);
    fields.push_back(AppendedTo(fields, field));
  }
  return fields;
}

}  // namespace

// The .inf file alone marks such a database, so a conversion is over once EraseDosFiles has
// removed it.
bool IsDosDatabase(std::string_view name) { return IsFile(FileOfDatabase(name, ".inf")); }

bool ConvertDosLayout(std::string_view name) {
  const std::optional<std::vector<FieldType>> types = ReadDosHeaderFile(FileOfDatabase(name, ".dbh"));
  if (!types) return false;
  const std::optional<Lines> lines = ReadDosInfoFile(FileOfDatabase(name, ".inf"));
  // Nothing is written until both files have been read, so a failure up to that point leaves the
  // layout as it was.
  return lines && TLayoutDatabase::WriteNew(name, BuildDosLayout(*types, *lines));
}

void EraseDosFiles(std::string_view name) {
  // While the first is there the next open converts again, and needs the second for that.
  if (EraseFile(FileOfDatabase(name, ".inf"))) EraseFile(FileOfDatabase(name, ".dbh"));
}

}  // namespace quorvel
