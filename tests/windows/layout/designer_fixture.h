#pragma once

#include <QLabel>

#include "fields/field_form.h"
#include "support/widgets/mouse.h"
#include "windows/support/main_window_fixture.h"

namespace quorvel::test {

/// What to enter in Field Properties; whatever is left empty stays as the dialog offers it.
struct Entered {
  QString name;
  QString type;
  QString length;
};

/// The main window with a layout editor, or a record window in layout mode, in front.
class DesignerTest : public MainWindowTest {
 protected:
  using MainWindowTest::MainWindowTest;

  FieldForm& Form() const;
  QWidget& Surface() const { return Child<QWidget>(Active(), "DesignSurface"); }
  QWidget& Editor(int field) const { return *Form().fields().at(field).editor; }
  QLabel& Caption(int field) const { return *Form().fields().at(field).caption; }

  /// Presses a button of the active window.
  void Push(const QString& button);

  /// The next dialog is Field Properties. A type or a length brings the question about the width: No is the answer.
  void ExpectProperties(const Entered& entered);

  /// The next dialog is the field picker with this prompt.
  void ExpectPicker(const QString& prompt, int field);

  /// Chooses an item of the popup menu of a control.
  void Popup(const QWidget& control, const QString& item);

  void Move(const QWidget& control, QPoint distance);
  void Resize(const QWidget& control, QSize size);
};

}  // namespace quorvel::test
