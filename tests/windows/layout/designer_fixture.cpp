/*
 * Carries out the steps that the layout tests share: pressing buttons, scripting dialogs and
 * dragging controls. The two Expect methods merely register an answer, so they come before the
 * Push() or Popup() that opens the dialog.
 */
#include "windows/layout/designer_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "fields/properties_dialog.h"
#include "fields/select_field_dialog.h"

namespace quorvel::test {

FieldForm& DesignerTest::Form() const { return dynamic_cast<FieldForm&>(Child<QScrollArea>(Active(), "ScrollBox1")); }

void DesignerTest::Push(const QString& button) {
  Click(Active(), button);
  Settle();
}

void DesignerTest::ExpectProperties(const Entered& entered) {
  // A new name alone brings no question, nor does the type "Check Box" without a length; "Date"
  // does.
  if (!entered.length.isEmpty() || (!entered.type.isEmpty() && entered.type != "Check Box")) {
    boxes.ExpectQuestion(BoxType::kWarning, ::testing::HasSubstr("recalculate the field width"), Answer::kNo);
  }
  // Copies the values, because the handler runs after this method has returned.
  dialogs.Expect<TPropertiesForm>([entered](TPropertiesForm& dialog) {
    if (!entered.name.isEmpty()) Child<QLineEdit>(dialog, "FieldNameField").setText(entered.name);
    if (!entered.type.isEmpty()) Child<QComboBox>(dialog, "FieldTypeComboBox").setCurrentText(entered.type);
    if (!entered.length.isEmpty()) Child<QLineEdit>(dialog, "FieldLengthField").setText(entered.length);
    Click(dialog, "OKBtn");
  });
}

void DesignerTest::ExpectPicker(const QString& prompt, int field) {
  dialogs.Expect<TSelectFieldForm>([prompt, field](TSelectFieldForm& dialog) {
    EXPECT_EQ(Child<QLabel>(dialog, "Label1").text(), prompt);
    // Fields count from 1, list rows from 0.
    Child<QListWidget>(dialog, "DeleteFieldListBox").setCurrentRow(field - 1);
    Click(dialog, "OKButton");
  });
}

void DesignerTest::Popup(const QWidget& control, const QString& item) {
  RightClick(Surface(), control.geometry().center());
  auto& menu = Child<QMenu>(Surface(), "PopupMenu1");
  ASSERT_TRUE(menu.isVisible());
  // An unknown item leaves no entry active.
  for (QAction* const action : menu.actions()) {
    if (action->objectName() == item) menu.setActiveAction(action);
  }
  QTest::keyClick(&menu, Qt::Key_Return);
  Settle();
}

void DesignerTest::Move(const QWidget& control, QPoint distance) {
  // Takes hold inside the top left corner, away from the bottom right one that Resize() drags.
  const QPoint grab = control.pos() + QPoint(2, 2);
  Drag(Surface(), {grab, grab + distance});
}

void DesignerTest::Resize(const QWidget& control, QSize size) {
  Drag(Surface(), {control.geometry().bottomRight(), control.pos() + QPoint(size.width(), size.height())});
}

}  // namespace quorvel::test
