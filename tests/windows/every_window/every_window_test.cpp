/*
 * Runs two checks, on cut texts and on size and place, over one table of windows. Each row knows
 * how to bring its window up and calls the check, a Look, while it is showing; windows that need a
 * database, a layout mode or a parent dialog get these first. Modal dialogs are reached by
 * queueing a step in `dialogs` before the command that opens them, other windows are shown and
 * looked at in place. A row may look more than once, as the wizard does for its pages.
 */
#include <gmock/gmock.h>

#include <QFontDatabase>
#include <QScopeGuard>

#include <functional>

#include "database/field_defaults.h"
#include "exchange/print/print_properties_dialog.h"
#include "platform/widgets/radio_group.h"
#include "shared/files.h"
#include "shared/widgets/folder_dialog.h"
#include "shared/widgets/message_boxes.h"
#include "shared/widgets/status_window.h"
#include "shared/widgets/wait_window.h"
#include "support/widgets/drawn_texts.h"
#include "support/widgets/screen_fit.h"
#include "windows/frame/splash_screen.h"
#include "windows/record/record_window.h"
#include "windows/search/search_status_window.h"
#include "windows/support/record_window_fixture.h"

namespace quorvel::test {
namespace {

using ::testing::IsEmpty;

/// What a test does with each window that the program shows, while it is up.
using Look = std::function<void(QWidget& window)>;

// The row type takes the fixture by reference, and the fixture has the row type as its parameter,
// so one of them must be declared ahead.
class EveryWindow;

// `show` has to call `look` while the window is up; a row that never calls it would pass without
// checking anything.
struct WindowCase {
  const char* name;
  std::function<void(EveryWindow& test, const Look& look)> show;
};

// GoogleTest finds this by the argument's type and prints the row's name instead of its bytes.
void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.name; }

class EveryWindow : public RecordWindowTest, public ::testing::WithParamInterface<WindowCase> {
 public:
  // For the table of windows below.
  using MainWindowTest::Choose;
  using MainWindowTest::dialogs;
  using MainWindowTest::frame;
  using RecordWindowTest::Open;
  using RecordWindowTest::window;

  // As the program shows it.
  EveryWindow() {
    // The frame is up before the row runs, so the rows that look at it need not show it.
    frame.showMaximized();
    Settle();
  }

  /// In the desktop's font, which users meet, rather than the one that the other tests measure with: it is wider.
  void ShowEach(const Look& look) {
    const QFont tests_font = QApplication::font();
    QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // The font belongs to the whole application. The guard puts it back even when a row throws, so
    // that the next test measures with its own.
    const auto restore = qScopeGuard([&] { QApplication::setFont(tests_font); });
    GetParam().show(*this, look);
  }

  /// The next dialog is looked at and cancelled.
  void LookAtDialog(const Look& look) {
    // The step holds a copy of `look`, because it runs after this method has returned.
    dialogs.Expect<QDialog>([look](QDialog& dialog) {
      look(dialog);
      dialog.reject();
    });
  }

  /// Looks at the dialog of a command, and at those that its buttons open in turn.
  void LookAtCommand(const QString& command, const Look& look, const std::vector<QString>& buttons = {}) {
    dialogs.Expect<QDialog>([this, look, buttons](QDialog& dialog) {
      look(dialog);
      for (const QString& button : buttons) {
        // The step must be in the queue before the click, since a modal dialog may run to its end
        // within the click.
        LookAtDialog(look);
        Click(dialog, button);
      }
      dialog.reject();
    });
    Choose(command);
  }

  /// The same for a command of the record window, with the database open.
  void LookAtRecordCommand(const QString& command, const Look& look, const std::vector<QString>& buttons = {}) {
    // The database comes first, because the step queued next is meant for the command's dialog.
    Open();
    LookAtCommand(command, look, buttons);
  }

  /// Looks at a dialog of its own making, shown as the program shows it.
  static void LookAtShown(QWidget& window, const Look& look) {
    // No step is queued for this window: the look runs here, in the test's own flow, once the
    // window is visible.
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }));
    look(window);
  }

  void EnterLayoutMode() {
    Open();
    Click(window(), "LayoutButton");
    Settle();
  }
};

