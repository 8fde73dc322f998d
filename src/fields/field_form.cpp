#include "fields/field_form.h"

#include <QLabel>

#include "database/field_defaults.h"

namespace quorvel {
namespace {

// Room to reach the right and the bottom edge of the outermost controls.
constexpr QSize kPageMargin{8, 8};

QList<QWidget*> Present(const FieldControls& controls) {
  QList<QWidget*> present{controls.caption, controls.editor};
  present.removeAll(nullptr);
  return present;
}

}  // namespace

void StoreGeometry(const FieldControls& controls, TFieldRecord& field) {
  if (controls.caption != nullptr) {
    field.caption_left = Pixels(controls.caption->x());
    field.caption_top = Pixels(controls.caption->y());
  }
  if (controls.editor != nullptr) {
    field.field_left = Pixels(controls.editor->x());
    field.field_top = Pixels(controls.editor->y());
    field.field_width = Pixels(controls.editor->width());
    field.field_height = Pixels(controls.editor->height());
  }
}

FieldForm::FieldForm(QSize least_page_size) : least_page_size_(least_page_size) {
  setObjectName("ScrollBox1");
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  setWidget(new QWidget);
  FitPage();
}

void FieldForm::SetControls(int field, FieldControls controls) {
  RemoveControls(field);
  fields_[field] = controls;
  for (QWidget* control : Present(controls)) {
    const QRect place = control->geometry();
    control->setParent(widget());
    control->setGeometry(place);
    control->show();
  }
  // A long caption never covers an editor.
  if (controls.caption != nullptr) controls.caption->lower();
  FitPage();
}

void FieldForm::RemoveControls(int field) {
  const auto removed = fields_.extract(field);
  if (removed.empty()) return;
  // Left to itself, the focus would move on to the next control, perhaps of another window, and raise that.
  if (removed.mapped().editor == focusWidget()) setFocus();
  qDeleteAll(Present(removed.mapped()));
  FitPage();
}

void FieldForm::DeleteField(int field) {
  RemoveControls(field);
  std::map<int, FieldControls> renumbered;
  for (const auto& [number, controls] : fields_) renumbered[number > field ? number - 1 : number] = controls;
  fields_ = std::move(renumbered);
}

QWidget* FieldForm::ControlAt(QPoint point) const {
  QWidget* control = widget()->childAt(point);
  while (control != nullptr && control->parentWidget() != widget()) control = control->parentWidget();
  return control;
}

int FieldForm::FieldOf(const QWidget* control) const {
  for (const auto& [number, controls] : fields_) {
    if (Present(controls).contains(control)) return number;
  }
  return 0;
}

void FieldForm::ScrollTo(int field) {
  const QWidget* const editor = fields_.at(field).editor;
  if (editor != nullptr) ensureVisible(editor->x(), editor->geometry().bottom());
}

void FieldForm::MoveAll(QPoint step) {
  for (const auto& [number, controls] : fields_) {
    for (QWidget* control : Present(controls)) control->move(control->pos() + step);
  }
  FitPage();
}

void FieldForm::FitPage() {
  const QPoint corner = widget()->childrenRect().bottomRight();
  widget()->setMinimumSize(least_page_size_.expandedTo(QSize(corner.x(), corner.y()) + kPageMargin));
}

}  // namespace quorvel
