#include "fields/properties_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <array>

#include "platform/widgets/number_field.h"
#include "platform/widgets/stored_text_edit.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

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

}  // namespace

TPropertiesForm::TPropertiesForm(QWidget* owner, TFieldRecord field, bool new_field)
    : Dialog(owner, "Field Properties", HelpContext::kNewDatabase),
      field_(std::move(field)),
      new_field_(new_field),
      name_(Named("FieldNameField", new StoredLineEdit(kMaxFieldNameLength))),
      type_(Named("FieldTypeComboBox", new QComboBox)),
      character_case_(Named("CharacterCaseComboBox", new QComboBox)),
      length_(numbers_.Add("FieldLengthField", &FieldProperties::length)),
      decimal_places_(numbers_.Add("DecimalPlacesField", &FieldProperties::decimal_places)),
      place_(new PlaceEntries("Hei&ght")) {
  for (const TypeChoice& choice : kTypes) type_->addItem(choice.name);
  character_case_->addItems({"Normal Case", "Upper Case", "Lower Case"});

  content()->addLayout(MakeDefinitionRows());
  content()->addWidget(place_);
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
  if (!numbers_.Check() || !place_->Check()) return;
  const std::optional<TFieldRecord> edited = ApplyProperties(field_, Typed());
  if (!edited) return;
  field_ = *edited;
  Dialog::accept();
}

QLayout* TPropertiesForm::MakeDefinitionRows() {
  auto* grid = new QGridLayout;
  PlaceLabelled(*grid, 0, 0, "Field &Name", name_, 2);
  PlaceLabelled(*grid, 1, 0, "Field T&ype", type_, 2);
  PlaceLabelled(*grid, 2, 0, "Ch&aracter Case", character_case_, 2);
  PlaceLabelled(*grid, 3, 0, "Field &Length", length_);
  grid->addWidget(new QLabel("(Maximum Characters)"), 3, 2);
  PlaceLabelled(*grid, 4, 0, "Decimal &Places", decimal_places_);
  grid->addWidget(new QLabel("(For Numeric Fields)"), 4, 2);
  PlaceLabelled(*grid, 5, 0, "Colu&mn Width", numbers_.Add("ColumnWidthField", &FieldProperties::column_width));
  grid->addWidget(new QLabel("(For Browser, In Pixels)"), 5, 2);
  return grid;
}

void TPropertiesForm::Show(const FieldProperties& properties) {
  const QSignalBlocker quiet(type_);
  name_->SetValue(properties.name);
  type_->setCurrentIndex(PositionOf(properties.type));
  character_case_->setCurrentIndex(static_cast<int>(properties.character_case));
  numbers_.Show(properties);
  place_->Show(properties);

  const FieldType type = properties.type;
  character_case_->setEnabled(type == FieldType::kString);
  length_->setEnabled(type == FieldType::kString || type == FieldType::kMemo || type == FieldType::kNumber);
  decimal_places_->setEnabled(type == FieldType::kNumber);
}

FieldProperties TPropertiesForm::Typed() const {
  FieldProperties typed{.name = name_->Value(),
                        .type = type_->currentIndex() >= 0 ? kTypes.at(type_->currentIndex()).type : field_.type,
                        .character_case = static_cast<CharacterCase>(std::max(character_case_->currentIndex(), 0))};
  numbers_.ReadInto(typed);
  place_->ReadInto(typed);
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
