#include "fields/place_entries.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <climits>

#include "platform/widgets/dialog.h"
#include "platform/widgets/number_field.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

constexpr int kDigits = 5;

QGridLayout& AddGroup(QLayout& column, const QString& title) {
  auto* group = new QGroupBox(title);
  column.addWidget(group);
  return *new QGridLayout(group);
}

}  // namespace

NumberField* NumberEntries::Add(const char* name, int FieldProperties::*property) {
  auto* control = Named(name, new NumberField(kDigits, 0));
  control->setFixedWidth(control->fontMetrics().horizontalAdvance('8') * 2 * kDigits);
  entries_.emplace_back(control, property);
  return control;
}

void NumberEntries::Show(const FieldProperties& properties) {
  for (const auto& [control, property] : entries_) control->SetValue(properties.*property);
}

void NumberEntries::ReadInto(FieldProperties& properties) const {
  for (const auto& [control, property] : entries_) {
    properties.*property = static_cast<int>(std::clamp<double>(control->Value(), INT_MIN, INT_MAX));
  }
}

bool NumberEntries::Check() const {
  for (const auto& [control, property] : entries_) {
    if (control->Complaint().empty()) continue;
    ShowMessageBox("Error", control->Complaint());
    control->setFocus();
    return false;
  }
  return true;
}

PlaceEntries::PlaceEntries(const QString& height_caption)
    : show_caption_(Named("ShowCaptionCheckBox", new QCheckBox("&Show Caption"))) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});

  QGridLayout& field = AddGroup(*column, "Field (In Pixels)");
  PlaceLabelled(field, 0, 0, "&Top", numbers_.Add("FieldTopField", &FieldProperties::top));
  PlaceLabelled(field, 0, 1, "Le&ft", numbers_.Add("FieldLeftField", &FieldProperties::left));
  PlaceLabelled(field, 1, 0, height_caption, numbers_.Add("FieldHeightField", &FieldProperties::height));
  PlaceLabelled(field, 1, 1, "&Width", numbers_.Add("FieldWidthField", &FieldProperties::width));

  QGridLayout& caption = AddGroup(*column, "Caption (In Pixels)");
  caption.addWidget(show_caption_, 0, 0, 1, 4);
  PlaceLabelled(caption, 1, 0, "T&op", numbers_.Add("CaptionTopField", &FieldProperties::caption_top));
  PlaceLabelled(caption, 1, 1, "L&eft", numbers_.Add("CaptionLeftField", &FieldProperties::caption_left));
}

void PlaceEntries::Show(const FieldProperties& properties) {
  numbers_.Show(properties);
  show_caption_->setChecked(properties.show_caption);
}

void PlaceEntries::ReadInto(FieldProperties& properties) const {
  numbers_.ReadInto(properties);
  properties.show_caption = show_caption_->isChecked();
}

void PlaceLabelled(QGridLayout& grid, int row, int pair, const QString& caption, QWidget* control, int span) {
  // A label between two controls stands close to its own.
  grid.addWidget(MakeLabelFor(caption, control), row, 2 * pair, pair == 0 ? Qt::AlignLeft : Qt::AlignRight);
  grid.addWidget(control, row, 2 * pair + 1, 1, span);
}

}  // namespace quorvel
