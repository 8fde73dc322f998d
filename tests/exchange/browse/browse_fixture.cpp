/*
 * Builds a database, shows the browse window on it and sends it keys as a user would, then reads
 * the page back as text. Opening and changing the view end in Settle, so the page is filled when
 * they return; Press and Type do not.
 */
#include "browse_fixture.h"

#include <QKeyEvent>
#include <QTest>

#include "platform/text/code_page.h"
#include "platform/widgets/radio_group.h"

namespace quorvel::test {

std::vector<Row> BrowseTest::NumberedRows(int count) {
  std::vector<Row> rows;
  for (int number = 0; number < count; ++number) rows.push_back({NameOf(number)});
  return rows;
}

// 1000 + 7 gives "1007" and, without its first digit, "N007". Up to 999 the names therefore sort
// like their numbers.
std::string BrowseTest::NameOf(int number) { return "N" + std::to_string(1000 + number).substr(1); }

void BrowseTest::Open(const std::vector<Row>& rows) {
  database = MakeDatabase("people.dat", rows);
  database->settings().browser_window_width = 600;
  database->settings().browser_window_height = 450;
  OpenAgain();
}

void BrowseTest::OpenAgain(BrowseView view) {
  window = std::make_unique<TBrowseForm>(nullptr, *database, view);
  ShowActive(*window);
  Settle();
}

void BrowseTest::Press(Qt::Key key) { QTest::keyClick(window->focusWidget(), key); }

void BrowseTest::Type(const QString& text) {
  for (const QChar character : text) {
    // Qt numbers its letter keys by the capital, so "z" is sent as Key_Z but keeps its own text.
    QKeyEvent press(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier, character);
    QCoreApplication::sendEvent(window->focusWidget(), &press);
  }
}

void BrowseTest::ChooseView(BrowseView view) {
  Child<RadioGroup>(*window, "ViewRange").SetIndex(static_cast<int>(view));
  Settle();
}

void BrowseTest::Settle() {
  // One round lays the window out, and the next fills the page for that size.
  for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
}

Names BrowseTest::Cells(int index) const {
  Names cells;
  for (const TBrowserRow& row : browser().rows()) cells.push_back(text::ToUtf8(row.cells.at(index)));
  return cells;
}

}  // namespace quorvel::test
