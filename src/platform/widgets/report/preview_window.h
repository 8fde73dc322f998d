#pragma once

#include <QPageLayout>

#include <memory>
#include <vector>

#include "platform/widgets/dialog.h"
#include "platform/widgets/report/page.h"

class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace quorvel {

/// Shows finished pages. Qt's own preview dialog would also print, past every check of PrintPages.
class PreviewWindow : public Dialog {
 public:
  PreviewWindow(QWidget* owner, const QPageLayout& layout, std::vector<ReportPage> pages);
  ~PreviewWindow() override;

 private:
  QBoxLayout* MakeToolBar();
  void PaintPages();
  void TurnTo(int page);
  void ShowPageNumber();

  QPageLayout layout_;
  std::vector<ReportPage> pages_;
  std::unique_ptr<QPrinter> device_;
  std::unique_ptr<QPrintPreviewWidget> view_;  ///< It must go before its device.
  QLabel* page_number_;
};

}  // namespace quorvel
