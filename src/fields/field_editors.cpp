#include "fields/field_editors.h"

#include <QCheckBox>
#include <QLabel>

#include <vector>

#include "database/field_values.h"
#include "database/settings.h"
#include "fields/form_font.h"
#include "platform/widgets/number_field.h"
#include "platform/widgets/picture_field.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/stored_text_edit.h"

namespace quorvel {
namespace {

// A number's picture has ten places, of which the point takes one.
constexpr int kNumberPlaces = 10;

/// Unlike a disabled one, a read-only check box stays legible and keeps its place in the tab order.
class CheckField : public QCheckBox {
 public:
  explicit CheckField(const QString& caption) : QCheckBox(EscapeAmpersands(caption)) {}

  void SetValue(bool checked) { setChecked(checked); }
  bool Value() const { return isChecked(); }
  std::string Complaint() const { return {}; }
  void setReadOnly(bool read_only) { read_only_ = read_only; }

 protected:
  void nextCheckState() override {
    if (!read_only_) QCheckBox::nextCheckState();
  }

 private:
  bool read_only_ = false;
};

/// Joins a widget to the functions that get its kind of value from a record and put it back.
template <typename Widget, auto Get, auto Put>
class Editor final : public Widget, public FieldEditor {
 public:
  using Widget::Widget;

  void Load(ByteView record, const TFieldRecord& field) override {
    const ByteView bytes = GetField(record, field);
    loaded_bytes_.assign(bytes.begin(), bytes.end());
    this->SetValue(Get(record, field));
    loaded_value_ = this->Value();
  }

  void Store(ByteSpan record, const TFieldRecord& field) const override {
    if (this->Value() == loaded_value_) {
      PutField(record, field, loaded_bytes_);
    } else {
      Put(record, field, this->Value());
    }
  }

  std::string Objection() const override { return this->Complaint(); }
  void SetEditable(bool editable) override { this->setReadOnly(!editable); }

 private:
  std::vector<std::uint8_t> loaded_bytes_;
  decltype(std::declval<Widget>().Value()) loaded_value_{};
};

int MaxLength(const TFieldRecord& field) {
  const int capacity = static_cast<int>(TextCapacity(field));
  return field.field_length > 0 ? std::min<int>(field.field_length, capacity) : capacity;
}

LetterCase LetterCaseOf(const TFieldRecord& field) {
  if (field.character_case == CharacterCase::kUpper) return LetterCase::kUpper;
  return field.character_case == CharacterCase::kLower ? LetterCase::kLower : LetterCase::kAsTyped;
}

QWidget* MakeNumberEditor(const TFieldRecord& field) {
  const int decimals = std::max<int>(field.decimal_places, 0);
  const int digits = decimals == 0 ? kNumberPlaces : std::max(kNumberPlaces - 1 - decimals, 0);
  return new Editor<NumberField, GetNumber, PutNumber>(digits, decimals);
}

QWidget* MakeEditor(const TFieldRecord& field) {
  using PictureEditor = Editor<PictureField, GetInteger, PutInteger>;
  switch (field.type) {
    case FieldType::kString:
      return new Editor<StoredLineEdit, GetText, PutText>(MaxLength(field), LetterCaseOf(field));
    case FieldType::kMemo:
      return new Editor<StoredMemoEdit, GetText, PutText>(MaxLength(field));
    case FieldType::kDate:
      return new PictureEditor(text::PictureKind::kDate, ProgramSettings.date_format);
    case FieldType::kTime:
      return new PictureEditor(text::PictureKind::kTime, ProgramSettings.time_format);
    case FieldType::kNumber:
      return MakeNumberEditor(field);
    case FieldType::kCheckBox:
      return new Editor<CheckField, GetChecked, PutChecked>(StoredToQt(field.field_name));
    default:
      return nullptr;
  }
}

QLabel* MakeCaption(const TFieldRecord& field) {
  const QString name = StoredToQt(field.field_name);
  QLabel* const caption = MakePlainLabel(name);
  caption->setToolTip(PlainToolTip(name));
  caption->setFont(CaptionFont());
  caption->setGeometry({QPoint(field.caption_left, field.caption_top), caption->sizeHint()});
  return caption;
}

}  // namespace

std::int16_t EditorLength(const TFieldRecord& field) {
  if (field.HoldsText()) return static_cast<std::int16_t>(MaxLength(field));
  if (field.type == FieldType::kDate) return static_cast<std::int16_t>(ProgramSettings.date_format.size());
  if (field.type == FieldType::kTime) return static_cast<std::int16_t>(ProgramSettings.time_format.size());
  return field.type == FieldType::kNumber ? kNumberPlaces : field.field_length;
}

FieldControls MakeFieldControls(const TFieldRecord& field) {
  QWidget* const editor = MakeEditor(field);
  if (editor == nullptr) return {};
  editor->setFont(FormFont());
  editor->setToolTip(PlainToolTip(StoredToQt(field.field_name)));
  editor->setAccessibleName(StoredToQt(field.field_name));
  editor->setGeometry(field.field_left, field.field_top, field.field_width, field.field_height);
  FieldEditor::Of(*editor).SetEditable(false);

  const bool captioned = field.show_caption && field.type != FieldType::kCheckBox;
  return {.caption = captioned ? MakeCaption(field) : nullptr, .editor = editor};
}

}  // namespace quorvel
