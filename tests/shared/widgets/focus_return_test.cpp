// Where the keyboard goes once a window that only passes by has gone, and the window manager has given it to nobody.

#include "shared/widgets/focus_return.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <array>
#include <functional>

#include "shared/installed.h"
#include "support/widgets/driving.h"

namespace quorvel {
namespace {

using test::Child;

/// A workspace of two child windows, each with the controls "First", "Second" and "Home"; the second child is in front.
/// The keyboard's home is the control "Home" of the child in front, which no one gives the focus.
class FocusReturnTest : public ::testing::Test, private KeyboardHome {
 protected:
  FocusReturnTest() {
    for (QMdiSubWindow*& child : children_) {
      auto* controls = new QWidget;
      auto* column = new QVBoxLayout(controls);
      for (const char* name : {"First", "Second", "Home"}) {
        column->addWidget(new QLineEdit);
        column->itemAt(column->count() - 1)->widget()->setObjectName(name);
      }
      Child<QWidget>(*controls, "Home").setFocusPolicy(Qt::ClickFocus);
      child = area_.addSubWindow(controls);
    }
    area_.resize(600, 400);
    test::ShowActive(area_);
    RememberFocus();
    Focus(Control(Behind, "First"));
    Focus(Control(InFront, "Second"));
  }

  static constexpr int Behind = 0;
  static constexpr int InFront = 1;

  QWidget& Control(int child, const char* name) const { return Child<QWidget>(*children_.at(child), name); }

  void Focus(QWidget& control) {
    if (auto* const child = qobject_cast<QMdiSubWindow*>(control.parentWidget()->parentWidget())) {
      area_.setActiveSubWindow(child);
    }
    control.activateWindow();
    control.setFocus();
    ASSERT_TRUE(test::WaitUntil([&] { return control.hasFocus(); }));
  }

  /// A window passes by, and the keyboard is lost while `meanwhile` runs.
  void PassBy(const std::function<void()>& meanwhile) {
    auto* window = new QDialog;
    ReturnFocusAfter(*window);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    if (QWidget* const focus = QApplication::focusWidget()) focus->clearFocus();
    QApplication::setActiveWindow(nullptr);
    meanwhile();
    delete window;
    QCoreApplication::processEvents();
  }

  [[nodiscard]] QWidget* Control() const override { return home_ ? &Control(InFront, "Home") : nullptr; }

  QMdiArea area_;
  std::array<QMdiSubWindow*, 2> children_{};
  bool home_ = true;
  Installed<KeyboardHome> installed_{*this};
};

TEST_F(FocusReturnTest, TheKeyboardGoesBackToTheControlThatHadItOrToTheNextBestInTheWindowInFront) {
  QLineEdit* added = nullptr;
  QDialog dialog;
  auto* in_dialog = new QLineEdit(&dialog);
  dialog.setWindowModality(Qt::ApplicationModal);
  const auto nothing = [] {};
  const struct {
    const char* meanwhile;
    std::function<void()> before;
    std::function<void()> happen;
    std::function<QWidget*()> expected;
  } cases[] = {
      {"nothing", nothing, nothing, [&] { return &Control(InFront, "Second"); }},
      {"the control is replaced by one that its window focuses while it cannot have the keyboard", nothing,
       [&] {
         delete &Control(InFront, "Second");
         added = new QLineEdit(Control(InFront, "First").parentWidget());
         added->show();
         added->setFocus();
       },
       [&] { return added; }},
      // The control in the child behind had the keyboard earlier, but is out of sight.
      {"every control that had the keyboard in the child in front goes", nothing,
       [&] {
         delete added;
         delete &Control(InFront, "First");
         if (QWidget* const focus = children_.at(InFront)->focusWidget()) focus->clearFocus();
       },
       [&] { return &Control(InFront, "Home"); }},
      {"nothing, in a dialog that stays",
       [&] {
         dialog.show();
         Focus(*in_dialog);
       },
       nothing, [&] { return in_dialog; }},
      {"everything goes", nothing,
       [&] {
         dialog.hide();
         home_ = false;
         delete &Control(InFront, "Home");
       },
       [&] { return &area_; }},
  };
  for (const auto& [meanwhile, before, happen, expected] : cases) {
    SCOPED_TRACE(meanwhile);
    before();
    PassBy(happen);
    EXPECT_TRUE(test::WaitUntil([&] { return QApplication::focusWidget() == expected(); }));
    EXPECT_EQ(QApplication::activeWindow(), expected()->window());
  }
}

}  // namespace
}  // namespace quorvel
