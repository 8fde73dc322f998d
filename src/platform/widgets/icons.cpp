/*
 * Makes icons and pixmaps from the SVG drawings in the program's Qt resources, found by name.
 */
#include "platform/widgets/icons.h"

#include <QFile>
#include <QLabel>
#include <QStyle>
#include <QWidget>

namespace quorvel {

QIcon Icon(const QString& name) {
  const QString resource = ":/icons/" + name + ".svg";
  // QIcon does not report a missing file, so a debug build stops here and names the drawing.
  Q_ASSERT_X(QFile::exists(resource), "Icon", qPrintable(name));
  return QIcon(resource);
}

QLabel* MakePicture(const QString& name, int size) {
  auto* label = new QLabel;
  label->setPixmap(Icon(name).pixmap(size));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QPixmap MessageBoxPicture(const QString& name, const QWidget& box) {
  return Icon(name).pixmap(box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box));
}

}  // namespace quorvel
