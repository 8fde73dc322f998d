#include "platform/widgets/report/preview_window.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

#include "platform/widgets/window_size.h"

namespace quorvel {
namespace {

constexpr QSize kWindowSize(900, 660);
constexpr double kZoomStep = 1.25;

}  // namespace

PreviewWindow::PreviewWindow(QWidget* owner, const QPageLayout& layout, std::vector<ReportPage> pages)
    : Dialog(owner, "Print Preview", HelpContext::kPrint),
      layout_(layout),
      pages_(std::move(pages)),
      device_(std::make_unique<QPrinter>()),
      page_number_(Named("PageNumberLabel", new QLabel)) {
  device_->setOutputFormat(QPrinter::PdfFormat);
  device_->setPageLayout(WithoutMargins(layout_));
  view_ = std::make_unique<QPrintPreviewWidget>(device_.get());
  connect(view_.get(), &QPrintPreviewWidget::paintRequested, this, &PreviewWindow::PaintPages);
  connect(view_.get(), &QPrintPreviewWidget::previewChanged, this, &PreviewWindow::ShowPageNumber);
  view_->fitToWidth();

  content()->addLayout(MakeToolBar());
  content()->addWidget(view_.get(), 1);
  AddCancelButton("CloseButton", "&Close")->setDefault(true);
  AddHelpButton();
  view_->findChild<QAbstractScrollArea*>()->setFocus();
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  ResizeWithinScreen(*this, kWindowSize);
}

PreviewWindow::~PreviewWindow() = default;

QBoxLayout* PreviewWindow::MakeToolBar() {
  auto* bar = new QHBoxLayout;
  const auto add = [&](const char* name, const QString& caption, const QString& icon, auto run) {
    QPushButton* const button = MakeButton(name, caption, icon);
    button->setFocusPolicy(Qt::NoFocus);  // The pages keep the keyboard, for scrolling.
    connect(button, &QPushButton::clicked, this, run);
    bar->addWidget(button);
  };
  add("FirstButton", "&First", "first", [this] { TurnTo(1); });
  add("PreviousButton", "Pre&v", "previous", [this] { TurnTo(view_->currentPage() - 1); });
  add("NextButton", "&Next", "next", [this] { TurnTo(view_->currentPage() + 1); });
  add("LastButton", "&Last", "last", [this] { TurnTo(view_->pageCount()); });
  bar->addWidget(page_number_, 1, Qt::AlignCenter);
  add("ZoomInButton", "Zoom &In", "zoom-in", [this] { view_->zoomIn(kZoomStep); });
  add("ZoomOutButton", "Zoom &Out", "zoom-out", [this] { view_->zoomOut(kZoomStep); });
  return bar;
}

void PreviewWindow::PaintPages() {
  QPainter painter(device_.get());
  for (const ReportPage& page : pages_) {
    if (&page != &pages_.front()) device_->newPage();
    PaintPage(painter, layout_, page);
  }
}

void PreviewWindow::TurnTo(int page) {
  view_->setCurrentPage(std::clamp(page, 1, view_->pageCount()));
  ShowPageNumber();
}

void PreviewWindow::ShowPageNumber() {
  page_number_->setText(QString("Page %1 of %2").arg(view_->currentPage()).arg(view_->pageCount()));
}

}  // namespace quorvel
