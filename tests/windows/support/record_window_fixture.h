#pragma once

#include <QLineEdit>

#include "windows/record/record_form.h"
#include "windows/record/record_window.h"
#include "windows/support/main_window_fixture.h"

namespace quorvel::test {

/// A record window on the sample fields, inside the real main window.
class RecordWindowTest : public MainWindowTest {
 protected:
  enum SampleField { kName = 1, kBorn, kNotes, kSalary, kActive, kStart };

  using MainWindowTest::MainWindowTest;

  void Open(const std::vector<Row>& rows = SampleRows()) { Show(MakeDatabase("people", rows)); }

  TDatabaseForm& window() const { return Active<TDatabaseForm>(); }
  TDatabaseFile& database() const { return window().database(); }

  template <typename Widget = QLineEdit>
  Widget& Editor(int field) const {
    return dynamic_cast<Widget&>(*window().form().fields().at(field).editor);
  }

  QString ShownName() const { return Editor(kName).text(); }

  /// Replaces a line editor's text from the keyboard.
  void Overtype(int field, const QString& text) {
    Editor(field).setFocus();
    Editor(field).selectAll();
    Press(Qt::Key_Delete);
    Type(text);
  }
};

}  // namespace quorvel::test
