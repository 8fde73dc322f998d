/*
 * Writes the header, info and data files of a small DOS database by hand and checks what becomes
 * of them when they are converted. Most tests go through a normal open, with the answers to its
 * questions scripted beforehand; the naming test calls the layout conversion directly. Successful
 * conversions are compared as rows and screen positions, refused ones by their message and by the
 * DOS files still being there.
 */
#include "database/dos_conversion.h"

#include "database/database_test.h"
#include "shared/files.h"

namespace quorvel::test {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The type is the raw byte for the header; the lines are info settings joined by \r\n, without a
// final line break.
struct DosField {
  char type;
  std::string lines;
};

class DosConversionTest : public ::testing::Test {
 protected:
  static std::string File(std::string_view extension) { return DataFolder + "CARDS" + std::string(extension); }

  // The header is 27 bytes plus 21 for each field, and its count byte is one more than the number
  // of fields. Every field also gets a TabOrder and a second FRow after its own lines, which must
  // not override the values the tests expect.
  static void Describe(const std::vector<DosField>& fields) {
    std::string header = "??"s + static_cast<char>(fields.size() + 1) + '\0' + "??" + std::string(21, '?');
    std::string info = "DatabaseDescription=FPrompt=Cards\r\n";
    for (std::size_t i = 0; i < fields.size(); ++i) {
      header += std::string(16, '?') + fields[i].type + "????";
      info += "CurrentField=" + std::to_string(i) + "\r\n" + fields[i].lines + "\r\nTabOrder=7\r\nFRow=99\r\n";
    }
    WriteBytes(File(".DBH"), header);
    WriteBytes(File(".INF"), info + "\x1A");
  }

  /// Two records of 25 bytes around a deleted one, and no index.
  static void WriteCards() {
    // A record is 4 bytes, then 9 for the string of length 8, 6 for the price, none for the
    // unknown type and 6 for the memo of length 5: 25 in all. The first literal is split because
    // the hex escape would otherwise take in the "e".
    Describe({{1,
               "  FPrompt=Stra\xE1"
               "e \r\nFLength=8\r\nDisplayLen=0Ah\r\nFCol=12\r\nFRow=2\r\nPCol=1\r\nPRow=0x2"},
              {4, "FPrompt=Price\r\nDecimalPlaces=2\r\nUnknown=1"},
              {9, "FPrompt=Unknown type"},
              {6, "FLength=5\r\nFPrompt="}});
    WriteBytes(File(".DAT"), "\x02\0\0\0\x01\0\0\0\x03\0\0\0\x19\0\0\0\x01\0\0\0\0\0\0\0\0"s +
                                 "\0\0\0\0\x04Quay....\x81\0\0\0\0\x40memo\0."s + std::string(25, '\xFF') +
                                 "\0\0\0\0\x03Row.....\0\0\0\0\0\0\0....."s);
  }

  std::unique_ptr<TDatabaseFile> Open(
      Answer convert, const std::function<void()>& expect_more = [] {}) {
    boxes_.ExpectQuestion(BoxType::kConfirmation,
                          "Do you wish to convert this Quorvel For DOS database to an Quorvel For Windows database?  "
                          "(Once a database is opened with Quorvel For Windows, it can no longer be used by Quorvel "
                          "For DOS.)",
                          convert);
    expect_more();
    return TDatabaseFile::Open(File(".DAT"));
  }

  // Extra files may remain after a refusal, but each file present before must still be there with
  // the same bytes.
  void ExpectRefusalThatKeepsTheDosFiles(const ScriptedBoxes::Text& message) {
    const Files before = FilesIn(DataFolder);
    EXPECT_FALSE(Open(Answer::kYes, [&] { boxes_.ExpectError(message); }));
    EXPECT_THAT(FilesIn(DataFolder), ::testing::IsSupersetOf(before));
  }

