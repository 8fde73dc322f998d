/*
 * Supplies the main-window tests with a visible frame and with ways to choose menu items, press
 * keys and type. Choose and Press finish with Settle, so a test sees the window after pending
 * events are handled; Type does not.
 */
#include "windows/support/main_window_fixture.h"

#include <QMenuBar>

namespace quorvel::test {
namespace {

// Searches depth first, testing an item before its submenu, and returns null if the name is not
// found.
QAction* FindItem(const QWidget& menu, const QString& name) {
  for (QAction* const action : menu.actions()) {
    if (action->objectName() == name) return action;
    if (QAction* const inside = action->menu() != nullptr ? FindItem(*action->menu(), name) : nullptr) return inside;
  }
  return nullptr;
}

}  // namespace

MainWindowTest::MainWindowTest(NetworkType network_type) : station(network_type) {
  frame.resize(1024, 740);
  ShowActive(frame);
}

std::string MainWindowTest::MakeClosedDatabase(const std::string& name, const std::vector<Row>& rows,
                                               const std::vector<TFieldRecord>& fields) {
  // The temporary database is destroyed at the end of this statement, after its name has been
  // copied into the result.
  return MakeDatabase(name, rows, fields)->file_name();
}

QAction& MainWindowTest::MenuItem(const QString& name) const {
  QAction* const item = FindItem(*frame.menuBar(), name);
  if (item == nullptr) throw std::runtime_error("no menu item named " + name.toStdString());
  return *item;
}

void MainWindowTest::Choose(const QString& name) {
  QAction& item = MenuItem(name);
  EXPECT_TRUE(item.isEnabled()) << name.toStdString();
  item.trigger();
  Settle();
}

void MainWindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(frame.windowHandle(), key, modifiers);
  Settle();
}

// The target is looked up once, so the whole text goes to that widget even if the focus moves
// meanwhile.
void MainWindowTest::Type(const QString& text) { QTest::keyClicks(frame.focusWidget(), text); }

void MainWindowTest::Settle() {
  // processEvents() alone does not carry out deleteLater() requests, so they are sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  // An open modal window keeps the activation; otherwise the frame takes it back.
  if (frame.isVisible() && QApplication::activeModalWidget() == nullptr && !frame.isActiveWindow()) ShowActive(frame);
}

}  // namespace quorvel::test
