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

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int percent_ = 0;
};

}  // namespace quorvel