// A row added here goes through both tests below. Its name becomes part of a test's name, so it
// must be unique and made of letters, digits and underscores.
const WindowCase kWindows[] = {
    {"MainWindow", [](EveryWindow& test, const Look& look) { look(test.frame); }},
    {"RecordWindow",
     [](EveryWindow& test, const Look& look) {
       test.Open();
       look(test.frame);
     }},
    {"LayoutMode",
     [](EveryWindow& test, const Look& look) {
       test.EnterLayoutMode();
       look(test.frame);
     }},
    {"LayoutEditor",
     [](EveryWindow& test, const Look& look) {
       // This dialog is a means to reach the editor and is not looked at; the NewDatabase row does
       // that.
       test.dialogs.Expect<QDialog>([](QDialog& dialog) {
         Child<QLineEdit>(dialog, "DatabaseNameField").setText("blank");
         Click(dialog, "OKButton");
       });
       test.Choose("FileNew");
       look(test.frame);
     }},
    {"NewDatabase", [](EveryWindow& test, const Look& look) { test.LookAtCommand("FileNew", look); }},
    {"OpenDatabase", [](EveryWindow& test, const Look& look) { test.LookAtCommand("FileOpen", look); }},
    {"DeleteDatabase", [](EveryWindow& test, const Look& look) { test.LookAtCommand("DeleteDatabase1", look); }},
    {"ReorganizeDatabase",
     [](EveryWindow& test, const Look& look) { test.LookAtCommand("ReorganizeDatabase1", look); }},
    {"RenameDatabase",
     [](EveryWindow& test, const Look& look) { test.LookAtCommand("RenameDatabase1", look, {"OvcAttachedButton1"}); }},
    {"Preferences", [](EveryWindow& test, const Look& look) { test.LookAtCommand("Preferences1", look); }},
    {"About", [](EveryWindow& test, const Look& look) { test.LookAtCommand("HelpAboutItem", look); }},
    {"QuickTips", [](EveryWindow& test, const Look& look) { test.LookAtCommand("QuickTips1", look); }},
    {"Sort", [](EveryWindow& test, const Look& look) { test.LookAtRecordCommand("Sort1", look); }},
    {"Search", [](EveryWindow& test, const Look& look) { test.LookAtRecordCommand("Search1", look); }},
    {"PrintAndItsWindows",
     [](EveryWindow& test, const Look& look) {
       test.Open();
       test.dialogs.Expect<QDialog>([&test, look](QDialog& dialog) {
         look(dialog);
         // Queued just before its click, like the one for LayoutButton below, so that each look
         // meets the dialog of its own button.
         test.LookAtDialog(look);
         Click(dialog, "PreviewButton");
         Child<RadioGroup>(dialog, "PrintLayoutGroup").SetIndex(2);
         test.LookAtDialog(look);
         Click(dialog, "LayoutButton");
         dialog.reject();
       });
       test.Choose("Print1");
     }},
    {"PrintSetup", [](EveryWindow& test, const Look& look) { test.LookAtRecordCommand("PrintSetup1", look); }},
    {"ImportWizardPages",
     [](EveryWindow& test, const Look& look) {
       // The file is there before the wizard opens, so that the name typed on the second page
       // belongs to a real one.
       WriteBytes(DataFolder + "new.txt", "Young\n");
       test.Open();
       test.dialogs.Expect<QDialog>([look](QDialog& wizard) {
         look(wizard);
         Click(wizard, "NextButton");
         Child<QLineEdit>(wizard, "FileNameField").setText("new.txt");
         // Five looks in all: one before the first Next, three in this loop, each followed by
         // Next, and one at the page where the fourth Next arrives.
         for (int page = 1; page < 4; ++page) {
           look(wizard);
           Click(wizard, "NextButton");
         }
         look(wizard);
         wizard.reject();
       });
       test.Choose("Import1");
     }},
    {"Export", [](EveryWindow& test, const Look& look) { test.LookAtRecordCommand("Export1", look); }},
    {"DatabaseOptions",
     [](EveryWindow& test, const Look& look) { test.LookAtRecordCommand("DatabaseOptions1", look); }},
    {"TabOrder", [](EveryWindow& test, const Look& look) { test.LookAtRecordCommand("TabOrder1", look); }},
    {"Calendar",
     [](EveryWindow& test, const Look& look) {
       test.Open();
       // CalendarButton is in the record window and not in a dialog, so the step is queued
       // directly and not through LookAtCommand.
       test.LookAtDialog(look);
       Click(test.window(), "CalendarButton");
     }},
    {"Browse",
     [](EveryWindow& test, const Look& look) { test.LookAtRecordCommand("Browse1", look, {"ColumnOrderButton"}); }},
    {"FieldPropertiesAndPicker",
     [](EveryWindow& test, const Look& look) {
       test.EnterLayoutMode();
       // The two commands run one after the other, each with a step of its own, and both in layout
       // mode.
       test.LookAtCommand("AddField1", look);
       test.LookAtCommand("DeleteField1", look);
     }},
    {"PrintFieldProperties",
     [](EveryWindow& /*test*/, const Look& look) {
       TPrintPropertiesForm dialog(nullptr, NewFieldRecord(FieldType::kString, "Name", 30));
       EveryWindow::LookAtShown(dialog, look);
     }},
    {"FolderPicker",
     [](EveryWindow& test, const Look& look) {
       TvdBrowseDirForm dialog(&test.frame, HelpContext::kContents);
       EveryWindow::LookAtShown(dialog, look);
     }},
    {"StatusWindow",
     [](EveryWindow& /*test*/, const Look& look) {
       const auto window = TvdStatusForm::CreateStatus(
           {.caption = "Reorganizing Database", .titles = {"Database:", "Records Processed:", "Deleted:"}});
       EveryWindow::LookAtShown(*window, look);
     }},
    {"WaitWindow",
     [](EveryWindow& /*test*/, const Look& look) {
       TvdWaitForm window;
       window.ShowLines("Searching the records", "of /a/folder/people.dat");
       look(window);
     }},
    {"SearchStatus",
     [](EveryWindow& test, const Look& look) {
       SearchCriteria criteria;
       criteria.alternatives[0].terms[0] = "Müller";
       TSearchStatusForm window(&test.frame, DataFolder + "people.dat", criteria);
       EveryWindow::LookAtShown(window, look);
     }},
    {"MessageBoxes",
     [](EveryWindow& test, const Look& look) {
       // The look needs a widget to measure, so for this row the boxes are real dialogs, which
       // LookAtDialog serves like the others.
       const QtMessageBoxes real_boxes;
       // As long as a text may be.
       std::string text;
       while (text.size() < 255) text += "The database could not be opened.  ";
       // The sentence has 35 characters with its two blanks. Seven copies make 245, the loop stops
       // after the eighth at 280, and the cut leaves exactly 255.
       text.resize(255);
       for (const char* const title : {"Error", "Info", "Warning", "Confirm"}) {
         test.LookAtDialog(look);
         ShowMessageBox(title, text);
       }
       test.LookAtDialog(look);
       // The queued step rejects the box, and a rejected question must count as No.
       EXPECT_TRUE(AnsweredNo("Confirm", text));
     }},
    {"Splash",
     [](EveryWindow& test, const Look& look) {
       TSplashScreen splash(&test.frame);
       EveryWindow::LookAtShown(splash, look);
     }},
};

// With the empty prefix, a test is called EveryWindow.ShowsEveryTextWhole/Sort, for instance.
INSTANTIATE_TEST_SUITE_P(, EveryWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& each) { return std::string(each.param.name); });

// EXPECT lets the row go on after a failure, so a row with several dialogs reports each that cuts
// a text. The message lists the texts themselves.
TEST_P(EveryWindow, ShowsEveryTextWhole) {
  ShowEach(
      [](QWidget& window) { EXPECT_THAT(CutTexts(window), IsEmpty()) << "in " << window.windowTitle().toStdString(); });
}

TEST_P(EveryWindow, OpensInsideTheScreenAndLargeEnoughForItsControls) {
  // WhyNotOnScreen gives an empty string for a window that fits; otherwise the failure shows its
  // sentence with the figures.
  ShowEach([](QWidget& window) { EXPECT_THAT(WhyNotOnScreen(window), IsEmpty()); });
}

}  // namespace
}  // namespace quorvel::test
