/*
 * Opens the file dialogs of three commands on a folder with one file and reads back what the list
 * paints. The columns must fit into the view, and the texts outside the type column must be
 * neither cut nor shortened.
 */
#include <gmock/gmock.h>

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

#include "shared/files.h"
#include "support/widgets/drawn_texts.h"
#include "windows/support/main_window_fixture.h"

namespace quorvel::test {
namespace {

using ::testing::Contains;
using ::testing::Field;

using FileListsTest = MainWindowTest;

constexpr int kTypeColumn = 2;

TEST_F(FileListsTest, OpenDeleteAndReorganizeShowTheNameSizeAndDateOfAFileWhole) {
  // 34,304 bytes are 33.5 times 1024, which the size column must show as 33.50 KiB.
  WriteBytes(DataFolder + "contacts.dat", std::string(34'304, 'x'));
  for (const char* const command : {"FileOpen", "DeleteDatabase1", "ReorganizeDatabase1"}) {
    dialogs.Expect<QFileDialog>([command](QFileDialog& dialog) {
      const auto& view = Child<QTreeView>(dialog, "treeView");
      // The folder is read in the background, so the row appears some time after the dialog does.
      ASSERT_TRUE(WaitUntil([&] { return view.model()->rowCount(view.rootIndex()) == 1; }));
      QCoreApplication::processEvents();
      EXPECT_LE(view.header()->length(), view.viewport()->width()) << command << ": the columns are not all in view";

      const std::vector<DrawnText> texts = DrawnTexts(*view.viewport());
      // The type column shows what the desktop calls the file, which varies.
      const QHeaderView& header = *view.header();
      // Judged by the room and not by the extent: a text too long for its column reaches past the
      // edge, while the room left to it stays inside.
      const auto is_type = [&](const DrawnText& text) {
        return text.room.left() >= header.sectionPosition(kTypeColumn) &&
               text.room.right() <= header.sectionPosition(kTypeColumn) + header.sectionSize(kTypeColumn);
      };
      EXPECT_THAT(texts, Contains(Field(&DrawnText::text, QString("contacts.dat")))) << command;
      EXPECT_THAT(texts, Contains(Field(&DrawnText::text, QString("33.50 KiB")))) << command;
      for (const DrawnText& text : texts) {
        if (is_type(text)) continue;
        // U+2026 is the ellipsis that a view puts in place of what does not fit. A text shortened
        // that way lies within its room, so IsCut alone would let it pass.
        EXPECT_FALSE(IsCut(text) || text.text.contains(QChar(0x2026)))
            << command << ": " << ::testing::PrintToString(text);
      }
      dialog.reject();
    });
    Choose(command);
  }
}

}  // namespace
}  // namespace quorvel::test
