/*
 * Edits a date or time as text shaped by a picture, and converts between that text and a number.
 * The number last set is kept beside the text: Value returns it while the text is still its
 * formatted form, and parses the text otherwise. A typed date can also take its century from that
 * number.
 */
#include "platform/widgets/picture_field.h"

#include <QKeyEvent>

#include "platform/text/picture_typing.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {
namespace {

using text::PictureKind;

constexpr std::int32_t kNoValue = text::kNoDate;
// Both kinds share one value for an empty field, so the two constants must be equal.
static_assert(text::kNoTime == kNoValue);

constexpr text::Date kSampleDate{1998, 12, 31};
constexpr text::Time kSampleTime{17, 45, 0};

}  // namespace

PictureField::PictureField(PictureKind kind, std::string picture) : kind_(kind), picture_(std::move(picture)) {
  SelectAllOnFirstClick();
  // A value that is typed afresh owes nothing to the one before it.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (text.size() <= 1) given_ = kNoValue;
  });
}

void PictureField::SetValue(std::int32_t value) {
  given_ = value;
  ShowText(Format(value));
}

std::int32_t PictureField::Value() const {
  // Parsing would lose whatever the picture does not show, such as a time's seconds or a date's
  // century.
  if (text() == Format(given_)) return given_;
  return kind_ == PictureKind::kDate ? TypedDate() : text::ParseTime(FromQt(text()), picture_);
}

std::string PictureField::Complaint() const {
  if (Value() != kNoValue || text::IsBlankPicture(FromQt(text()))) return {};
  const bool date = kind_ == PictureKind::kDate;
  const QString sample = Format(date ? text::ToDayNumber(kSampleDate) : text::ToTimeOfDay(kSampleTime));
  return FromQt(QString("\"%1\" is not a valid %2.  Enter a %2 such as %3, or leave the field empty.")
                    .arg(text(), date ? "date" : "time", sample));
}

void PictureField::keyPressEvent(QKeyEvent* event) {
  // With "3" selected in "12/3", from is 3 and the selection length 1, which reaches the end at 4.
  // With no selection the length is 0 and the cursor itself must be at the end.
  const int from = hasSelectedText() ? selectionStart() : cursorPosition();
  const bool at_end = from + selectionLength() == text().size();
  if (isReadOnly() || !at_end || !IsTypedCharacter(*event)) return EntryField::keyPressEvent(event);

  const std::string typed = FromQt(text().left(from) + event->text());
  // Selecting everything makes the insertion replace the whole text. Unlike setText, insert emits
  // textEdited and keeps the undo history.
  selectAll();
  insert(ToQt(text::Punctuate(typed, picture_, kind_)));
}

QString PictureField::Format(std::int32_t value) const {
  const std::string shown =
      kind_ == PictureKind::kDate ? text::FormatDate(value, picture_) : text::FormatTime(value, picture_);
  return text::IsBlankPicture(shown) ? QString() : ToQt(shown);
}

text::DayNumber PictureField::TypedDate() const {
  const text::DayNumber day = text::ParseDate(FromQt(text()), picture_);
  const std::optional<text::Date> typed = text::ToDate(day);
  // Day 0 is what a new record holds, so its century is nobody's choice.
  const std::optional<text::Date> before = given_ > 0 ? text::ToDate(given_) : std::nullopt;
  // The old century matters only when the last two digits of the years agree: after 1931, a date
  // read as 2031 goes on, and one read as 2032 is returned as it is.
  if (!typed || !before || typed->year % 100 != before->year % 100) return day;

  // Correcting the day of a date in 1931 must not move it to 2031.
  const bool century_typed = text().contains(QString::number(typed->year));
  return century_typed ? day : text::ToDayNumber({before->year, typed->month, typed->day});
}

}  // namespace quorvel
