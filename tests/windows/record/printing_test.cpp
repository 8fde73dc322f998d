/*
 * Prints from the record window, first as a preview that is cancelled and then to a PDF file, and
 * checks that the window returns to its record and that the tag box follows the untag option.
 */
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>

#include "exchange/print/print_dialog.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/report/preview_window.h"
#include "platform/widgets/report/printer.h"
#include "windows/record/record_window.h"
#include "windows/support/main_window_fixture.h"

namespace quorvel::test {
namespace {

using PrintingTest = MainWindowTest;

TEST_F(PrintingTest, TheWindowComesBackToItsRecordAndShowsThatItWasUntagged) {
  CurrentPrinter() = {};
  auto& window = Show<TDatabaseForm>(MakeDatabase("people.dat", SampleRows()));
  const auto& tagged = Child<QCheckBox>(window, "TaggedCheckBox");
  Choose("Next1");
  Click(window, "TaggedCheckBox");

  // The preview opens inside this handler, when its button is clicked, so its own expectation must
  // be registered before Print is chosen. Rejecting it returns control here for Cancel.
  dialogs.Expect<TPrintForm>([](QDialog& dialog) {
    Child<RadioGroup>(dialog, "PrintRangeGroup").SetIndex(2);
    Click(dialog, "PreviewButton");
    Click(dialog, "CancelBtn");
  });
  dialogs.Expect<PreviewWindow>([](QDialog& preview) { preview.reject(); });
  Choose("Print1");
  EXPECT_EQ(CurrentRow(window.database()).front(), "Müller");
  // Untagging was not requested, so the tag is still there.
  EXPECT_TRUE(tagged.isChecked());

  dialogs.Expect<TPrintForm>([](QDialog& dialog) {
    Click(dialog, "UntagRecordsCheckBox");
    Click(dialog, "OKBtn");
  });
  dialogs.Expect<QFileDialog>([this](QDialog& dialog) {
    // While the file dialog is open, the record must not be changed from the menu.
    EXPECT_FALSE(MenuItem("Next1").isEnabled());
    Child<QLineEdit>(dialog, "fileNameEdit").setText(ToQt(station.folder() / "out.pdf"));
    dialog.accept();
  });
  Choose("PrintTagged1");
  EXPECT_THAT(ReadBytes(station.folder() / "out.pdf"), ::testing::StartsWith("%PDF"));
  EXPECT_EQ(CurrentRow(window.database()).front(), "Müller");
  EXPECT_FALSE(tagged.isChecked());
}

}  // namespace
}  // namespace quorvel::test
