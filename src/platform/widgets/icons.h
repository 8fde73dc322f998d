#pragma once

#include <QIcon>
#include <QString>

class QLabel;
class QWidget;

namespace quorvel {

/// The drawing icons/<name>.svg. The program's own icon is "quorvel".
QIcon Icon(const QString& name);

/// A label that shows a drawing at a fixed size, sharp on dense screens too.
QLabel* MakePicture(const QString& name, int size);

/// A drawing at the size of the symbol of this message box, for QMessageBox::setIconPixmap. The style's own symbols
/// are small pictures that blur on dense screens.
QPixmap MessageBoxPicture(const QString& name, const QWidget& box);

}  // namespace quorvel
