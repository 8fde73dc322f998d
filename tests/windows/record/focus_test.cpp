// Every command that shows a status, wait or progress window, on a tiny database. Such a window may come and go while
// the window manager is still handing the keyboard back from a box or a dialog, and it then gives it to nobody: each
// command here loses the keyboard that way in its middle, and afterwards the keyboard must be back where it was.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

#include "exchange/print/print_dialog.h"
#include "exchange/transfer/export_dialog.h"
#include "exchange/transfer/import_wizard.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/report/printer.h"
#include "shared/widgets/progress_windows.h"
#include "windows/layout/designer_fixture.h"
#include "windows/record/record_window.h"
#include "windows/search/search_dialog.h"

namespace quorvel::test {
namespace {

using ::testing::HasSubstr;

/// As a window manager leaves it when a box or a dialog has just closed.
void LoseTheKeyboard() {
  // The focus is cleared before the window is deactivated; otherwise Qt would remember the focused
  // child and hand the keyboard back to it on the next activation, with no work done by the
  // command.
  if (QWidget* const focus = QApplication::focusWidget()) focus->clearFocus();
  QApplication::setActiveWindow(nullptr);
}

class FocusTest : public DesignerTest {
 protected:
  // The printer is shared state outside the fixture, so it is reset before each test.
  FocusTest() { CurrentPrinter() = {}; }

  QLineEdit& FirstField() const { return Child<QLineEdit>(Active(), "FirstField"); }

  // Runs one command with the keyboard on the given control and requires the very same widget to
  // have it afterwards. The comparison is by address, so the control must also survive the
  // command. Boxes are verified here, which ties a missing one to the command named in the trace.
  void ExpectTheKeyboardBackOn(QWidget& control, const char* command, const std::function<void()>& run) {
    SCOPED_TRACE(command);
    control.setFocus();
    // Pending events are handled first, so that a late focus change is not blamed on the command.
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), &control);
    run();
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), &control);
    boxes.VerifyAllShown();
  }

  // As a member it exists for the whole test; it is created after the base fixture and destroyed
  // before it.
  ProgressWindows real_windows_;
};

TEST_F(FocusTest, EveryWindowShownWhileWorkingGivesTheKeyboardBack) {
  Show<TDatabaseForm>(MakeDatabase("people", SampleRows()));
  ExpectTheKeyboardBackOn(FirstField(), "export", [&] {
    dialogs.Expect<TExportForm>([](TExportForm& dialog) {
      // The loss comes just before the click that starts the work, so the progress window appears
      // while nobody has the keyboard.
      LoseTheKeyboard();
      Click(dialog, "OKButton");
    });
    Choose("Export1");
  });
  ExpectTheKeyboardBackOn(FirstField(), "import", [&] {
    WriteBytes(DataFolder + "new.txt", "Young\n");
    dialogs.Expect<TImportForm>([](TImportForm& wizard) {
      Click(wizard, "NextButton");
      Child<QLineEdit>(wizard, "FileNameField").setText("new.txt");
      // One press before the file name and three after it lead to the page where Start is pressed.
      for (int page = 1; page < 4; ++page) Click(wizard, "NextButton");
      LoseTheKeyboard();
      Click(wizard, "StartButton");
    });
    Choose("Import1");
  });
  ExpectTheKeyboardBackOn(FirstField(), "search", [&] {
    dialogs.Expect<TSearchForm>([](TSearchForm& dialog) {
      Child<QLineEdit>(dialog, "SearchField1").setText("nowhere");
      LoseTheKeyboard();
      Click(dialog, "OKBtn");
    });
    boxes.ExpectError("No records were found with the specified string.");
    Choose("Search1");
  });
  ExpectTheKeyboardBackOn(FirstField(), "printing", [&] {
    dialogs.Expect<TPrintForm>([](QDialog& dialog) { Click(dialog, "OKBtn"); });
    // Taken as a QDialog because accept() is public there but protected in QFileDialog.
    dialogs.Expect<QFileDialog>([this](QDialog& dialog) {
      Child<QLineEdit>(dialog, "fileNameEdit").setText(ToQt(station.folder() / "out.pdf"));
      LoseTheKeyboard();
      dialog.accept();
    });
    Choose("Print1");
  });
  ExpectTheKeyboardBackOn(FirstField(), "tag all", [&] {
    // Here the loss happens as the question is answered, through the callback given as the last
    // argument.
    boxes.ExpectQuestion(BoxType::kWarning, HasSubstr("tag ALL records"), Answer::kYes, LoseTheKeyboard);
    Choose("TagAll1");
  });
  ExpectTheKeyboardBackOn(FirstField(), "delete tagged", [&] {
    // Tags a record directly, so that the command has something to delete.
    Active<TDatabaseForm>().database().tag_list() = {1};
    boxes.ExpectQuestion(BoxType::kConfirmation, "Are you sure you want to delete ALL tagged records?", Answer::kYes,
                         LoseTheKeyboard);
    Choose("DeleteTagged1");
  });

  Push("LayoutButton");
  // The first field's editor is watched while the field "Born" is deleted, so the reorganization
  // must leave that editor in place.
  ExpectTheKeyboardBackOn(Editor(1), "a field change", [&] {
    ExpectPicker("Select the field to delete", 2);
    boxes.ExpectQuestion(BoxType::kConfirmation, HasSubstr("\"Born\""), Answer::kYes, LoseTheKeyboard);
    boxes.ExpectMessage(BoxType::kInformation, "Database reorganized successfully!");
    Push("DeleteFieldButton");
  });
  Push("LayoutButton");
  ASSERT_TRUE(Active<TDatabaseForm>().Close());
  // Closing leaves another window active; it has to settle before its focused widget is looked up
  // and dereferenced below.
  Settle();

  QWidget& databases = *Active().focusWidget();
  ExpectTheKeyboardBackOn(databases, "reorganize", [&] {
    dialogs.Expect<QFileDialog>([](QFileDialog& dialog) {
      Child<QLineEdit>(dialog, "fileNameEdit").setText("people.dat");
      static_cast<QDialog&>(dialog).accept();
    });
    boxes.ExpectQuestion(BoxType::kConfirmation, HasSubstr("reorganize the database"), Answer::kYes);
    // Of the four boxes, this is the last one before the work begins, so the keyboard is lost here
    // and not at the first question.
    boxes.ExpectQuestion(BoxType::kConfirmation, HasSubstr("make a backup copy"), Answer::kYes, LoseTheKeyboard);
    boxes.ExpectMessage(BoxType::kInformation, "Database reorganized successfully!");
    boxes.ExpectQuestion(BoxType::kConfirmation, "Do you want to delete the backup database created earlier?",
                         Answer::kYes);
    Choose("ReorganizeDatabase1");
  });
}

}  // namespace
}  // namespace quorvel::test
