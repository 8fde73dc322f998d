/*
 * Leads the import wizard and the export dialog from the first entry to the result, with real
 * files in the data folder of a test station. The wizard tests go through its pages in order with
 * the Next button, since what a page shows depends on the choices made before it. The import runs
 * inside the click on Start, so whatever should happen during the run, such as closing the wizard
 * or answering a box, is arranged before that click.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "database/support/sample_database.h"
#include "exchange/transfer/export_dialog.h"
#include "exchange/transfer/import_wizard.h"
#include "platform/host/file_system.h"
#include "platform/widgets/qt_text.h"
#include "support/scripted_user.h"
#include "support/widgets/driving.h"

namespace quorvel {
namespace {

using test::Answer;
using test::Child;
using test::Click;
using ::testing::ElementsAre;

class TransferWindowsTest : public ::testing::Test {
 protected:
  // First.TXT lies in the data folder itself and is the wrong choice for an import; the proper
  // file is one folder down and has another extension. The file page therefore has to deal with
  // folders, masks and differences in case.
  TransferWindowsTest() {
    EXPECT_TRUE(host::MakeFolder(DataFolder + "Sub"));
    test::WriteBytes(DataFolder + "First.TXT", "wrong file");
    test::WriteBytes(DataFolder + "Sub/a long name.csv", "skip;1/5/96;;Ann\nskip;2/6/97;note;Bob\n");
    test::ShowActive(wizard_);
  }

  bool OnPage(const char* name) { return Child<QWidget>(wizard_, name).isVisible(); }

  void TypeName(const std::string& name) {
    auto& field = Child<QLineEdit>(wizard_, "FileNameField");
    // With the old text selected, insert() replaces it instead of adding to it.
    field.selectAll();
    field.insert(ToQt(name));
  }

  // Return makes the file page act on the name at once, as a folder, a mask or a file, without
  // going on to the next page.
  void EnterName(const std::string& name) {
    TypeName(name);
    QTest::keyClick(&Child<QLineEdit>(wizard_, "FileNameField"), Qt::Key_Return);
  }

  QListWidget& List(const char* name) { return Child<QListWidget>(wizard_, name); }

  QStringList Items(const char* name) {
    QStringList items;
    for (int row = 0; row < List(name).count(); ++row) items << List(name).item(row)->text();
    return items;
  }

  test::ScriptedBoxes boxes_;
  test::Station station_;
  std::unique_ptr<TDatabaseFile> database_ = test::MakeDatabase("people.dat");
  // Refers to *database_ and so has to be declared after it; it is then also destroyed first.
  TImportForm wizard_{nullptr, *database_};
};

TEST_F(TransferWindowsTest, TheWizardLeadsFromATypedPathToRecords) {
  Child<QLineEdit>(wizard_, "FieldDelimiterField").setText(";");
  Child<QLineEdit>(wizard_, "TextDelimiterField").clear();
  Click(wizard_, "NextButton");
  // Another file is selected in the list first, so the import shows that the path typed afterwards
  // wins.
  List("FileListBox1").setCurrentRow(0);
  TypeName(DataFolder + "Sub/a long name.csv");
  Click(wizard_, "NextButton");

  // The entries are numbered by column and show the values of the first record, with a mark for an
  // empty one.
  EXPECT_THAT(Items("AllAsciiFieldsListBox"), ElementsAre("1. <skip>", "2. <1/5/96>", "3. <Empty>", "4. <Ann>"));
  List("AllAsciiFieldsListBox").item(0)->setCheckState(Qt::Unchecked);
  Click(wizard_, "NextButton");

  // Without column 1 the targets are columns 2, 3 and 4, so row 2 is Ann. Two moves up put it
  // opposite the first database field, the name.
  List("TargetFieldsListBox").setCurrentRow(2);
  Click(wizard_, "UpButton");
  Click(wizard_, "UpButton");
  EXPECT_THAT(Items("TargetFieldsListBox"), ElementsAre("4. <Ann>", "2. <1/5/96>", "3. <Empty>", "", "", ""));
  // The selection in the list of database fields goes along with the moved entry, from row 2 to
  // row 0.
  EXPECT_EQ(List("DatabaseFieldsListBox").currentRow(), 0);
  Click(wizard_, "NextButton");

  EXPECT_FALSE(wizard_.import_done());
  Click(wizard_, "StartButton");
  EXPECT_TRUE(wizard_.import_done() && !wizard_.isVisible());
  // The date is read month first, so 1/5/96 becomes 05-Jan-96. Fields without a source column get
  // their empty values, such as 0.00 and No.
  EXPECT_THAT(test::AllRows(*database_), ElementsAre(test::Row{"Ann", "05-Jan-96", "", "0.00", "No", "12:00 am"},
                                                     test::Row{"Bob", "06-Feb-97", "note", "0.00", "No", "12:00 am"}));
}

TEST_F(TransferWindowsTest, TheFilePageTakesFoldersAndMasksAndInsistsOnAFile) {
  Click(wizard_, "NextButton");
  EXPECT_THAT(Items("FileListBox1"), ElementsAre("First.TXT"));
  EnterName("sub");
  // The folder is found although its case differs. The list is empty because the mask still asks
  // for text files.
  EXPECT_THAT(Items("FileListBox1"), ElementsAre());
  Child<QComboBox>(wizard_, "FilterComboBox1").setCurrentIndex(1);
  EXPECT_THAT(Items("FileListBox1"), ElementsAre("a long name.csv"));
  EnterName("../First");
  // The path leads back up a folder, and the name without an extension turns into a mask in lower
  // case.
  EXPECT_EQ(Child<QLineEdit>(wizard_, "FileNameField").text(), "first.*");
  EXPECT_THAT(Items("FileListBox1"), ElementsAre("First.TXT"));

  // The list shows a file that fits the mask, but nothing is selected, so Next has to refuse.
  boxes_.ExpectError("You must select a file to import before continuing.");
  Click(wizard_, "NextButton");
  EXPECT_TRUE(OnPage("FileSelectionPage"));
  List("FileListBox1").setCurrentRow(0);
  Click(wizard_, "NextButton");
  EXPECT_TRUE(OnPage("FieldSelectionPage"));
}

TEST_F(TransferWindowsTest, ClosingTheWizardDuringTheRunAsksAndKeepsWhatWasImported) {
  Click(wizard_, "NextButton");
  TypeName("Sub/a long name.csv");
  for (int page = 1; page < 4; ++page) Click(wizard_, "NextButton");
  boxes_.ExpectQuestion(BoxType::kConfirmation, "Are you sure you want to cancel the current import operation?",
                        Answer::kYes);
  // The timer fires when events are next handled, which is during the import. close() returns
  // false because the wizard does not close on the spot; it ends as rejected once the run has
  // stopped.
  QTimer::singleShot(0, [this] { EXPECT_FALSE(wizard_.close()); });
  Click(wizard_, "StartButton");
  EXPECT_EQ(wizard_.result(), QDialog::Rejected);
  EXPECT_TRUE(wizard_.import_done());
  // The run stops after the first of the two records, and that one stays in the database.
  EXPECT_EQ(database_->RecordCount(), 1);
}

TEST_F(TransferWindowsTest, TheLastFiguresAreShownBeforeABoxAndAtTheEnd) {
  std::string lines;
  for (int number = 0; number < 300; ++number) lines += "N" + std::to_string(number) + "\n";
  // The last line opens a quotation mark and never closes it. With the 300 good lines before it
  // this makes 301 records, and the faulty one counts as imported too.
  test::WriteBytes(DataFolder + "many.txt", lines + "\"not closed\n");
  const auto expect_figures = [this](const char* imported, const char* total) {
    EXPECT_EQ(Child<QLabel>(wizard_, "RecordsImportedLabel").text(), imported);
    EXPECT_EQ(Child<QLabel>(wizard_, "TotalRecordsLabel").text(), total);
  };
  Click(wizard_, "NextButton");
  TypeName("many.txt");
  for (int page = 1; page < 4; ++page) Click(wizard_, "NextButton");
  boxes_.ExpectMessage(BoxType::kWarning, ::testing::HasSubstr("could not be imported as it stood"),
                       [&] { expect_figures("301", "301"); });
  Click(wizard_, "StartButton");
  expect_figures("301", "301");
}

TEST_F(TransferWindowsTest, TheExportDialogAsksBeforeOverwriting) {
  // The name differs in case from First.TXT on the disk, yet it must be recognised as the same
  // file. The question shows it in lower case.
  TExportForm dialog(nullptr, DataFolder + "FIRST.TXT");
  test::ShowActive(dialog);
  Child<QLineEdit>(dialog, "FieldDelimiterField").clear();
  Click(dialog, "NumericDelimiterCheckBox");
  // No leaves the dialog open, so the second click asks again, and Yes then closes it.
  for (const Answer answer : {Answer::kNo, Answer::kYes}) {
    boxes_.ExpectQuestion(BoxType::kConfirmation, "The file " + DataFolder + "first.txt already exists.  Overwrite it?",
                          answer);
    Click(dialog, "OKButton");
    EXPECT_EQ(dialog.isVisible(), answer == Answer::kNo);
  }
  const ExportRequest request = dialog.request();
  EXPECT_EQ(request.range, RecordRange::kAll);
  // The field delimiter was cleared above, and an empty entry stands for a comma.
  EXPECT_EQ(request.delimiters.field, ",");
  EXPECT_TRUE(request.delimit_numbers && !request.eliminate_text_delimiter);
}

}  // namespace
}  // namespace quorvel
