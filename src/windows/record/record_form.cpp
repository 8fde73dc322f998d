/*
 * Keeps one editor for each field that has one, and passes record bytes between them and the
 * caller's buffer. The layout supplies each field's definition and its place in the tab order.
 * EditorsInTabOrder is the common route to the editors: chaining, loading, checking and storing
 * all walk its result. Editors change only what they display until StoreEditors writes a record.
 */
#include "windows/record/record_form.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "database/layout_database.h"
#include "fields/field_editors.h"
#include "platform/text/code_page.h"
#include "shared/messages.h"
#include "windows/record/insert_menu.h"

namespace quorvel {

RecordForm::RecordForm(const TLayoutDatabase& layout) : layout_(layout), insert_menu_(new InsertMenu(this)) {
  for (int number = 1; number <= layout.FieldCount(); ++number) CreateFieldEditor(number);
  ApplyTabOrder();
}

// A field type that the insert menu serves must have a QLineEdit as its editor; the cast to a
// reference throws std::bad_cast otherwise. A new editor has neither its object name nor its place
// in the tab chain until ApplyTabOrder runs again.
void RecordForm::CreateFieldEditor(int field_number) {
  const TFieldRecord& field = layout_.field(field_number);
  const FieldControls controls = MakeFieldControls(field);
  SetControls(field_number, controls);
  if (InsertMenu::Serves(field.type)) insert_menu_->AttachTo(dynamic_cast<QLineEdit&>(*controls.editor), field.type);
}

void RecordForm::ApplyTabOrder() {
  // The chain is a ring: without the form as its start, "last field first" would be the same ring as before.
  // Qt only chains what takes the focus.
  setFocusPolicy(Qt::TabFocus);
  QWidget* previous = this;
  for (const auto& [number, editor] : EditorsInTabOrder()) {
    // Every editor is renamed on each run, so a former first field gives up the name that
    // FirstField searches for.
    editor->setObjectName(previous == this ? "FirstField" : "Field" + QString::number(number));
    setTabOrder(previous, editor);
    previous = editor;
  }
  setFocusPolicy(Qt::NoFocus);
}

QWidget* RecordForm::FirstField() const { return findChild<QWidget*>("FirstField"); }

void RecordForm::FocusFirstField() {
  if (QWidget* const first = FirstField()) Focus(*first);
}

// Focus reads the flag too, so a change of mode must come here before it focuses a field.
void RecordForm::SetEditable(bool editable) {
  editable_ = editable;
  for (const auto& [number, editor] : EditorsInTabOrder()) FieldEditor::Of(*editor).SetEditable(editable);
}

void RecordForm::LoadEditors(ByteView record) {
  for (const auto& [number, editor] : EditorsInTabOrder()) FieldEditor::Of(*editor).Load(record, layout_.field(number));
}

bool RecordForm::StoreEditors(ByteSpan record) {
  const std::vector<Entry> editors = EditorsInTabOrder();
  // All editors are checked before any is stored. With a single loop, an objection to the third
  // field would leave the first two already written.
  for (const auto& [number, editor] : editors) {
    const std::string objection = FieldEditor::Of(*editor).Objection();
    if (objection.empty()) continue;
    ShowMessageBox("Error", text::ToUtf8(layout_.field(number).field_name) + ": " + objection);
    Focus(*editor);
    return false;
  }
  for (const auto& [number, editor] : editors) FieldEditor::Of(*editor).Store(record, layout_.field(number));
  return true;
}

// Keys arrive here when the focused editor has no use for them.
void RecordForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    focusNextChild();
  } else if (event->key() == Qt::Key_Escape) {
    emit EscapePressed();
  } else {
    FieldForm::keyPressEvent(event);
  }
}

std::vector<RecordForm::Entry> RecordForm::EditorsInTabOrder() const {
  std::vector<Entry> editors;
  for (const auto& [number, controls] : fields()) {
    if (controls.editor != nullptr) editors.push_back({number, controls.editor});
  }
  // Equal tab orders keep the sequence of fields(): if that gives 1, 2, 3 with tab orders 2, 1, 2,
  // the result is 2, 1, 3.
  std::ranges::stable_sort(editors, {}, [this](Entry entry) { return layout_.field(entry.field_number).tab_order; });
  return editors;
}

void RecordForm::Focus(QWidget& editor) {
  editor.setFocus();
  ensureWidgetVisible(&editor);
  if (auto* const line = qobject_cast<QLineEdit*>(&editor); line != nullptr && editable_) line->selectAll();
}

void RecordForm::SendToFocusedEditor(const char* slot) {
  QWidget* const editor = focusWidget();
  // Both classes have cut, copy and paste as slots, which lets them be invoked by name. With no
  // focus widget both casts give null, and nothing happens.
  if (qobject_cast<QLineEdit*>(editor) != nullptr || qobject_cast<QPlainTextEdit*>(editor) != nullptr) {
    QMetaObject::invokeMethod(editor, slot);
  }
}

}  // namespace quorvel
