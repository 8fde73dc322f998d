#include "platform/widgets/number_field.h"

#include <QPainter>
#include <QRegularExpression>

#include "platform/text/numbers.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {
namespace {

constexpr int kFrameWidth = 2;

/// Captures the significant digits before the point and behind it.
QRegularExpressionMatch MatchNumber(const QString& text) {
  static const QRegularExpression kNumber(R"(\A-?0*([0-9]*)(?:\.([0-9]*?)0*)?\z)");
  return kNumber.match(text);
}

}  // namespace

NumberField::NumberField(int digits, int decimals) : digits_(digits), decimals_(decimals) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SelectAllOnFirstClick();
  // Surplus digits, or a point in a whole number, are let in and complained of: dropping them makes another number.
  SetFilter([](QString& text, int& caret) {
    text = text.trimmed();
    caret = std::min(caret, static_cast<int>(text.size()));
    return MatchNumber(text).hasMatch();
  });
  SetValue(0);
}

void NumberField::SetValue(double value) {
  given_ = value;
  ShowText(Format(value));
}

double NumberField::Value() const {
  return text() == Format(given_) ? given_ : text::ParseReal(FromQt(text())).value_or(0);
}

std::string NumberField::Complaint() const {
  const QRegularExpressionMatch number = MatchNumber(text());
  if (text() == Format(given_) || (number.capturedLength(1) <= digits_ && number.capturedLength(2) <= decimals_)) {
    return {};
  }
  const QString wanted =
      decimals_ == 0
          ? QString("a whole number of at most %1 digits").arg(digits_)
          : QString("a number with at most %1 digits before the point and %2 behind it").arg(digits_).arg(decimals_);
  return FromQt(QString("%1 does not fit.  Enter %2.").arg(text(), wanted));
}

void NumberField::paintEvent(QPaintEvent* event) {
  EntryField::paintEvent(event);
  const QRect room = rect().adjusted(kFrameWidth, kFrameWidth, -1, -kFrameWidth);
  const bool typing = hasFocus() && !isReadOnly();
  if (typing || fontMetrics().horizontalAdvance(text()) <= room.width()) return;

  // Cut off at the frame, the digits would read as another number.
  QPainter painter(this);
  painter.fillRect(room, palette().base());
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(room, Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

QString NumberField::Format(double value) const { return ToQt(text::FormatFixed(value, decimals_)); }

}  // namespace quorvel
