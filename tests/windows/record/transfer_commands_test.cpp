/*
 * Exports a database and imports the resulting file into an empty one, checking after each command
 * which record the form shows.
 */
#include <gmock/gmock.h>

#include <QLineEdit>

#include "exchange/transfer/export_dialog.h"
#include "exchange/transfer/import_wizard.h"
#include "windows/support/main_window_fixture.h"

namespace quorvel {
namespace {

using test::Child;
using test::Click;

using TransferCommandsTest = test::MainWindowTest;

TEST_F(TransferCommandsTest, AfterAnExportAndAnImportTheFormShowsTheRecordThatTheDatabaseStandsOn) {
  // Looks the field up in the active window at each call, so it follows the switch to the second
  // database.
  const auto shown_name = [this] { return Child<QLineEdit>(Active(), "FirstField").text(); };
  Show(test::MakeDatabase("people.dat", test::SampleRows()));
  Choose("Last1");
  dialogs.Expect<TExportForm>([](TExportForm& dialog) { Click(dialog, "OKButton"); });
  Choose("Export1");
  // The form stood on the last record before; the export leaves it on the first.
  EXPECT_EQ(shown_name(), "Adams");

  Show(test::MakeDatabase("copy.dat"));
  dialogs.Expect<TImportForm>([](TImportForm& wizard) {
    Click(wizard, "NextButton");
    // The file written by the export above, whose dialog was accepted unchanged.
    Child<QLineEdit>(wizard, "FileNameField").setText("export1.txt");
    for (int page = 1; page < 4; ++page) Click(wizard, "NextButton");
    Click(wizard, "StartButton");
  });
  Choose("Import1");
  EXPECT_EQ(shown_name(), "Adams");
  Choose("Last1");
  EXPECT_EQ(shown_name(), "Zhang");
}

}  // namespace
}  // namespace quorvel
