#pragma once

#include <QWidget>

#include <cstdint>

namespace quorvel {

enum class TFenDirection : std::uint8_t {
  drVertical,           ///< The start colour at the top.
  drHorizontal,         ///< At the left.
  drVerticalInOut,      ///< At the top and the bottom.
  drHorizontalInOut,    ///< At the left and the right.
  drDiagonalLeftRight,  ///< At the top left.
  drDiagonalRightLeft,  ///< At the top right.
};

/// Bands between two colours, blue to black at first, under a centred caption. Other widgets may be laid out on it.
class TFenShaded : public QWidget {
  Q_OBJECT

 public:
  explicit TFenShaded(TFenDirection direction = TFenDirection::drVertical, QWidget* parent = nullptr);

  void SetDirection(TFenDirection direction) { Change(direction_, direction); }
  void SetStartColor(const QColor& color) { Change(start_color_, color); }
  void SetEndColor(const QColor& color) { Change(end_color_, color); }
  void SetCaption(const QString& caption) { Change(caption_, caption); }

  /// Bands per 100 pixels, from 0 (one band for everything) to 100.
  void SetGraduation(int graduation) { Change(graduation_, std::clamp(graduation, 0, 100)); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  template <typename T>
  void Change(T& property, const T& value) {
    if (std::exchange(property, value) != value) update();
  }

  void PaintBands(QPainter& painter, bool columns, bool in_out) const;
  void PaintCells(QPainter& painter, bool from_right) const;

  TFenDirection direction_;
  QColor start_color_ = Qt::blue;
  QColor end_color_ = Qt::black;
  int graduation_ = 25;
  QString caption_;
};

}  // namespace quorvel
