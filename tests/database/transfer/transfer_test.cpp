/*
 * Exercises the way of records out to a text file and back in: an export or the test itself writes
 * records.txt, and the import splits each line and adds a record from its values. The fixture
 * shares that one file between both directions, so some steps read what an earlier one left. Boxes
 * are queued before the call that shows them, and faults last until their scope ends.
 */
#include <gmock/gmock.h>

#include "database/field_defaults.h"
#include "database/field_values.h"
#include "database/support/sample_database.h"
#include "database/transfer/export_records.h"
#include "database/transfer/import_records.h"
#include "engine/support/structure_check.h"
#include "platform/text/calendar.h"
#include "shared/files.h"
#include "support/scripted_user.h"

namespace quorvel {
namespace {

using host::CallKind;
using test::AllRows;
using test::Answer;
using test::Column;
using test::ReadBytes;
using test::Row;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

// A text delimiter counts only at the start of a value, and closes it only before a separator or
// the end of the line: 'it's' gives it's, and O'Neil keeps its mark. Blanks around a value are
// dropped. An empty place between separators yields an empty value, but a blank line yields none.
// A value that is never closed is left out and makes the result false, while those before it are
// kept.
TEST(SplitDelimitedLineTest, FollowsTheRule) {
  const struct {
    const char* line;
    std::vector<std::string_view> values;
    bool closed = true;
  } cases[] = {
      {"'Smith','John',42,'12-Mar-95'", {"Smith", "John", "42", "12-Mar-95"}},
      {"'A, B',,7", {"A, B", "", "7"}},
      {"Smith,Apt 4B,  'x',  y  ", {"Smith", "Apt 4B", "x", "y"}},
      {"'it's','','z'", {"it's", "", "z"}},
      {"O'Neil,", {"O'Neil", ""}},
      {"'x','open", {"x"}, false},
      {"'", {}, false},
      {"   ", {}},
  };
  std::vector<std::string_view> values;
  for (const auto& expected : cases) {
    EXPECT_EQ(SplitDelimitedLine(expected.line, {"'", ","}, values), expected.closed) << expected.line;
    EXPECT_EQ(values, expected.values) << expected.line;
  }
  EXPECT_TRUE(SplitDelimitedLine("«a¦b«¦c", Delimiters::OrDefaults("«", "¦"), values));
  EXPECT_THAT(values, ElementsAre("a¦b", "c"));
}

class TransferTest : public ::testing::Test {
 protected:
  /// Column n goes to field n.
  std::int64_t Import(TDatabaseFile& database, int most_lines = 1000) {
    // The callback uses up most_lines and then returns false, so with 2 the import ends after two
    // records.
    return ImportRecords(database, {file_, {}, {1, 2, 3, 4, 5, 6}},
                         [&](const ImportProgress&) { return most_lines-- > 0; });
  }

  std::int64_t ImportText(std::string_view text, int most_lines = 1000) {
    test::WriteBytes(file_, text);
    return Import(*empty_, most_lines);
  }

  void ExpectInexact(const std::string& lines) { boxes_.ExpectMessage(BoxType::kWarning, StartsWith(lines + " held")); }

