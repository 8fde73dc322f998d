/*
 * Drives the main window through menu items, key presses and the Window menu, then checks its menu
 * bar, window arrangement, exit and start-up. Note is a minimal child whose window title is also
 * its menu's caption, so the menu bar shows which child is active. The databases window is open
 * from the start, so expected positions and totals include it. Expected questions and dialogs have
 * to be registered before the action that raises them.
 */
#include <gmock/gmock.h>

#include <QBoxLayout>
#include <QMenuBar>

#include "shared/progress.h"
#include "shared/widgets/bars.h"
#include "shared/widgets/tips_dialog.h"
#include "windows/frame/databases_window.h"
#include "windows/frame/splash_screen.h"
#include "windows/support/main_window_fixture.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;

/// A child with one menu and one editor, which refuses to close when told to.
class Note : public MdiChild {
 public:
  Note(TParentForm& frame, const QString& title) : MdiChild(frame) {
    setWindowTitle(title);
    // Ctrl+A is also a line edit's own Select All, so one key press shows whether the command or
    // the editor received it.
    command = MakeCommand(this, {.menu = "Count", .shortcut = QKeySequence("Ctrl+A")}, [this] { ++commands; });
    AddMenu("NoteMenu", title)->addAction(command);
    (new QVBoxLayout(this))->addWidget(editor);
    frame.workspace().Add(this);
    editor->setFocus();
  }

  using MdiChild::SetCloseCommandEnabled;
  bool MayClose() override { return agrees; }

  QLineEdit* editor = new QLineEdit("text");
  QAction* command;
  int commands = 0;
  bool agrees = true;
};

// Keeps ampersands and skips no action, so a position in this list is also the position in
// `menu.actions()`.
QStringList Captions(const QWidget& menu) {
  QStringList captions;
  for (const QAction* const action : menu.actions()) captions.append(action->text());
  return captions;
}

class Frame : public MainWindowTest {
 protected:
  // Emits by hand the signal that Qt sends before a menu opens, so that entries filled in at that
  // moment are current when the caller reads them.
  QMenu& WindowMenu() {
    auto& menu = Child<QMenu>(frame, "WindowMenu");
    emit menu.aboutToShow();
    return menu;
  }

  void ExpectExitQuestion(Answer answer) {
    boxes.ExpectQuestion(BoxType::kConfirmation, "Are you sure you want to exit Quorvel?", answer);
  }
};

TEST_F(Frame, TheActiveChildsMenusStandBetweenFileAndOptions) {
  const QStringList own = {"&File", "&Options", "&Window", "&Help"};
  EXPECT_EQ(Captions(*frame.menuBar()), own);
  EXPECT_FALSE(MenuItem("FileClose").isEnabled());
  EXPECT_FALSE(MenuItem("FileCloseAll").isEnabled());

  auto* first = new Note(frame, "A & B");
  new Note(frame, "Second");
  EXPECT_THAT(Captions(*frame.menuBar()), ElementsAre("&File", "Second", "&Options", "&Window", "&Help"));
  // The first five entries are not windows. A title's ampersand is doubled here, since Qt would
  // otherwise take it as marking a shortcut letter.
  EXPECT_THAT(Captions(WindowMenu()).mid(5), ElementsAre("&1 Quorvel Databases", "&2 A && B", "&3 Second"));

  first->SetCloseCommandEnabled(false);
  EXPECT_TRUE(MenuItem("FileClose").isEnabled());
  // Index 6 is the second window entry, "A & B"; activating it brings its disabled close command
  // into force.
  WindowMenu().actions()[6]->trigger();
  EXPECT_EQ(Captions(*frame.menuBar())[1], "A & B");
  EXPECT_FALSE(MenuItem("FileClose").isEnabled());

  Choose("FileCloseAll");
  EXPECT_EQ(Captions(*frame.menuBar()), own);
  EXPECT_TRUE(Active<TQuorvelDatabasesForm>().isMaximized());
}

TEST_F(Frame, AnEnabledShortcutWinsOverTheEditorOfTheActiveChildAlone) {
  const auto* behind = new Note(frame, "Behind");
  auto* note = new Note(frame, "Note");
  // With nothing selected beforehand, a later selection can only come from the key reaching the
  // editor.
  note->editor->deselect();
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(note->commands, 1);
  EXPECT_FALSE(note->editor->hasSelectedText());

  note->command->setEnabled(false);
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(note->editor->selectedText(), "text");
  EXPECT_EQ(behind->commands, 0);
}

TEST_F(Frame, HintsGoToTheStatusLine) {
  MenuItem("FileNew").showStatusText(&frame);
  EXPECT_EQ(Child<QLabel>(frame, "StatusLine").text(), "Create a new database");
}

