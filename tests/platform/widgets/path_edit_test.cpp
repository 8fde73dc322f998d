#include "platform/widgets/path_edit.h"

#include <gmock/gmock.h>

#include <QTest>

#include <variant>

#include "support/widgets/driving.h"

namespace quorvel::test {
namespace {

/// A text to type, or a key to press.
using Keys = std::variant<const char*, Qt::Key>;

TEST(PathEdit, TheNameIsInLowerCaseAsItIsTypedAndTheFoldersAsTheyWereTyped) {
  constexpr int kEnd = -1;
  const struct {
    const char* does;
    const char* start;
    int cursor;
    std::vector<Keys> keys;
    const char* shows;
    int cursor_after;
  } cases[] = {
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
  for (const auto& [does, start, cursor, keys, shows, cursor_after] : cases) {
    SCOPED_TRACE(does);
    PathEdit edit(start);
    edit.setCursorPosition(cursor == kEnd ? edit.text().size() : cursor);
    for (const Keys& each : keys) {
      if (const char* const* text = std::get_if<const char*>(&each)) {
        QTest::keyClicks(&edit, QString::fromUtf8(*text));
      } else {
        QTest::keyClick(&edit, std::get<Qt::Key>(each));
      }
    }
    EXPECT_EQ(edit.text(), QString::fromUtf8(shows));
    EXPECT_EQ(edit.cursorPosition(), cursor_after == kEnd ? edit.text().size() : cursor_after);
  }
}

}  // namespace
}  // namespace quorvel::test
