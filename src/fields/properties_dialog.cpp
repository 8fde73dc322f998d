#include "fields/properties_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <array>
#include <climits>

#include "platform/widgets/number_field.h"
#include "platform/widgets/stored_text_edit.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

constexpr int kDigits = 5;

struct TypeChoice {
  const char* name;
  FieldType type;
};

constexpr std::array<TypeChoice, 6> kTypes{{{"String", FieldType::kString},
                                            {"Number", FieldType::kNumber},
                                            {"Date", FieldType::kDate},
                                            {"Time", FieldType::kTime},
                                            {"Check Box", FieldType::kCheckBox},
                                            {"Memo", FieldType::kMemo}}};

/// -1 for a type that is not in the list.
int PositionOf(FieldType type) {
  const auto found = std::ranges::find(kTypes, type, &TypeChoice::type);
  return found != kTypes.end() ? static_cast<int>(found - kTypes.begin()) : -1;
}

int WholeNumberIn(const NumberField& control) {
  return static_cast<int>(std::clamp<double>(control.Value(), INT_MIN, INT_MAX));
}

/// A control behind its label, at a row and a pair of columns.
void Place(QGridLayout& grid, int row, int pair, const QString& caption, QWidget* control, int span = 1) {
  grid.addWidget(MakeLabelFor(caption, control), row, 2 * pair);
  grid.addWidget(control, row, 2 * pair + 1, 1, span);
}

}  // namespace

TPropertiesForm::TPropertiesForm(QWidget* owner, TFieldRecord field, bool new_field)
    : Dialog(owner, "Field Properties", HelpContext::kNewDatabase),
      field_(std::move(field)),
      new_field_(new_field),
      name_(Named("FieldNameField", new StoredLineEdit(kMaxFieldNameLength))),
      type_(Named("FieldTypeComboBox", new QComboBox)),
      character_case_(Named("CharacterCaseComboBox", new QComboBox)),
      length_(MakeNumberEntry("FieldLengthField", &FieldProperties::length)),
      decimal_places_(MakeNumberEntry("DecimalPlacesField", &FieldProperties::decimal_places)),
      show_caption_(Named("ShowCaptionCheckBox", new QCheckBox("&Show Caption"))) {
  for (const TypeChoice& choice : kTypes) type_->addItem(choice.name);
  character_case_->addItems({"Normal Case", "Upper Case", "Lower Case"});

  content()->addLayout(MakeDefinitionRows());
  content()->addWidget(MakeFieldGroup());
  content()->addWidget(MakeCaptionGroup());
  AddOkButton();
  AddCancelButton();
  AddHelpButton();
  FixSize();

  Show(FieldProperties::Of(field_));
  connect(type_, &QComboBox::currentIndexChanged, this, &TPropertiesForm::FieldTypeComboBoxChange);
  name_->setFocus();
  name_->selectAll();
}

void TPropertiesForm::accept() {
  for (const auto& [control, property] : numbers_) {
    if (control->Complaint().empty()) continue;
    ShowMessageBox("Error", control->Complaint());
    control->setFocus();
    return;
  }
  const std::optional<TFieldRecord> edited = ApplyProperties(field_, Typed());
  if (!edited) return;
  field_ = *edited;
  Dialog::accept();
}

NumberField* TPropertiesForm::MakeNumberEntry(const char* name, int FieldProperties::*property) {
  auto* control = Named(name, new NumberField(kDigits, 0));
  control->setFixedWidth(control->fontMetrics().horizontalAdvance('8') * 2 * kDigits);
  numbers_.push_back({control, property});
  return control;
}

QLayout* TPropertiesForm::MakeDefinitionRows() {
  auto* grid = new QGridLayout;
  Place(*grid, 0, 0, "Field &Name", name_, 2);
  Place(*grid, 1, 0, "Field T&ype", type_, 2);
  Place(*grid, 2, 0, "Ch&aracter Case", character_case_, 2);
  Place(*grid, 3, 0, "Field &Length", length_);
  grid->addWidget(new QLabel("(Maximum Characters)"), 3, 2);
  Place(*grid, 4, 0, "Decimal &Places", decimal_places_);
  grid->addWidget(new QLabel("(For Numeric Fields)"), 4, 2);
  Place(*grid, 5, 0, "Colu&mn Width", MakeNumberEntry("ColumnWidthField", &FieldProperties::column_width));
  grid->addWidget(new QLabel("(For Browser, In Pixels)"), 5, 2);
  return grid;
}

QWidget* TPropertiesForm::MakeFieldGroup() {
  auto* group = new QGroupBox("Field (In Pixels)");
  auto* grid = new QGridLayout(group);
  Place(*grid, 0, 0, "&Top", MakeNumberEntry("FieldTopField", &FieldProperties::top));
  Place(*grid, 0, 1, "Le&ft", MakeNumberEntry("FieldLeftField", &FieldProperties::left));
  Place(*grid, 1, 0, "Hei&ght", MakeNumberEntry("FieldHeightField", &FieldProperties::height));
  Place(*grid, 1, 1, "&Width", MakeNumberEntry("FieldWidthField", &FieldProperties::width));
  return group;
}

QWidget* TPropertiesForm::MakeCaptionGroup() {
  auto* group = new QGroupBox("Caption (In Pixels)");
  auto* grid = new QGridLayout(group);
  grid->addWidget(show_caption_, 0, 0, 1, 4);
  Place(*grid, 1, 0, "T&op", MakeNumberEntry("CaptionTopField", &FieldProperties::caption_top));
  Place(*grid, 1, 1, "L&eft", MakeNumberEntry("CaptionLeftField", &FieldProperties::caption_left));
  return group;
}

void TPropertiesForm::Show(const FieldProperties& properties) {
  const QSignalBlocker quiet(type_);
  name_->SetValue(properties.name);
  type_->setCurrentIndex(PositionOf(properties.type));
  character_case_->setCurrentIndex(static_cast<int>(properties.character_case));
  show_caption_->setChecked(properties.show_caption);
  for (const auto& [control, property] : numbers_) control->SetValue(properties.*property);

  const FieldType type = properties.type;
  character_case_->setEnabled(type == FieldType::kString);
  length_->setEnabled(type == FieldType::kString || type == FieldType::kMemo || type == FieldType::kNumber);
  decimal_places_->setEnabled(type == FieldType::kNumber);
}

FieldProperties TPropertiesForm::Typed() const {
  FieldProperties typed{.name = name_->Value(),
                        .type = type_->currentIndex() >= 0 ? kTypes.at(type_->currentIndex()).type : field_.type,
                        .character_case = static_cast<CharacterCase>(std::max(character_case_->currentIndex(), 0)),
                        .show_caption = show_caption_->isChecked()};
  for (const auto& [control, property] : numbers_) typed.*property = WholeNumberIn(*control);
  return typed;
}

void TPropertiesForm::FieldTypeComboBoxChange() {
  FieldProperties typed = Typed();
  if (new_field_) {
    Show(WithType(typed, typed.type));
    return;
  }
  ShowMessageBox("Error", "The field type cannot be changed on an existing database field.");
  // The type alone goes back: its starting length would cut the values of a long memo.
  typed.type = field_.type;
  Show(typed);
}

}  // namespace quorvel
