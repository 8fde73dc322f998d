#pragma once

#include <QPoint>
#include <QWidget>

namespace quorvel {

/// Four arrow buttons in a cross. An arrow that is held repeats, ever faster. It never takes the focus.
class FourWaySpinner : public QWidget {
  Q_OBJECT

 public:
  explicit FourWaySpinner(QWidget* parent = nullptr);

 signals:
  /// One unit in the arrow's direction: (0, -1) is up.
  void Stepped(QPoint step);

 private:
  QWidget* MakeArrow(const QString& name, Qt::ArrowType arrow, QPoint step);
};

}  // namespace quorvel
