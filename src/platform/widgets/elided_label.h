#pragma once

#include <QLabel>

namespace quorvel {

/// One line of plain text, such as a path, that gives up its middle rather than widen its window.
class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvel
