#pragma once

#include <QGroupBox>

class QButtonGroup;

namespace quorvel {

/// A titled box of radio buttons, of which one is always chosen: the first, to begin with.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& title, const QStringList& items, int columns = 1);

  /// Counted from 0.
  int index() const;
  void SetIndex(int index);

 signals:
  /// By the user or by SetIndex.
  void IndexChanged(int index);

 private:
  QButtonGroup* buttons_;
};

}  // namespace quorvel
