/*
 * Checks a path box that shows the last part of a path in lower case and its folders as typed,
 * while remembering the capitals of the name in case it becomes a folder. User actions are written
 * as lists of Keys, which Use turns into Qt events one by one. Editing, undo and redo are tested
 * by giving the same steps to a plain QLineEdit and comparing text, selection and cursor. Separate
 * tests cover the clipboard and paths set by the program, and the suite runs itself again on an X
 * display.
 */
#include "platform/widgets/path_edit.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <variant>

#include "platform/host/path.h"
#include "platform/widgets/qt_text.h"
#include "support/widgets/desktop.h"
#include "support/widgets/driving.h"

namespace quorvel::test {
namespace {

/// A text put in through the clipboard and Ctrl+V.
struct Paste {
  const char* text;
};

/// An item of the box's context menu, by its text.
struct MenuItem {
  const char* text;
};

/// A text that an input method hands over.
struct Commit {
  const char* text;
};

/// A click of the middle button, which pastes this text where it puts the cursor.
struct MiddleClick {
  const char* text;
  int cursor = -1;  ///< Past the end of the text when negative.
};

/// A click of the mouse where it puts the cursor at this position, or a double click there.
struct MouseAt {
  int cursor;
  bool twice = false;
};

/// A text to type, a key to press, a paste, a menu item to choose, an input method's text or a click.
using Keys = std::variant<const char*, QKeyCombination, Paste, MenuItem, Commit, MiddleClick, MouseAt>;

// Opens the context menu as the keyboard would and triggers the first item that starts with this
// text. The start is enough, for Qt may put the shortcut after the item's name.
void Choose(QLineEdit& edit, const char* text) {
  QContextMenuEvent request(QContextMenuEvent::Keyboard, edit.rect().center(), edit.mapToGlobal(edit.rect().center()));
  QApplication::sendEvent(&edit, &request);
  QMenu& menu = Child<QMenu>(edit, {});
  const QList<QAction*> items = menu.actions();
  const auto item = std::ranges::find_if(items, [&](const QAction* each) { return each->text().startsWith(text); });
  ASSERT_NE(item, items.end()) << text;
  // Triggering a disabled item would do nothing, and the test would go on as if it had been
  // chosen.
  ASSERT_TRUE((*item)->isEnabled()) << text;
  (*item)->trigger();
  menu.close();
  // The next call finds its menu as a child of the box, so the old one must be gone first.
  ASSERT_TRUE(WaitUntil([&] { return edit.findChild<QMenu*>() == nullptr; }));
}

/// The first point of the box where a click puts the cursor at `cursor`.
QPoint PointOf(QLineEdit& edit, int cursor) {
  // Moves right one pixel at a time along the middle of the box until Qt reports the wanted
  // position. If none does, the point ends at the right edge.
  QPoint point(0, edit.height() / 2);
  while (point.x() < edit.width() && edit.cursorPositionAt(point) < cursor) point.rx()++;
  return point;
}

void Click(QLineEdit& edit, MouseAt click) {
  const QPoint point = PointOf(edit, click.cursor);
  if (click.twice) {
    QTest::mouseDClick(&edit, Qt::LeftButton, {}, point);
  } else {
    QTest::mouseClick(&edit, Qt::LeftButton, {}, point);
  }
}

void Click(QLineEdit& edit, MiddleClick click) {
  // The middle button pastes the selection clipboard, not the one of Ctrl+V, so it must be filled
  // before the click.
  QApplication::clipboard()->setText(QString::fromUtf8(click.text), QClipboard::Selection);
  // Without a position the click lands two pixels from the right edge, which is past the end of a
  // text that does not fill the box.
  const QPoint point = click.cursor < 0 ? QPoint(edit.width() - 2, edit.height() / 2) : PointOf(edit, click.cursor);
  QTest::mouseClick(&edit, Qt::MiddleButton, {}, point);
}

// Plays the actions in order on one box. Clipboard contents set by a paste stay there for later
// actions.
void Use(QLineEdit& edit, const std::vector<Keys>& keys) {
  for (const Keys& each : keys) {
    if (const char* const* text = std::get_if<const char*>(&each)) {
      QTest::keyClicks(&edit, QString::fromUtf8(*text));
    } else if (const QKeyCombination* key = std::get_if<QKeyCombination>(&each)) {
      QTest::keyClick(&edit, key->key(), key->keyboardModifiers());
    } else if (const Paste* paste = std::get_if<Paste>(&each)) {
      QApplication::clipboard()->setText(QString::fromUtf8(paste->text));
      QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else if (const MenuItem* item = std::get_if<MenuItem>(&each)) {
      Choose(edit, item->text);
    } else if (const Commit* commit = std::get_if<Commit>(&each)) {
      // An input method delivers its text in an event of its own, without key presses, so the box
      // must notice it by another way than its key handling.
      QInputMethodEvent input;
      input.setCommitString(QString::fromUtf8(commit->text));
      QApplication::sendEvent(&edit, &input);
    } else if (const MiddleClick* click = std::get_if<MiddleClick>(&each)) {
      Click(edit, *click);
    } else {
      // The last alternative has no test of its own. Another type added to Keys without a branch
      // above would make std::get throw here.
      Click(edit, std::get<MouseAt>(each));
    }
  }
}

// Stands for the end of the start text, whose length the tables then need not state.
constexpr int kEnd = -1;
constexpr QKeyCombination kUndo = Qt::CTRL | Qt::Key_Z;
constexpr QKeyCombination kRedo = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;
constexpr QKeyCombination kOtherRedo = Qt::CTRL | Qt::Key_Y;
constexpr QKeyCombination kSelectLeft = Qt::SHIFT | Qt::Key_Left;

/// What a box shows: its text, and its selection from where it began to where the cursor is.
struct Shown {
  QString text;
  int anchor;
  int cursor;

  bool operator==(const Shown&) const = default;
};

// GoogleTest finds this function by its name and uses it to print both sides of a failed
// comparison.
void PrintTo(const Shown& shown, std::ostream* out) {
  *out << '"' << shown.text.toStdString() << "\" from " << shown.anchor << " to " << shown.cursor;
}

Shown ShownBy(const QLineEdit& edit) {
  const int cursor = edit.cursorPosition();
  // Without a selection Qt has no selection start to give, so both ends are the cursor.
  if (!edit.hasSelectedText()) return {edit.text(), cursor, cursor};
  // Qt gives the two ends of a selection but not where it began, which is the end where the cursor
  // is not. In "zed", two steps of Shift+Left from the end leave the cursor at 1 and the selection
  // from 1 to 3, so the anchor is 3.
  return {edit.text(), cursor == edit.selectionStart() ? edit.selectionEnd() : edit.selectionStart(), cursor};
}

/// A start and the user's keys.
struct Steps {
  const char* does;
  const char* start;
  int cursor;
  std::vector<Keys> keys;
};

void Start(QLineEdit& edit, const Steps& each) {
  // Both boxes get the same size, so clicks meant for the same position have the same room. The
  // width leaves the test paths in full view.
  edit.resize(600, edit.sizeHint().height());
  // This must come before the keys, which act from the cursor.
  edit.setCursorPosition(each.cursor == kEnd ? edit.text().size() : each.cursor);
  Use(edit, each.keys);
}

/// The path box ends where a plain line edit ends with the same keys, but for the case of the file's own name.
/// The box takes both of the usual keys for redo, where a plain line edit takes the one that its desktop names.
Steps WithThisDesktopsRedo(Steps steps) {
  // Takes the first redo key of the desktop, and relies on there being one.
  const QKeyCombination redo = QKeySequence::keyBindings(QKeySequence::Redo).front()[0];
  for (Keys& each : steps.keys) {
    const QKeyCombination* const key = std::get_if<QKeyCombination>(&each);
    // The steps were passed by value, so the table's own row keeps its keys for the path box.
    if (key != nullptr && (*key == kRedo || *key == kOtherRedo)) each = redo;
  }
  return steps;
}

// Runs the steps on both boxes and compares where they end. The plain text first gets its name in
// lower case, the one difference allowed, so a failure means that the path box lost or moved
// something.
void ExpectAsPlain(const Steps& each) {
  SCOPED_TRACE(each.does);
  QLineEdit plain(QString::fromUtf8(each.start));
  // Only the plain box needs its redo key translated. The path box gets the keys as the table has
  // them.
  Start(plain, WithThisDesktopsRedo(each));
  PathEdit box(each.start);
  Start(box, each);
  Shown expected = ShownBy(plain);
  expected.text = ToQt(host::LowerCasePath(FromQt(expected.text)));
  // A redo can leave a plain line edit's cursor past the end of its text, where it would type blanks.
  expected.anchor = std::min(expected.anchor, static_cast<int>(expected.text.size()));
  expected.cursor = std::min(expected.cursor, static_cast<int>(expected.text.size()));
  EXPECT_EQ(ShownBy(box), expected);
}

/// What a box shows after the user's keys.
struct Case {
  const char* does;
  const char* start;
  int cursor;
  std::vector<Keys> keys;
  const char* shows;
};

TEST(PathEdit, TheNameIsInLowerCaseAsItIsTypedAndTheFoldersAsTheyWereTyped) {
  // In "makes a folder the name", two deletions leave "/data/Dir", shown as "dir", and the slash
  // brings the capital back. After "aA" and one Backspace the small a must remain, though both
  // letters looked alike. Typing "base/x" over "Base" must give "base", not the old capital,
  // although the shown letters do not change. Ü keeps its case in a name.
  const Case cases[] = {
      {"types a name", "/home/Me/Quorvel Data/", kEnd, {"My Long Database"}, "/home/Me/Quorvel Data/my long database"},
      {"types a folder, then a name", "/data/", kEnd, {"Old Files/New.DAT"}, "/data/Old Files/new.dat"},
      {"types in the middle of the name", "/data/abc", 7, {"XY"}, "/data/axybc"},
      {"makes a folder the name, and a folder again",
       "/data/Dir/x",
       kEnd,
       {Qt::Key_Backspace, Qt::Key_Backspace, "/"},
       "/data/Dir/"},
      {"deletes the second of two letters that differ in case alone",
       "/data/",
       kEnd,
       {"aA", Qt::Key_Backspace, "/"},
       "/data/a/"},
      {"types over a name in the letters that it shows",
       "/data/",
       kEnd,
       {"Base", kSelectLeft, kSelectLeft, kSelectLeft, kSelectLeft, "base/x"},
       "/data/base/x"},
      {"pastes over a name in the letters that it shows",
       "/data/Base",
       kEnd,
       {kSelectLeft, kSelectLeft, kSelectLeft, kSelectLeft, Paste{"base/x"}},
       "/data/base/x"},
      {"types a drive", "", kEnd, {"C:\\Quorvel\\People"}, "C:\\Quorvel\\people"},
      {"types national letters", "/data/", kEnd, {"ÜBER.DAT"}, "/data/Über.dat"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.does);
    PathEdit edit(each.start);
    edit.setCursorPosition(each.cursor == kEnd ? edit.text().size() : each.cursor);
    Use(edit, each.keys);
    EXPECT_EQ(edit.text(), QString::fromUtf8(each.shows));
    // The path given to the program must equal the shown text, with no remembered capitals in its
    // name.
    EXPECT_EQ(edit.path(), each.shows);
  }
}

TEST(PathEdit, EditsAndTakesBackAsAPlainLineEdit) {
  // Left and then Right return the cursor to its place but end the group of typing, so one undo
  // takes back only what came later. "abc", the two keys, "DEF" and an undo leave "/data/abc"; a
  // second undo leaves "/data/". Rows that end with a slash turn the name into a folder, which
  // reveals whether its capitals were kept.
  const Steps cases[] = {
      {"deletes on both sides", "abcdef", 3, {Qt::Key_Backspace, Qt::Key_Delete, kUndo}},
      {"deletes forward, then back", "abcdef", 3, {Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Backspace, kUndo}},
      {"deletes a selection and types", "zed", kEnd, {kSelectLeft, kSelectLeft, Qt::Key_Backspace, "xy", kUndo}},
      {"types a path over the whole text", "/home/Me/Quorvel Data/", kEnd, {Qt::CTRL | Qt::Key_A, "/tmp/x/Zed", kUndo}},
      {"types over a name", "/data/", kEnd, {"Base", kSelectLeft, kSelectLeft, kSelectLeft, kSelectLeft, "base/x"}},
      {"types over a name, and takes it back",
       "/data/",
       kEnd,
       {"Base", kSelectLeft, kSelectLeft, kSelectLeft, kSelectLeft, "base/x", kUndo}},
      {"pastes over a name, and takes it back",
       "/data/Base",
       kEnd,
       {kSelectLeft, kSelectLeft, kSelectLeft, kSelectLeft, Paste{"base/x"}, kUndo}},
      {"takes back the capitals typed since the cursor moved",
       "/data/",
       kEnd,
       {"abc", Qt::Key_Left, Qt::Key_Right, "DEF", kUndo}},
      {"takes back two groups of typing", "/data/", kEnd, {"abc", Qt::Key_Left, Qt::Key_Right, "DEF", kUndo, kUndo}},
      {"takes back a paste", "/data/", kEnd, {"x", Paste{"New.DAT"}, kUndo}},
      {"takes back typing after a paste", "/data/", kEnd, {Paste{"Old/"}, "NEW", kUndo}},
      {"makes a name of a folder again", "/data/", kEnd, {"Old", Qt::Key_Left, Qt::Key_Right, "/", kUndo}},
      {"makes a folder of a name again", "/data/Old/", kEnd, {Qt::Key_Backspace, kUndo}},
      {"gives back deleted capitals", "/data/", kEnd, {"ABC", Qt::Key_Backspace, Qt::Key_Backspace, kUndo, "/"}},
      {"gives back the capitals of a name typed over",
       "/data/",
       kEnd,
       {"Old", Qt::CTRL | Qt::Key_A, "x", kUndo, Qt::Key_End, "/"}},
      {"takes back typing over a selection", "/data/abc", kEnd, {kSelectLeft, kSelectLeft, "XYZ", kUndo}},
      {"takes back in the middle of the text", "/data/abc", 7, {"XY", kUndo}},
      {"takes back a deleted word", "/data/Old Name", kEnd, {Qt::CTRL | Qt::Key_Backspace, kUndo}},
      {"takes back typing over a word chosen with the mouse",
       "/Quorvel Data/Old",
       kEnd,
       {"X", MouseAt{.cursor = 3, .twice = true}, "Base", kUndo}},
      {"takes back typing where the mouse put the cursor",
       "/Quorvel Data/",
       kEnd,
       {"X", MouseAt{.cursor = 8}, "Y", kUndo}},
      {"takes back an input method's text", "/data/", kEnd, {"Ab", Commit{"Cd"}, "E", kUndo}},
      {"takes back a paste with the middle button after typing",
       "/data/",
       kEnd,
       {"Dir/FileX", MiddleClick{"MidDle"}, kUndo}},
      {"takes back typing after a paste with the middle button",
       "/data/",
       kEnd,
       {"Dir/", MiddleClick{"MidDle"}, "X", kUndo}},
      {"takes back a paste with the middle button elsewhere", "/data/Old", kEnd, {"X", MiddleClick{"Mid", 3}, kUndo}},
      {"takes back a paste typed after, the cursor unmoved", "/data/", kEnd, {"Dir/Base", Paste{"X.Dat"}, kUndo}},
      {"takes back Ctrl+K", "/data/", kEnd, {"Data", Qt::Key_Home, Qt::CTRL | Qt::Key_K, kUndo}},
      {"takes back Ctrl+U", "/data/", kEnd, {"Base", Qt::CTRL | Qt::Key_U, "x", kUndo, kUndo}},
      {"does again with Ctrl+Shift+Z", "/data/", kEnd, {"ab", Qt::Key_Left, Qt::Key_Right, "CD", kUndo, kUndo, kRedo}},
      {"does again with Ctrl+Y", "/data/", kEnd, {"ab", Qt::Key_Left, Qt::Key_Right, "CD", kUndo, kUndo, kOtherRedo}},
      {"does again what both deletions took",
       "abcdef",
       3,
       {Qt::Key_Backspace, Qt::Key_Delete, kUndo, kUndo, kRedo, kRedo}},
      {"does again a folder as it was typed",
       "/data/",
       kEnd,
       {"Old", Qt::Key_Left, Qt::Key_Right, "/", kUndo, Qt::Key_Left, kRedo}},
      {"forgets what was taken back once a key is typed",
       "/data/",
       kEnd,
       {"ab", Qt::Key_Left, Qt::Key_Right, "CD", kUndo, "X", kRedo}},
      {"takes back and does again in the context menu",
       "/data/",
       kEnd,
       {"abc", Qt::Key_Left, Qt::Key_Right, "DEF", MenuItem{"&Undo"}, MenuItem{"&Undo"}, MenuItem{"&Redo"}}},
      {"deletes in the context menu", "/data/Old", kEnd, {kSelectLeft, kSelectLeft, MenuItem{"Delete"}, "/", kUndo}},
      {"pastes in the context menu",
       "/data/",
       kEnd,
       {Paste{"A"}, kSelectLeft, MenuItem{"&Paste"}, Qt::Key_Backspace, kUndo, kUndo}},
  };
  for (const Steps& each : cases) ExpectAsPlain(each);
}

TEST(PathEdit, CopiesAndCutsWhatItShows) {
  PathEdit edit("/Data/");
  // Puts the cursor at the end without selecting anything.
  edit.end(false);
  Use(edit, {"Old", Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C});
  // The box remembers "Old", but the clipboard must get the "old" on display.
  EXPECT_EQ(QApplication::clipboard()->text(), "/Data/old");
  // The two selected letters are the end of the name. The capital before them stays remembered,
  // which the last check of this test depends on.
  Use(edit, {Qt::Key_End, kSelectLeft, kSelectLeft, Qt::CTRL | Qt::Key_X});
  EXPECT_EQ(QApplication::clipboard()->text(), "ld");
  EXPECT_EQ(edit.text(), "/Data/o");
  Use(edit, {Qt::Key_Home, MenuItem{"Select All"}, MenuItem{"Cu&t"}});
  EXPECT_EQ(QApplication::clipboard()->text(), "/Data/o");
  EXPECT_EQ(edit.text(), "");
  // What was cut is still as it was typed, for the one who takes it back.
  Use(edit, {kUndo, Qt::Key_End, "ld/"});
  // The undo brings back "/Data/o" with its hidden capital. Typing "ld/" then completes the
  // folder, which shows as "Old".
  EXPECT_EQ(edit.text(), "/Data/Old/");
}

/// The keys that copy or cut, each after its keys from a start of "/Data/Old".
struct Copying {
  const char* does;
  std::vector<Keys> keys;
  QKeySequence::StandardKey binding;  ///< Which the last key must be for this platform.
  const char* copied;
  // The text that the box shows afterwards: unchanged after a copy, shortened after a cut.
  const char* left;
};

TEST(PathEdit, EveryKeyThatCopiesGivesWhatTheBoxShows) {
  const Copying cases[] = {
      {"Ctrl+C", {Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C}, QKeySequence::Copy, "/Data/old", "/Data/old"},
      {"Ctrl+Insert", {Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_Insert}, QKeySequence::Copy, "/Data/old", "/Data/old"},
      {"Ctrl+X", {kSelectLeft, kSelectLeft, Qt::CTRL | Qt::Key_X}, QKeySequence::Cut, "ld", "/Data/o"},
      {"Shift+Delete", {kSelectLeft, kSelectLeft, Qt::SHIFT | Qt::Key_Delete}, QKeySequence::Cut, "ld", "/Data/o"},
      {"Ctrl+K", {Qt::Key_Left, Qt::Key_Left, Qt::CTRL | Qt::Key_K}, QKeySequence::DeleteEndOfLine, "ld", "/Data/o"},
      {"Ctrl+K at the start", {Qt::Key_Home, Qt::CTRL | Qt::Key_K}, QKeySequence::DeleteEndOfLine, "/Data/old", ""},
      {"Ctrl+U", {Qt::CTRL | Qt::Key_U}, QKeySequence::DeleteCompleteLine, "/Data/old", ""},
  };
  for (const Copying& each : cases) {
    SCOPED_TRACE(each.does);
    // Keys differ between desktops. The last key of the row is looked up among this platform's
    // bindings, and the row is passed over if it is not there.
    const QKeySequence last(std::get<QKeyCombination>(each.keys.back()));
    if (!QKeySequence::keyBindings(each.binding).contains(last)) continue;  // Not a key of this desktop.
    // Several rows expect the same text, so what an earlier row copied could otherwise pass for
    // this row's result.
    QApplication::clipboard()->clear();
    PathEdit edit("/Data/Old");
    edit.end(false);
    Use(edit, each.keys);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(each.copied));
    EXPECT_EQ(edit.text(), QString::fromUtf8(each.left));
  }
}

/// Offscreen Qt has neither the middle button's paste nor the keys of X, as Ctrl+K: the tests run again on a display.
TEST(PathEdit, EditsAsALineEditOnADisplayOfX) {
  // The run started below includes this very test, which would start yet another run if it did not
  // stop here.
  if (RunsOnADesktop()) GTEST_SKIP() << "this is the run on the display";
  Desktop desktop;
  // An empty answer means that the run had nothing to report.
  EXPECT_EQ(desktop.RunTestsHere("PathEdit.*"), "");
}

TEST(PathEdit, APathThatTheProgramSetsIsNotTakenBack) {
  PathEdit edit("/data/");
  edit.end(false);
  Use(edit, {"Old", Qt::Key_Left, Qt::Key_Right, "NEW", kUndo});
  // A path set by the program ends the history. Neither the undo nor the redo that follow may
  // bring back text from before it.
  edit.SetPath("/home/");
  Use(edit, {kUndo});
  EXPECT_EQ(edit.text(), "/home/");
  Use(edit, {kOtherRedo});
  EXPECT_EQ(edit.text(), "/home/");
  edit.setText("/Data/Old");
  // After setText the history starts anew: the undo takes back the typed slash and no more. "Old"
  // is then the name again and shows in lower case.
  Use(edit, {"/", kUndo});
  EXPECT_EQ(edit.text(), "/Data/old");
}

}  // namespace
}  // namespace quorvel::test