  ScriptedBoxes boxes_;
  Station station_;
};

TEST_F(DosConversionTest, ConvertsAndOpens) {
  WriteCards();
  EXPECT_FALSE(Open(Answer::kNo));
  EXPECT_EQ(station_.folder().Names().size(), 3);
  // Conversion goes through here but the index is refused. The next open asks to convert again, so
  // the DOS files must have survived.
  EXPECT_FALSE(Open(Answer::kYes, [&] { boxes_.ExpectQuestion(BoxType::kError, kRebuildQuestion, Answer::kNo); }));

  const auto cards =
      Open(Answer::kYes, [&] { boxes_.ExpectQuestion(BoxType::kError, kRebuildQuestion, Answer::kYes); });
  ASSERT_TRUE(cards);
  EXPECT_TRUE(IsMissing(File(".INF")) && IsMissing(File(".DBH")));
  EXPECT_EQ(ContentsOf(*cards), (Contents{{"Straße", "Price", "Unknown type", "NoName1"},
                                          {"Quay", "1.50", "", "memo"},
                                          {"Row", "0.00", "", ""}}));
  // Without a screen a column is 8 pixels wide and a row 24 high.
  const TFieldRecord& street = cards->layout().field(1);
  // FCol 12 * 8 = 96, FRow 2 * 24 = 48, DisplayLen 0Ah = 10 * 8 = 80, PCol 1 * 8 = 8 and PRow 0x2
  // * 24 = 48.
  EXPECT_THAT((std::array{street.field_left, street.field_top, street.field_width, street.column_width,
                          street.caption_left, street.caption_top}),
              ElementsAre(96, 48, 80, 80, 8, 48));
  const TFieldRecord& memo = cards->layout().field(4);
  EXPECT_THAT((std::array{memo.field_height, memo.tab_order, memo.browse_column}), ElementsAre(60, 3, 4));
  EXPECT_TRUE(street.show_caption && !memo.show_caption);
}

TEST_F(DosConversionTest, EveryFieldGetsANameOfItsOwn) {
  const std::string stem(29, 'x');
  // Order matters, as each name is checked against those above it, ignoring case: "ITEM" becomes
  // ITEM1, so the next "Item" has to be Item2. The stem has 29 characters, and names built on it
  // stay at 30: the last character gives way to the digit.
  const std::pair<std::string, std::string> names[] = {
      {"Item", "Item"},
      {"ITEM", "ITEM1"},
      {"Item", "Item2"},
      {"Item9", "Item9"},
      {"Item9", "Item10"},
      {"A12", "A12"},
      {"A12", "A121"},
      {"99", "99"},
      {"99", "100"},
      {"", "NoName1"},
      {stem + "y", stem + "y"},
      {stem + "y", stem + "1"},
      {stem + "yes", stem + "2"},
      {"99999999999", "99999999999"},
      {"99999999999", "999999999991"},
  };
  std::vector<DosField> fields;
  for (const auto& [prompt, name] : names) fields.push_back({2, "FPrompt=" + prompt});
  Describe(fields);
  ASSERT_TRUE(ConvertDosLayout(File(".DAT")));
  const auto layout = TLayoutDatabase::Init(File(".DAT"), false);
  for (const TFieldRecord& field : layout->fields()) EXPECT_EQ(field.field_name, names[field.field_number - 1].second);
}

TEST_F(DosConversionTest, AFailedConversionKeepsTheDosFiles) {
  WriteCards();
  // Only the layout is rewritten. It now asks for 4 + 31 = 35 bytes a record, while the data file
  // still has 25.
  Describe({{1, "FLength=30"}});
  ExpectRefusalThatKeepsTheDosFiles(kFatalError);
  Describe({{1, "FLength=-5"}});
  ExpectRefusalThatKeepsTheDosFiles(StartsWith("Error # 10020, "));
  Describe(std::vector<DosField>(101, {2, ""}));
  ExpectRefusalThatKeepsTheDosFiles(StartsWith("Error # 10050, "));
  // Cuts the header of 101 fields inside its fourth entry, as 27 + 3 * 21 = 90.
  WriteBytes(File(".DBH"), ReadBytes(File(".DBH")).substr(0, 100));
  ExpectRefusalThatKeepsTheDosFiles(HasSubstr("is incomplete!"));
  EraseFile(File(".DBH"));
  ExpectRefusalThatKeepsTheDosFiles("Could not open header file!");
}

TEST_F(DosConversionTest, MutatedFilesConvertOrAreRefusedWithAMessage) {
  WriteCards();
  const Files sound = FilesIn(DataFolder);
  std::mt19937 random(8);
  for (int round = 0; round < 400; ++round) {
    Files files = sound;
    Mutate(files.at(round % 2 == 0 ? "CARDS.DBH" : "CARDS.INF"), random);
    ResetDataFolder(files);
    WillingUser user;
    const std::optional<Contents> contents = OpenAndRead(File(".DAT"));
    // The data file is never mutated, so whatever opens has the names and two records. A refusal
    // needs an error box and must leave the info file.
    EXPECT_TRUE(contents ? contents->size() == 3 : user.errors > 0 && IsFile(File(".INF"))) << round;
  }
}

}  // namespace
}  // namespace quorvel::test
