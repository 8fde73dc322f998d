#pragma once

#include <QString>

#include <string>
#include <string_view>

class QLabel;
class QWidget;

// Text at the edge of the widgets.

namespace quorvel {

/// For UTF-8: paths, messages, settings.
QString ToQt(std::string_view utf8);
std::string FromQt(const QString& text);

/// For stored text: field values and field names. A character that the code page lacks becomes "?".
QString StoredToQt(std::string_view stored);
std::string QtToStored(const QString& text);

/// A user's text as the caption of a button, check box, menu item or group box, with "&" shown as it is.
QString EscapeAmpersands(QString text);

/// A user's text as a tool tip, which would otherwise take it for markup.
QString PlainToolTip(const QString& text);

/// A label that never takes its text for markup.
QLabel* MakePlainLabel(const QString& text = {}, QWidget* parent = nullptr);

}  // namespace quorvel
