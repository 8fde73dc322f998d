/*
 * Paints the widget as 256 bands between black and a pure colour. For each band paintEvent takes
 * the shade from Brightness and the edges from BandStart; the setters store a value and request a
 * repaint.
 */
#include "shared/widgets/backdrop.h"

#include <QPainter>

#include <array>

namespace quorvel {
namespace {

using enum TDirection;

constexpr int kBands = 256;
constexpr int kFull = 255;

QColor PureColor(TBackClrs color) {
  // In the order of TBackClrs, whose value is the index.
  constexpr std::array kColors{Qt::red, Qt::green, Qt::yellow, Qt::blue, Qt::magenta, Qt::cyan, Qt::white};
  const auto index = static_cast<std::size_t>(color);
  return index < kColors.size() ? kColors[index] : Qt::red;
}

/// From 0 (black) to 255 (the pure colour).
int Brightness(TDirection direction, int band) {
  constexpr int kMiddle = 127;
  // Relies on the enum listing the four two-sided directions last.
  const bool two_sided = direction >= bdHorzIn;
  // A two-sided picture mirrors 255 bands; the one left over repeats the middle.
  const int from_edge = band == kBands - 1 ? kMiddle : kMiddle - std::abs(band - kMiddle);
  // Bands 0 and 254 give 0 and band 127 gives 254, so half the bands span nearly the whole range.
  const int distance = two_sided ? 2 * from_edge : band;
  const bool starts_black =
      direction == bdDown || direction == bdRight || direction == bdHorzIn || direction == bdVertIn;
  return starts_black ? distance : kFull - distance;
}

// Rounds to the nearest pixel. Band 256 gives exactly the extent, and neighbours share an edge, so
// no gap is left; in a small widget some bands are 0 pixels wide.
int BandStart(int band, int extent) { return (band * extent + kBands / 2) / kBands; }

}  // namespace

TBackDrop::TBackDrop(TDirection direction, QWidget* parent) : QWidget(parent), direction_(direction) {
  // Qt then does not clear the background, so paintEvent has to cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBackDrop::SetDirection(TDirection direction) {
  direction_ = direction;
  update();
}

void TBackDrop::SetColor(TBackClrs color) {
  color_ = color;
  update();
}

void TBackDrop::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QColor pure = PureColor(color_);
  const bool columns =
      direction_ == bdLeft || direction_ == bdRight || direction_ == bdVertIn || direction_ == bdVertOut;
  const int extent = columns ? width() : height();
  for (int band = 0; band < kBands; ++band) {
    const int start = BandStart(band, extent);
    const int size = BandStart(band + 1, extent) - start;
    const auto dim = [brightness = Brightness(direction_, band)](int channel) { return channel * brightness / kFull; };
    painter.fillRect(columns ? QRect(start, 0, size, height()) : QRect(0, start, width(), size),
                     QColor(dim(pure.red()), dim(pure.green()), dim(pure.blue())));
  }
}

}  // namespace quorvel
