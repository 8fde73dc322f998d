/*
 * Paints a small picture over and over across a widget. The setters store the picture and the
 * flag, and ImageChanged makes from them the pixmap that paintEvent draws, so the mask is worked
 * out per change and not per paint.
 */
#include "setup/windows/tile.h"

#include <QBitmap>
#include <QPainter>

#include "platform/widgets/dialog.h"

namespace quorvel {

TqelTile::TqelTile(QWidget* parent) : QWidget(parent) { resize(64, 64); }

void TqelTile::SetImage(const QImage& image) {
  image_ = image;
  ImageChanged();
}

void TqelTile::SetTransparent(bool transparent) {
  if (std::exchange(transparent_, transparent) != transparent) ImageChanged();
}

void TqelTile::ImageChanged() {
  tile_ = QPixmap::fromImage(image_);
  // A null image has no corner pixel to take the colour from.
  if (transparent_ && !image_.isNull()) {
    tile_.setMask(QBitmap::fromImage(image_.createMaskFromColor(image_.pixel(image_.rect().bottomLeft()))));
  }
  update();
}

void TqelTile::paintEvent(QPaintEvent* /*event*/) { QPainter(this).drawTiledPixmap(rect(), tile_); }

TqelTile* MakeBackgroundTile(const char* name) {
  QImage weave(8, 8, QImage::Format_ARGB32);
  // Magenta also fills the bottom left pixel, so the mask removes it and only the four faint dots
  // are painted.
  weave.fill(Qt::magenta);
  for (const QPoint dot : {QPoint(1, 1), QPoint(2, 2), QPoint(6, 5), QPoint(5, 6)}) {
    weave.setPixelColor(dot, QColor(128, 128, 128, 48));
  }
  auto* tile = Named(name, new TqelTile);
  tile->SetTransparent(true);
  tile->SetImage(weave);
  return tile;
}

}  // namespace quorvel
