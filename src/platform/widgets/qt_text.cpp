/*
 * Carries text between the program's strings and Qt's, with UTF-8 as the halfway form for stored
 * text in both directions.
 */
#include "platform/widgets/qt_text.h"

#include <QLabel>

#include "platform/text/code_page.h"

namespace quorvel {

QString ToQt(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string FromQt(const QString& text) { return text.toStdString(); }

QString StoredToQt(std::string_view stored) { return ToQt(text::ToUtf8(stored)); }

std::string QtToStored(const QString& text) { return text::FromUtf8(FromQt(text)).text; }

// "R&D" becomes "R&&D", which Qt shows with one ampersand instead of making D a shortcut.
QString EscapeAmpersands(QString text) { return text.replace('&', "&&"); }

QString PlainToolTip(const QString& text) { return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>"; }

QLabel* MakePlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  // Set before the text, so that QLabel never guesses the format.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

}  // namespace quorvel
