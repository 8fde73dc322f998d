#pragma once

#include <QIcon>
#include <QString>

class QLabel;

namespace quorvel {

/// The drawing icons/<name>.svg. The program's own icon is "quorvel".
QIcon Icon(const QString& name);

/// A label that shows a drawing at a fixed size, sharp on dense screens too.
QLabel* MakePicture(const QString& name, int size);

}  // namespace quorvel
