#pragma once

#include <QFrame>

namespace quorvel {

/// A percentage as a navy bar on grey, with its figure in yellow.
class Meter : public QFrame {
  Q_OBJECT

 public:
  explicit Meter(QWidget* parent = nullptr);

  int percent() const { return percent_; }
  void SetPercent(int percent);

  /// In place of navy; for a meter that is not yet shown.
  void set_used_color(QColor color) { used_color_ = color; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int percent_ = 0;
  QColor used_color_ = Qt::darkBlue;
};

}  // namespace quorvel
