/*
 * Paints a gradient in bands or cells and draws the caption over it. PaintBands serves the
 * straight directions and PaintCells the diagonal ones; both cut the panel up with Axis and move a
 * Shade on by a constant step. Positions and colours stay in fixed point until they are drawn, so
 * fractions of a pixel or a level add up from band to band instead of being lost.
 */
#include "shared/widgets/shaded_panel.h"

#include <QPainter>

#include <array>

namespace quorvel {
namespace {

/// Pixels and colour levels in 16.16 fixed point.
using Fixed = std::int64_t;
constexpr Fixed kOne = 1 << 16;

/// A colour, or the step between two.
struct Shade {
  static Shade Of(const QColor& color) { return {{color.red() * kOne, color.green() * kOne, color.blue() * kOne}}; }

  /// A panel smaller than one band has no steps, and stays in its start colour.
  static Shade Step(const QColor& from, const QColor& to, Fixed count) {
    Shade step = Of(to).Plus(Of(from), -1);
    // From blue to black over 25 bands, the blue channel changes by -255 / 25, about -10.2 levels
    // a band.
    for (Fixed& channel : step.channels) channel = count > 0 ? channel / count : 0;
    return step;
  }

  Shade Plus(const Shade& step, int times = 1) const {
    Shade sum = *this;
    for (std::size_t i = 0; i < channels.size(); ++i) sum.channels[i] += times * step.channels[i];
    return sum;
  }

  QColor ToColor() const {
    const auto level = [this](int i) { return static_cast<int>(std::clamp<Fixed>(channels[i] / kOne, 0, 255)); };
    return {level(0), level(1), level(2)};
  }

  std::array<Fixed, 3> channels;
};

/// One side of the panel, cut into bands.
struct Axis {
  Axis(int pixels, int graduation)
      : extent(pixels * kOne), band(graduation != 0 ? 100 * kOne / graduation : std::max(extent, kOne)) {}

  Fixed WholeBands() const { return extent / band; }
  // The shift rounds down below zero too, which matters for the cells that PaintCells starts left
  // of the edge.
  static int Pixel(Fixed position) { return static_cast<int>(position >> 16); }
  // Taken between two rounded edges, so neighbours meet without a gap or an overlap: bands of 2.5
  // pixels come out as 2, 3, 2, 3.
  int SizeAt(Fixed position) const { return Pixel(position + band) - Pixel(position); }

  Fixed extent;
  Fixed band;
};

}  // namespace

TFenShaded::TFenShaded(TFenDirection direction, QWidget* parent) : QWidget(parent), direction_(direction) {
  // Qt then skips clearing the background, so the bands must go on covering the whole panel.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(50, 50);
}

void TFenShaded::paintEvent(QPaintEvent* /*event*/) {
  using enum TFenDirection;
  QPainter painter(this);
  if (direction_ == drDiagonalLeftRight || direction_ == drDiagonalRightLeft) {
    PaintCells(painter, direction_ == drDiagonalRightLeft);
  } else {
    PaintBands(painter, direction_ == drHorizontal || direction_ == drHorizontalInOut,
               direction_ == drVerticalInOut || direction_ == drHorizontalInOut);
  }
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void TFenShaded::PaintBands(QPainter& painter, bool columns, bool in_out) const {
  const Axis axis(columns ? width() : height(), graduation_);
  const Shade step = Shade::Step(start_color_, end_color_, axis.WholeBands() / (in_out ? 2 : 1));
  Shade shade = Shade::Of(start_color_);
  for (Fixed position = 0; position < axis.extent; position += axis.band) {
    const bool returning = in_out && position >= axis.extent / 2;
    // Steps back before painting, while the way out steps after it. With 25 bands the step is a
    // twelfth of the change: bands 12 and 13, counted from 0, both show the end colour, and band
    // 24 is one step from the start colour.
    if (returning) shade = shade.Plus(step, -1);
    const int start = Axis::Pixel(position);
    const int size = axis.SizeAt(position);
    painter.fillRect(columns ? QRect(start, 0, size, height()) : QRect(0, start, width(), size), shade.ToColor());
    if (!returning) shade = shade.Plus(step);
  }
}

void TFenShaded::PaintCells(QPainter& painter, bool from_right) const {
  const Axis across(width(), graduation_);
  const Axis down(height(), graduation_);
  // Each axis brings half of the change, so the end colour is approached only in the corner
  // opposite the start.
  const Shade cell_step = Shade::Step(start_color_, end_color_, 2 * across.WholeBands());
  const Shade row_step = Shade::Step(start_color_, end_color_, 2 * down.WholeBands());
  Shade row_shade = Shade::Of(start_color_);
  for (Fixed y = 0; y < down.extent; y += down.band, row_shade = row_shade.Plus(row_step)) {
    Shade shade = row_shade;
    for (Fixed x = 0; x < across.extent; x += across.band, shade = shade.Plus(cell_step)) {
      const Fixed left = from_right ? across.extent - x - across.band : x;
      painter.fillRect(Axis::Pixel(left), Axis::Pixel(y), across.SizeAt(left), down.SizeAt(y), shade.ToColor());
    }
  }
}

}  // namespace quorvel
