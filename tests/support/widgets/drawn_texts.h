#pragma once

#include <QRectF>
#include <QString>

#include <ostream>
#include <vector>

class QWidget;

namespace quorvel::test {

/// A text as a widget draws it, in the widget's coordinates.
struct DrawnText {
  QString widget;  ///< Its object name, or its class when it has none.
  QString text;
  QRectF extent;  ///< From the pen's start to its end, and from the font's ascent to its descent.
  QRectF room;    ///< What the widget and the painter's clip leave of it.
};

/// What a widget draws itself, without its children, as it stands. Each text comes in the runs that the text layout
/// makes of it, as the painter gets it.
std::vector<DrawnText> DrawnTexts(const QWidget& widget);

/// When a text reaches beyond its room, to the left or to the right.
bool IsCut(const DrawnText& text);

/// The texts that `window` and the controls in it draw, as they stand, that reach beyond the room they are drawn in.
/// An underlined letter that widens its caption counts. Controls that show values, which may scroll or give up their
/// middle, are left out: edits, spin boxes, combo boxes and views, and what a scrolled area paints in its viewport.
std::vector<DrawnText> CutTexts(const QWidget& window);

void PrintTo(const DrawnText& text, std::ostream* out);

}  // namespace quorvel::test
