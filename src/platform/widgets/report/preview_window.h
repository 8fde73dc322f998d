#pragma once

#include <QPageLayout>

#include "platform/widgets/dialog.h"
#include "platform/widgets/report/page_source.h"

class QLabel;

namespace quorvel {

class PageView;

/// Shows finished pages, reading each as it comes into view. Qt's own preview would also print, past every check of
/// PrintPages, and would paint every page before it showed the first.
class PreviewWindow : public Dialog {
 public:
  PreviewWindow(QWidget* owner, const QPageLayout& layout, PageSource& pages);

 private:
  QBoxLayout* MakeToolBar();
  void ShowPageNumber();

  PageView* view_;
  QLabel* page_number_;
};

}  // namespace quorvel
