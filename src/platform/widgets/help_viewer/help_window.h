#pragma once

#include <QMainWindow>

#include "platform/widgets/help_viewer/help_file.h"

class QTextBrowser;

namespace quorvel {

/// Shows the pages of a help file, with Contents, Back and Forward. Links lead to its other pages and nowhere else.
class HelpWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit HelpWindow(HelpFile file);

  /// Brings the window to the front, on the topic of this context.
  void ShowTopic(int context);

 private:
  void AddToolBar();
  void ShowPage(const std::string& page);

  HelpFile file_;
  QTextBrowser* browser_;
};

}  // namespace quorvel