TEST_F(Frame, WindowsAreTiledMinimizedAndBroughtBack) {
  const QWidget& databases = *Active().parentWidget();
  // Closing the databases window is refused and minimizes it instead.
  EXPECT_FALSE(Active().Close());
  EXPECT_TRUE(databases.isMinimized());
  WindowMenu().actions().back()->trigger();
  EXPECT_TRUE(databases.isMaximized());

  const QWidget& note = *(new Note(frame, "Note"))->parentWidget();
  Choose("WindowTile");
  EXPECT_FALSE(note.geometry().intersects(databases.geometry()));
  Choose("WindowCascade");
  EXPECT_TRUE(note.geometry().intersects(databases.geometry()));

  Choose("WindowMinimize");
  for (const QWidget* const icon : {&databases, &note}) {
    EXPECT_TRUE(icon->isMinimized());
    // Minimized windows line up along the bottom edge of the workspace, side by side.
    EXPECT_EQ(icon->geometry().bottom(), frame.workspace().viewport()->rect().bottom());
  }
  EXPECT_FALSE(note.geometry().intersects(databases.geometry()));
}

TEST_F(Frame, AWindowKeepsItsFocusAndCaretThroughEveryArrangement) {
  const MdiChild& records = Show(MakeDatabase("people"));
  Choose("Add1");
  Type("Ada");
  auto& editor = dynamic_cast<QLineEdit&>(*frame.focusWidget());

  for (const char* const command : {"WindowTile", "WindowCascade", "WindowMinimize"}) {
    // Activating the first two window entries in turn moves the focus between windows before each
    // arrangement.
    WindowMenu().actions()[5]->trigger();
    WindowMenu().actions()[6]->trigger();
    Choose(command);
    frame.workspace().BringToFront(records);
    ASSERT_EQ(frame.focusWidget(), &editor) << command;
    Type("!");
  }
  // One mark per command, all at the end: a caret sent to the start would give "!Ada", and text
  // selected on return would be overwritten.
  EXPECT_EQ(editor.text(), "Ada!!!");
}

TEST_F(Frame, ExitClosesTheWindowsThatAgreeAndGoesOnlyWhenAllHave) {
  auto* stubborn = new Note(frame, "Stubborn");
  stubborn->agrees = false;
  // QPointer turns null once the window is deleted, so it can be tested safely after the exit.
  const QPointer willing = new Note(frame, "Willing");

  ExpectExitQuestion(Answer::kNo);
  Choose("FileExit");
  EXPECT_TRUE(willing);

  ExpectExitQuestion(Answer::kYes);
  Choose("FileExit");
  EXPECT_FALSE(willing);
  EXPECT_TRUE(frame.isVisible());
  EXPECT_TRUE(station.folder().Names().empty());

  stubborn->agrees = true;
  ProgramSettings.confirm_on_exit = false;
  Choose("FileExit");
  EXPECT_FALSE(frame.isVisible());
  EXPECT_FALSE(TQuorvelIniRecord::Create().confirm_on_exit);
}

TEST_F(Frame, NothingClosesWhileALongOperationRuns) {
  ProgramSettings.confirm_on_exit = false;
  auto* note = new Note(frame, "Note");
  // The display must stay in scope, as it stands for the running operation. The note agrees to
  // close and no exit question is due, so neither can explain the refusals.
  const auto status = OpenStatusDisplay({.caption = "Working", .titles = {"Records:"}});
  EXPECT_FALSE(note->Close());
  EXPECT_FALSE(frame.close());
  EXPECT_EQ(frame.workspace().windows().size(), 2);
}

TEST_F(Frame, StartingUpOpensTheNamedDatabasesAndShowsTheTipsAfterTheSplash) {
  ProgramSettings.startup_database = MakeClosedDatabase("unwanted");
  const std::string first = MakeClosedDatabase("first");
  const std::string second = MakeClosedDatabase("second");
  // The splash is inspected while the tips are showing; it may be either deleted or merely hidden
  // by then.
  dialogs.Expect<TvdTipForm>([&](TvdTipForm& tips) {
    const auto* const splash = frame.findChild<TSplashScreen*>();
    EXPECT_TRUE(splash == nullptr || splash->isHidden());
    Click(tips, "ShowTipsCheckBox");
    tips.accept();
  });

  frame.StartUp({"first", "missing", "second"});
  // Three are the databases window, "first" and "second"; the missing name and the start-up
  // database from the settings add none.
  EXPECT_EQ(frame.workspace().windows().size(), 3);
  EXPECT_NE(frame.workspace().WindowOf(first), nullptr);
  EXPECT_EQ(Active().DatabaseName(), second);
  EXPECT_EQ(Active().size(), frame.workspace().viewport()->size());
  EXPECT_TRUE(WaitUntil([] { return !TQuorvelIniRecord::Create().show_tips_at_startup; }));
}

}  // namespace
}  // namespace quorvel::test
