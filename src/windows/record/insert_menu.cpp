/*
 * Puts today's date or the current time into the editor on which the menu was opened. One menu
 * serves many editors: AttachTo hooks up each, and a request records the editor in editor_ before
 * the popup shows, which Insert relies on.
 */
#include "windows/record/insert_menu.h"

#include <QLineEdit>

#include "database/settings.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/picture_field.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {

InsertMenu::InsertMenu(QWidget* owner)
    : QMenu(owner),
      insert_date_(Named("InsertDate1", addAction(Icon("calendar"), "Insert &Date"))),
      insert_time_(Named("InsertTime1", addAction(Icon("clock"), "Insert &Time"))) {
  setObjectName("PopupMenu2");
  connect(insert_date_, &QAction::triggered, this, [this] {
    // Read once, so that the number and the text describe the same day.
    const text::DayNumber today = text::Today();
    Insert(today, text::FormatDate(today, ProgramSettings.date_format));
  });
  connect(insert_time_, &QAction::triggered, this, [this] {
    const text::TimeOfDay now = text::CurrentTime();
    Insert(now, text::FormatTime(now, ProgramSettings.time_format));
  });
}

bool InsertMenu::Serves(FieldType type) {
  return type == FieldType::kString || type == FieldType::kDate || type == FieldType::kTime;
}

void InsertMenu::AttachTo(QLineEdit& editor, FieldType type) {
  editor.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&editor, &QWidget::customContextMenuRequested, this, [this, &editor, type](QPoint point) {
    // Checked at each request, as an editor can switch between reading and writing after it was
    // attached.
    if (editor.isReadOnly()) return;
    editor_ = &editor;
    // A string field gets both commands, a date or time field only its own.
    insert_date_->setEnabled(type != FieldType::kTime);
    insert_time_->setEnabled(type != FieldType::kDate);
    popup(editor.mapToGlobal(point));
  });
}

void InsertMenu::Insert(std::int32_t value, const std::string& as_text) {
  if (auto* const picture = dynamic_cast<PictureField*>(editor_)) {
    picture->SetValue(value);
  } else {
    // Selecting everything first makes insert replace the old text instead of adding to it at the
    // cursor.
    editor_->selectAll();
    editor_->insert(ToQt(as_text));
  }
}

}  // namespace quorvel