  test::ScriptedBoxes boxes_;
  test::ScriptedProgress progress_;
  test::Station station_;
  const std::string file_ = DataFolder + "records.txt";
  std::unique_ptr<TDatabaseFile> people_ = test::MakeDatabase("people.dat", test::SampleRows());
  std::unique_ptr<TDatabaseFile> empty_ = test::MakeDatabase("empty.dat");
};

TEST_F(TransferTest, ExportThenImportGivesTheSameRecordsUnderEveryFormat) {
  std::vector<TFieldRecord> fields = test::SampleFields();
  fields[2].data_size = StoredSizeOf(FieldType::kMemo, kMaxMemoLength);
  const std::vector<Row> rows = {
      {"Åsa \"Ñ\" Größe", "26-Dec-26", std::string(kMaxMemoLength, 'm'), "-1234567.89", "Yes", "00:05:09"},
      {"No dates", "", "", "0", "No", ""},
      {"Noon", "29-Feb-00", "é", "0.01", "No", "12:30:00"},
      {"Old", "01-Jan-50", "x", "3", "Yes", "23:59:59"},
  };
  const auto source = test::MakeDatabase("source.dat", rows, fields);
  const std::pair<const char*, const char*> formats[] = {
      {"dd-nnn-yy", "hh:mm tt"}, {"mm/dd/yy", "hh:mm TT"}, {"mm-dd-yy", "hh:mm"}, {"mm.dd.yy", "hh:mm:ss"}};
  for (const auto& [date_format, time_format] : formats) {
    for (const bool bare : {false, true}) {
      ProgramSettings.date_format = date_format;
      ProgramSettings.time_format = time_format;
      ASSERT_TRUE(
          ExportRecords(*source, {.file_name = file_, .eliminate_text_delimiter = bare, .delimit_numbers = bare}));
      const auto copy = test::MakeDatabase("copy.dat", {}, fields);
      EXPECT_EQ(Import(*copy), 4);
      // A four-digit year on both sides shows a date that came back in the wrong century; the two
      // digits of the formats above would hide it.
      ProgramSettings.date_format = "yyyy-mm-dd";
      EXPECT_EQ(AllRows(*copy), AllRows(*source)) << date_format << bare;
    }
  }
}

TEST_F(TransferTest, ExportWritesTheRangeAndEndsOnTheFirstRecord) {
  for (int i = 4; i <= 10; ++i) test::AddRow(*people_, {"N" + std::to_string(i), "", "a\r\nb\tc"});
  ASSERT_TRUE(people_->DeleteByRef(4));
  // Record 4 is tagged although it is deleted, so three tags give two lines, and the last status
  // holds 2 and 3. In the second line the memo's line break has become one blank and its tab is
  // gone.
  people_->tag_list() = {1, 4, 10};
  ASSERT_TRUE(ExportRecords(*people_, {file_, RecordRange::kTagged, {"'", ";"}}));
  EXPECT_EQ(ReadBytes(file_),
            "'Müller';'15-Jan-96';'first line second line';1234.50;'Yes';'09:30 am'\r\n"
            "'N10';'  -   -  ';'a bc';0.00;'No';'  :     '\r\n");
  EXPECT_THAT(progress_.statuses.back().values, ElementsAre(people_->file_name(), "Tagged Records", "2", "3"));
  EXPECT_EQ(test::CurrentRow(*people_)[0], "Adams");

  people_->Last();
  ASSERT_TRUE(ExportRecords(*people_, {file_, RecordRange::kCurrent, {}, true, true}));
  const std::string last = "Zhang,31-Dec-75,likes tea,\"0.00\",Yes,12:00 pm\r\n";
  EXPECT_EQ(ReadBytes(file_), last);
  // An export without records succeeds but leaves the earlier text in place. Stopping at step 2,
  // below, succeeds too, with two lines written.
  EXPECT_TRUE(ExportRecords(*empty_, {file_}));
  EXPECT_EQ(ReadBytes(file_), last);

  progress_.on_step = [](int step) { return step < 2; };
  EXPECT_TRUE(ExportRecords(*people_, {file_}));
  EXPECT_EQ(std::ranges::count(ReadBytes(file_), '\n'), 2);
}

TEST_F(TransferTest, AFailedExportSaysSo) {
  boxes_.ExpectError(EndsWith("The folder was not found."));
  EXPECT_FALSE(ExportRecords(*people_, {DataFolder + "missing/out.txt"}));
  {
    const test::Fault fault(test::FullDisk());
    boxes_.ExpectError("The records could not be exported to " + file_ + ".  The disk is full.");
    EXPECT_FALSE(ExportRecords(*people_, {file_}));
  }
  const test::Fault fault({.nth = 2, .filter = [](const host::Call& call) {
                             return call.kind == CallKind::kRead && call.path.ends_with("people.dat");
                           }});
  boxes_.ExpectError(StartsWith("Error # "));
  boxes_.ExpectError(EndsWith("a record could not be read."));
  EXPECT_FALSE(ExportRecords(*people_, {file_}));
}

TEST_F(TransferTest, ExportNeverOverwritesAFileOfAnOpenDatabase) {
  // The bar covers the exported database and another open one, whatever the case of the extension.
  // A name like people.txt passes, since no file of the set has that extension.
  for (const char* name : {"people.dat", "empty.IX", "empty.ini", "empty.ldb", "empty.sav"}) {
    const std::string before = ReadBytes(DataFolder + name);
    boxes_.ExpectError(EndsWith("The file belongs to an open database."));
    EXPECT_FALSE(ExportRecords(*people_, {DataFolder + name}));
    EXPECT_EQ(ReadBytes(DataFolder + name), before);
  }
  EXPECT_TRUE(ExportRecords(*people_, {DataFolder + "people.txt"}));
}

TEST_F(TransferTest, ImportsWhatASpreadsheetSaves) {
  // Text that is not valid UTF-8 is read in the DOS code page, where 94 is ö and E1 is ß, and the
  // closing 1A does not reach the name. The literal is split after E1 because the e would
  // otherwise be taken as another hex digit.
  EXPECT_EQ(ImportText("\xEF\xBB\xBFZoë,1/15/1996,Apt 4B,$12.50, true ,14:30\r\n\r\n"
                       "\"Smith, John\",,“Jo”,−3,Y,\n"
                       "Gr\x94\xE1"
                       "e\x1A"),
            3);
  EXPECT_THAT(AllRows(*empty_), ElementsAre(Row{"Größe", "  -   -  ", "", "0.00", "No", "  :     "},
                                            Row{"Smith, John", "  -   -  ", "\"Jo\"", "-3.00", "No", "  :     "},
                                            Row{"Zoë", "15-Jan-96", "Apt 4B", "12.50", "Yes", "02:30 pm"}));
}

TEST_F(TransferTest, OneWarningCountsTheLinesThatLostSomething) {
  // Taken before the import, because an unreadable date becomes the current one and midnight may
  // pass in between.
  const text::DayNumber today = text::Today();
  ExpectInexact("6 lines (the first is line 3)");
  EXPECT_EQ(ImportText("fine\r\n\r\na,someday\r\nb,,,many\r\nc,,,1e40\r\nd,,,,,noon\r\ne,,\"open\r\nf€\r\nfine too"),
            8);
  ASSERT_TRUE(empty_->First());
  EXPECT_GE(GetInteger(empty_->record(), empty_->layout().field(2)), today);
  EXPECT_THAT(Column(*empty_, 1), ::testing::Contains("f?"));
}

TEST_F(TransferTest, OddFilesEndInAClearOutcome) {
  boxes_.ExpectError(EndsWith("could not be read.  The file was not found."));
  EXPECT_EQ(Import(*empty_), 0);

  test::WriteBytes(file_, "\r\n");
  boxes_.ExpectError(EndsWith("holds nothing to import."));
  EXPECT_FALSE(ReadImportPreview(file_, {}));

  ProgramSettings.duplicate_record_checking = false;
  EXPECT_EQ(ImportText("long,," + std::string(10 << 20, 'x') + "\n" + std::string(1 << 20, ',')), 2);
  ASSERT_TRUE(empty_->GoToKey("LONG"));
  EXPECT_EQ(test::CurrentRow(*empty_)[2], std::string(200, 'x'));

  boxes_.ExpectMessage(BoxType::kWarning, ::testing::HasSubstr("could not be imported as it stood"));
  ImportText(ReadBytes(DataFolder + "people.ldb"));
  empty_.reset();
  EXPECT_EQ(test::FindDefect(PathsOf(DataFolder + "empty.dat")), "");
}

TEST_F(TransferTest, ALineCutShortByAReadErrorIsNotImported) {
  // The second read fails in the middle of the long line. The part already read must not become a
  // record, since its missing end would go unnoticed.
  const test::Fault fault({.nth = 2, .filter = [this](const host::Call& call) {
                             return call.kind == CallKind::kRead && call.path == file_;
                           }});
  boxes_.ExpectError(EndsWith("could not be read.  The drive reported an error."));
  EXPECT_EQ(ImportText("whole\ncut,," + std::string(100'000, 'x')), 1);
}

TEST_F(TransferTest, TheUserCanStopAtAnyPoint) {
  EXPECT_EQ(ImportText("a\nb\nc\n", 2), 2);

  const std::string duplicate(kDuplicateRecordQuestion);
  const char* const sure = "Are you sure you want to cancel the current import operation?";
  // The database holds a and b by now, so the first three lines are each queried. For the first a,
  // Cancel is taken back, the question returns and Yes adds it. Then b is declined, and the second
  // a is cancelled for good, so the count is 1.
  boxes_.ExpectQuestion(BoxType::kWarning, duplicate, Answer::kCancel);
  boxes_.ExpectQuestion(BoxType::kConfirmation, sure, Answer::kNo);
  boxes_.ExpectQuestion(BoxType::kWarning, duplicate, Answer::kYes);
  boxes_.ExpectQuestion(BoxType::kWarning, duplicate, Answer::kNo);
  boxes_.ExpectQuestion(BoxType::kWarning, duplicate, Answer::kCancel);
  boxes_.ExpectQuestion(BoxType::kConfirmation, sure, Answer::kYes);
  EXPECT_EQ(ImportText("a\nb\na\nnever\n"), 1);
  {
    const test::Fault fault(test::FullDisk());
    boxes_.ExpectError("Error # 10075, File write error  (The disk is full.)");
    boxes_.ExpectQuestion(BoxType::kConfirmation, "Line 1 could not be imported.  Continue importing records?",
                          Answer::kNo);
    EXPECT_EQ(Import(*people_), 0);
  }
  EXPECT_THAT(Column(*empty_, 1), ElementsAre("a", "a", "b"));
  EXPECT_EQ(AllRows(*people_).size(), 3U);
}

}  // namespace
}  // namespace quorvel
