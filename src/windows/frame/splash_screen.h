#pragma once

#include <QWidget>

namespace quorvel {

/// The program's picture and name, in the middle of the screen for two seconds. It frees itself.
class TSplashScreen : public QWidget {
  Q_OBJECT

 public:
  explicit TSplashScreen(QWidget* owner);

 signals:
  /// Its time is up, and it has left the screen.
  void Finished();
};

}  // namespace quorvel
