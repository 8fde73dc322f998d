/*
 * Puts a row of buttons above a PageView and leaves all paging and zooming to the view. The
 * buttons only call it, and it answers through OnChange, which rewrites the page number; scrolling
 * by hand therefore updates the label in the same way.
 */
#include "platform/widgets/report/preview_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/report/page_view.h"
#include "platform/widgets/window_size.h"

namespace quorvel {
namespace {

constexpr QSize kWindowSize(900, 660);
// Zooming in and then out gives the old zoom again, 1.25 * 0.8 = 1, unless a limit of the view cut
// in.
constexpr double kZoomStep = 1.25;

}  // namespace

PreviewWindow::PreviewWindow(QWidget* owner, const QPageLayout& layout, PageSource& pages)
    : Dialog(owner, "Print Preview", HelpContext::kPrint),
      view_(new PageView(layout, pages)),
      page_number_(Named("PageNumberLabel", new QLabel)) {
  view_->OnChange([this] { ShowPageNumber(); });
  content()->addLayout(MakeToolBar());
  content()->addWidget(view_, 1);
  AddCancelButton("CloseButton", "&Close")->setDefault(true);
  AddHelpButton();
  view_->setFocus();
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  ResizeWithinScreen(*this, kWindowSize);
  // The view set its first zoom and page in its constructor, before OnChange had a receiver, so
  // the label is filled here.
  ShowPageNumber();
}

QBoxLayout* PreviewWindow::MakeToolBar() {
  auto* bar = new QHBoxLayout;
  const auto add = [&](const char* name, const QString& caption, const QString& icon, auto run) {
    QPushButton* const button = MakeButton(name, caption, icon);
    button->setFocusPolicy(Qt::NoFocus);  // The pages keep the keyboard, for scrolling.
    connect(button, &QPushButton::clicked, this, run);
    bar->addWidget(button);
  };
  add("FirstButton", "&First", "first", [this] { view_->setCurrentPage(1); });
  // May ask for page 0, and Next for one past the last; setCurrentPage brings both back into
  // range.
  add("PreviousButton", "Pre&v", "previous", [this] { view_->setCurrentPage(view_->currentPage() - 1); });
  add("NextButton", "&Next", "next", [this] { view_->setCurrentPage(view_->currentPage() + 1); });
  add("LastButton", "&Last", "last", [this] { view_->setCurrentPage(view_->pageCount()); });
  // The stretch gives the label all the spare width, which keeps the zoom buttons at the far end.
  bar->addWidget(page_number_, 1, Qt::AlignCenter);
  add("ZoomInButton", "Zoom &In", "zoom-in", [this] { view_->zoomIn(kZoomStep); });
  add("ZoomOutButton", "Zoom &Out", "zoom-out", [this] { view_->zoomOut(kZoomStep); });
  return bar;
}

void PreviewWindow::ShowPageNumber() {
  page_number_->setText(QString("Page %1 of %2").arg(view_->currentPage()).arg(view_->pageCount()));
}

}  // namespace quorvel
