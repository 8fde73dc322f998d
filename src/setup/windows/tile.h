#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace quorvel {

/// Repeats a picture over its area, from the top left. Other widgets may be laid out on it.
class TqelTile : public QWidget {
  Q_OBJECT

 public:
  explicit TqelTile(QWidget* parent = nullptr);

  /// A null image paints nothing.
  void SetImage(const QImage& image);

  /// Lets the parent show wherever the image has the colour of its bottom left pixel.
  void SetTransparent(bool transparent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ImageChanged();

  QImage image_;
  QPixmap tile_;
  bool transparent_ = false;
};

/// A tile with the faint weave that the installer's windows have for a background, on a light palette or a dark one.
TqelTile* MakeBackgroundTile(const char* name);

}  // namespace quorvel
