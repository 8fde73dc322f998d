#pragma once

#include <QProxyStyle>

namespace quorvel {

/// The application's style, with captions drawn as wide as Qt measures them.
///
/// Qt measures a caption such as "Database &Template" as one run of text, kerned throughout, but draws it with the
/// underlined letter as a run of its own. A pair that the font tucks together ("Te", "Ty", "To") then stands apart, and
/// the caption comes out wider than the room that its label, button or check box was given, so it loses a letter. This
/// style draws the caption in one run, as it was measured, and underlines the letter on its own.
class CaptionStyle : public QProxyStyle {
 public:
  /// Wraps the style that the application uses now.
  CaptionStyle();

  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole role) const override;
};

/// Gives the application the caption style. Call it once, after the application is made.
void UseCaptionStyle();

}  // namespace quorvel
