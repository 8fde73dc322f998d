#pragma once

#include <QWidget>

namespace quorvel {

/// A row of small tabs that hang from the control above it, one for each character of `captions`. They share the
/// width, so none is ever out of sight, and ask for enough of it to show each character whole. A click selects nothing
/// by itself: the owner decides.
class TabSet : public QWidget {
  Q_OBJECT

 public:
  explicit TabSet(QString captions);

  QChar selected() const { return captions_[selected_]; }

  /// A character that no tab bears changes nothing.
  void Select(QChar caption);

  QRect TabRect(QChar caption) const;

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override { return minimumSizeHint(); }

 signals:
  void Clicked(QChar caption);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString captions_;
  qsizetype selected_ = 0;
};

}  // namespace quorvel
