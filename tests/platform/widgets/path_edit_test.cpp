#include "platform/widgets/path_edit.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <variant>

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

/// A text to type, a key to press, a paste or a menu item to choose.
using Keys = std::variant<const char*, QKeyCombination, Paste, MenuItem>;

void Choose(PathEdit& edit, const char* text) {
  QContextMenuEvent request(QContextMenuEvent::Keyboard, edit.rect().center(), edit.mapToGlobal(edit.rect().center()));
  QApplication::sendEvent(&edit, &request);
  QMenu& menu = Child<QMenu>(edit, {});
  const QList<QAction*> items = menu.actions();
  const auto item = std::ranges::find_if(items, [&](const QAction* each) { return each->text().startsWith(text); });
  ASSERT_NE(item, items.end()) << text;
  (*item)->trigger();
  menu.close();
  ASSERT_TRUE(WaitUntil([&] { return edit.findChild<QMenu*>() == nullptr; }));
}

void Use(PathEdit& edit, const std::vector<Keys>& keys) {
  for (const Keys& each : keys) {
    if (const char* const* text = std::get_if<const char*>(&each)) {
      QTest::keyClicks(&edit, QString::fromUtf8(*text));
    } else if (const QKeyCombination* key = std::get_if<QKeyCombination>(&each)) {
      QTest::keyClick(&edit, key->key(), key->keyboardModifiers());
    } else if (const Paste* paste = std::get_if<Paste>(&each)) {
      QApplication::clipboard()->setText(QString::fromUtf8(paste->text));
      QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else {
      Choose(edit, std::get<MenuItem>(each).text);
    }
  }
}

constexpr int kEnd = -1;

/// What a box shows after the user's keys.
struct Case {
  const char* does;
  const char* start;
  int cursor;
  std::vector<Keys> keys;
  const char* shows;
  int cursor_after;
};

void Check(const Case& each) {
  SCOPED_TRACE(each.does);
  PathEdit edit(each.start);
  edit.setCursorPosition(each.cursor == kEnd ? edit.text().size() : each.cursor);
  Use(edit, each.keys);
  EXPECT_EQ(edit.text(), QString::fromUtf8(each.shows));
  EXPECT_EQ(edit.cursorPosition(), each.cursor_after == kEnd ? edit.text().size() : each.cursor_after);
}

TEST(PathEdit, TheNameIsInLowerCaseAsItIsTypedAndTheFoldersAsTheyWereTyped) {
  const Case cases[] = {
      {"types a name",
       "/home/Me/Quorvel Data/",
       kEnd,
       {"My Long Database"},
       "/home/Me/Quorvel Data/my long database",
       kEnd},
      {"types a folder, then a name", "/data/", kEnd, {"Old Files/New.DAT"}, "/data/Old Files/new.dat", kEnd},
      {"types in the middle of the name", "/data/abc", 7, {"XY"}, "/data/axybc", 9},
      {"makes a folder the name, and a folder again",
       "/data/Dir/x",
       kEnd,
       {Qt::Key_Backspace, Qt::Key_Backspace, "/"},
       "/data/Dir/",
       kEnd},
      {"deletes the second of two letters that differ in case alone",
       "/data/",
       kEnd,
       {"aA", Qt::Key_Backspace, "/"},
       "/data/a/",
       kEnd},
      {"types a drive", "", kEnd, {"C:\\Quorvel\\People"}, "C:\\Quorvel\\people", kEnd},
      {"types national letters", "/data/", kEnd, {"ÜBER.DAT"}, "/data/Über.dat", kEnd},
  };
  for (const Case& each : cases) Check(each);
}

TEST(PathEdit, UndoTakesBackWhatWasTypedOrPastedAndRedoDoesItAgain) {
  constexpr QKeyCombination kUndo = Qt::CTRL | Qt::Key_Z;
  constexpr QKeyCombination kRedo = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;
  constexpr QKeyCombination kOtherRedo = Qt::CTRL | Qt::Key_Y;
  const Case cases[] = {
      {"takes back the capitals typed since the cursor moved",
       "/data/",
       kEnd,
       {"abc", Qt::Key_Left, Qt::Key_Right, "DEF", kUndo},
       "/data/abc",
       kEnd},
      {"takes back one group of typing at a time",
       "/data/",
       kEnd,
       {"abc", Qt::Key_Left, Qt::Key_Right, "DEF", kUndo, kUndo},
       "/data/",
       kEnd},
      {"takes back a paste alone", "/data/", kEnd, {"x", Paste{"New.DAT"}, kUndo}, "/data/x", kEnd},
      {"takes back typing alone after a paste", "/data/", kEnd, {Paste{"Old/"}, "NEW", kUndo}, "/data/Old/", kEnd},
      {"makes a name of a folder again",
       "/data/",
       kEnd,
       {"Old", Qt::Key_Left, Qt::Key_Right, "/", kUndo},
       "/data/old",
       kEnd},
      {"gives back deleted capitals as they were typed",
       "/data/",
       kEnd,
       {"ABC", Qt::Key_Backspace, Qt::Key_Backspace, kUndo, "/"},
       "/data/ABC/",
       kEnd},
      {"takes back typing over a selection with what was typed after it",
       "/data/abc",
       kEnd,
       {Qt::SHIFT | Qt::Key_Left, Qt::SHIFT | Qt::Key_Left, "XYZ", kUndo},
       "/data/abc",
       7},
      {"takes back in the middle of the text, with the cursor where the typing began",
       "/data/abc",
       7,
       {"XY", kUndo},
       "/data/abc",
       7},
      {"does again with Ctrl+Shift+Z",
       "/data/",
       kEnd,
       {"ab", Qt::Key_Left, Qt::Key_Right, "CD", kUndo, kUndo, kRedo},
       "/data/ab",
       kEnd},
      {"does again with Ctrl+Y",
       "/data/",
       kEnd,
       {"ab", Qt::Key_Left, Qt::Key_Right, "CD", kUndo, kUndo, kOtherRedo},
       "/data/ab",
       kEnd},
      {"does again a folder as it was typed",
       "/data/",
       kEnd,
       {"Old", Qt::Key_Left, Qt::Key_Right, "/", kUndo, Qt::Key_Left, kRedo},
       "/data/Old/",
       kEnd},
      {"forgets what was taken back once a key is typed",
       "/data/",
       kEnd,
       {"ab", Qt::Key_Left, Qt::Key_Right, "CD", kUndo, "X", kRedo},
       "/data/abx",
       kEnd},
      {"takes back and does again in the context menu",
       "/data/",
       kEnd,
       {"abc", Qt::Key_Left, Qt::Key_Right, "DEF", MenuItem{"&Undo"}, MenuItem{"&Undo"}, MenuItem{"&Redo"}},
       "/data/abc",
       kEnd},
  };
  for (const Case& each : cases) Check(each);
}

TEST(PathEdit, APathThatTheProgramSetsIsNotTakenBack) {
  PathEdit edit("/data/");
  edit.end(false);
  Use(edit, {"Old", Qt::Key_Left, Qt::Key_Right, "NEW", Qt::CTRL | Qt::Key_Z});
  edit.SetPath("/home/");
  Use(edit, {Qt::CTRL | Qt::Key_Z});
  EXPECT_EQ(edit.text(), "/home/");
  Use(edit, {Qt::CTRL | Qt::Key_Y});
  EXPECT_EQ(edit.text(), "/home/");
}

}  // namespace
}  // namespace quorvel::test
