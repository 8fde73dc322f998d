/*
 * Checks how field descriptions turn into bytes, offsets and lookups, from one field's stored form
 * up to a database at the size limits. The byte-level tests compare with literals, so a change to
 * the stored form fails here even when reading and writing still agree with each other. The other
 * tests take a copy of the sample fields or build new ones, then write a layout or database and
 * look at what comes back. A message box must be announced before the call that raises it.
 */
#include <filesystem>

#include "database/database_test.h"
#include "database/field_defaults.h"
#include "database/field_values.h"

namespace quorvel::test {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::StartsWith;
using Index = TLayoutDatabase::Index;

using LayoutTest = PeopleTest;

TEST(FieldRecordTest, EveryMemberHasItsStoredPlace) {
  // Each byte holds its own offset, but for the header, the flags and the name's length.
  TFieldRecord::Stored stored{};
  // Starting at 4 leaves the header bytes zero. Neighbouring bytes differ, so a number read one
  // byte off comes out wrong.
  for (std::uint8_t offset = 4; offset < stored.size(); ++offset) stored[offset] = offset;
  stored[8] = 50;
  stored[82] = stored[101] = 1;
  stored[85] = stored[100] = 0;
  // The 16-bit number at an offset, low byte first: at(70) is 70 + 256 * 71 = 18246. The highest
  // offset used, 98, gives 25442, which still fits a signed 16-bit value.
  const auto at = [](int offset) { return static_cast<std::int16_t>(offset + 256 * (offset + 1)); };

  // The name fills offsets 9 to 58, the 50 bytes that the length at offset 8 announces.
  const TFieldRecord field{.field_name = std::string(stored.begin() + 9, stored.begin() + 59),
                           .type = FieldType{79},
                           .character_case = CharacterCase{65},
                           .field_length = at(70),
                           .decimal_places = at(63),
                           .field_number = 72,
                           .data_offset = static_cast<std::uint16_t>(at(73)),
                           .data_size = at(75),
                           .field_left = at(68),
                           .field_top = at(77),
                           .field_width = at(80),
                           .field_height = at(66),
                           .show_caption = true,
                           .caption_left = at(59),
                           .caption_top = at(61),
                           .tab_order = at(83),
                           .browse_column = at(4),
                           .column_width = at(6),
                           .on_print_layout = true,
                           .print_left = at(94),
                           .print_top = at(96),
                           .print_width = at(98),
                           .print_height = at(92),
                           .print_decimal_places = at(90),
                           .print_show_caption = false,
                           .print_caption_left = at(86),
                           .print_caption_top = at(88)};
  // Both directions are held against the same bytes, so two matching mistakes cannot cancel out.
  EXPECT_EQ(field.Encode(), stored);
  EXPECT_EQ(TFieldRecord::Decode(stored), field);
}

TEST_F(LayoutTest, ARecordIsStoredByteForByte) {
  std::vector<TFieldRecord> fields = SampleFields();
  // A size of 5 keeps the expected bytes short: a length byte and four characters for the name,
  // four characters and a closing zero for the notes.
  fields[0].data_size = fields[2].data_size = 5;
  MakeDatabase("bytes.dat", {{"é", "02-Jan-00", "ab", "-1", "Yes", "00:01:02"}}, fields);
  // The records start after 29 bytes, one record's length: 4 + 5 + 4 + 5 + 6 + 1 + 4. The date is
  // 0x00023AB2 = 146098, the days from 1 January 1600 to 2 January 2000, and the time is 62
  // seconds, 0x3E. The s suffix keeps the zero bytes, which would otherwise end the literals.
  EXPECT_EQ(ReadBytes(DataFolder + "bytes.dat").substr(29), "\0\0\0\0"s + "\x01\x82\0\0\0"s + "\xB2\x3A\x02\0"s +
                                                                "ab\0\0\0"s + "\x81\0\0\0\0\x80"s + "\x01\x3E\0\0\0"s);
}

TEST_F(LayoutTest, NewFieldsGetTheSizesOfTheirType) {
  // Without a screen every character is 8 pixels wide.
  const std::pair<FieldType, std::vector<int>> cases[] = {
      {FieldType::kString, {31, 248, 20, 248}}, {FieldType::kDate, {4, 82, 20, 82}},
      {FieldType::kMemo, {31, 400, 60, 100}},   {FieldType::kNumber, {6, 240, 20, 240}},
      {FieldType::kCheckBox, {1, 52, 20, 52}},  {FieldType::kTime, {4, 76, 20, 76}},
  };
  // The sizes are data bytes, width, height and column width. A number of 30 characters is 30 * 8
  // = 240 pixels wide, a string one character more, 248.
  for (const auto& [type, sizes] : cases) {
    const TFieldRecord field = NewFieldRecord(type, "Name", 30);
    EXPECT_EQ((std::vector<int>{field.data_size, field.field_width, field.field_height, field.column_width}), sizes);
  }
  const TFieldRecord first = NextFieldRecord({});
  EXPECT_THAT((std::array{first.field_top, first.field_left, first.caption_top, first.caption_left}),
              ElementsAre(10, 100, 12, 10));
  // The caption lies 2 below the top of its field, here as in an empty layout.
  const TFieldRecord next = NextFieldRecord(SampleFields());
  EXPECT_THAT((std::array{next.field_top, next.caption_top}), ElementsAre(194, 196));
}

TEST_F(LayoutTest, ATextNeverReachesBeyondItsField) {
  const std::vector<TFieldRecord> fields = SampleFields();
  // Filled with 0xFF, the record claims a string length of 255 and has no zero byte to end the
  // memo, so the reads must stop at the field's own size.
  std::vector<std::uint8_t> record(RecordLengthFor(fields), 0xFF);
  EXPECT_EQ(GetText(record, fields[0]).size(), 20);
  EXPECT_EQ(GetText(record, fields[2]).size(), 200);
  PutText(record, fields[0], std::string(300, 'x'));
  PutText(record, fields[2], std::string(300, 'x'));
  EXPECT_EQ(GetField(record, fields[0]).front(), 20);
  EXPECT_EQ(GetField(record, fields[2]).back(), 0);
  // The fields beside the two overlong texts still hold 0xFF: four such bytes read as the integer
  // -1.
  EXPECT_EQ(GetInteger(record, fields[1]), -1);
  EXPECT_THAT(GetReal(record, fields[3]), ::testing::Each(0xFF));
}

TEST_F(LayoutTest, FindsAndStepsThroughItsFieldsInEachOrder) {
  const auto layout = TLayoutDatabase::Init(File(".dat"), false);
  layout->field(2).browse_column = -1;
  layout->field(1).tab_order = 9;
  ASSERT_TRUE(layout->WriteAllFields(true));

  // A successful search makes the field it found the current one, which is why the name is read
  // from there.
  const auto name = [&](bool found) { return found ? layout->current().field_name : "none"; };
  EXPECT_EQ(name(layout->FindByColumn(-1)), "Born");
  EXPECT_EQ(name(layout->FindByName("sAlArY")), "Salary");
  EXPECT_EQ(name(layout->FindByNumber(7)), "none");
  EXPECT_EQ(name(layout->FindByTabOrder(5)), "Start");
  // Next goes on from Start, found just above with tab order 5. Name follows with 9, and the step
  // after it wraps round to Born.
  EXPECT_EQ(name(layout->Next(Index::kTabOrder)), "Name");
  EXPECT_EQ(name(layout->Next(Index::kTabOrder)), "Born");
  EXPECT_EQ(layout->FieldsByColumn().at(1).field_name, "Notes");

  // Names are matched without regard to case, so BORN collides with Born.
  layout->current() = AppendedTo(layout->fields(), NewFieldRecord(FieldType::kDate, "BORN", 9));
  boxes_.ExpectError(StartsWith("Error # 10230, "));
  EXPECT_FALSE(layout->AddField());
}

TEST_F(LayoutTest, ALayoutBeyondTheLimitsIsRefusedBeforeAnyFileIsTouched) {
  const auto fields_of = [](int count, FieldType type, int length) {
    std::vector<TFieldRecord> fields;
    for (int i = 0; i < count; ++i) fields.push_back(NewFieldRecord(type, std::to_string(i), length));
    return fields;
  };
  const Files before = FilesIn(DataFolder);
  boxes_.ExpectError(StartsWith("Error # 10050, "));
  // 101 date fields need few bytes, so it is their number that is refused.
  EXPECT_FALSE(TLayoutDatabase::WriteNew(File(".dat"), fields_of(101, FieldType::kDate, 9)));
  boxes_.ExpectError(StartsWith("Error # 10020, "));
  // Each memo takes one byte more than its length: 4 + 4 * 16383 = 65536, one byte over the limit.
  EXPECT_FALSE(TLayoutDatabase::WriteNew(File(".dat"), fields_of(4, FieldType::kMemo, 16382)));
  EXPECT_EQ(FilesIn(DataFolder), before);

  // The most there can be: 100 fields in 65,535 bytes, the last of them at an offset above 32,767.
  std::vector<TFieldRecord> fields = fields_of(100, FieldType::kMemo, 654);
  // 4 + 99 * 655 + 686 = 65535. The last field starts at 4 + 99 * 655 = 64849, which a signed
  // 16-bit offset could not hold.
  fields.back() = NewFieldRecord(FieldType::kMemo, "last", 685);
  ASSERT_EQ(RecordLengthFor(fields), 65535);
  Row row(100, "text");
  row.back() = std::string(685, 'z');
  MakeDatabase("wide.dat", {row}, fields);
  // Without its index the database must be rebuilt from the data file, so the widest record is
  // also read on that path.
  std::filesystem::remove(DataFolder + "wide.ix");
  boxes_.ExpectQuestion(BoxType::kError, kRebuildQuestion, Answer::kYes);
  EXPECT_EQ(OpenAndRead(DataFolder + "wide.dat").value().back(), row);
}

}  // namespace
}  // namespace quorvel::test
