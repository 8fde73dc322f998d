/*
 * Shows two gauges over a running extraction, which drives the window through calls on the same
 * thread. Open resets and shows it, ShowCurrentFile updates it and lets Qt handle events, and
 * Close hides it. A click on Cancel is thus handled inside ShowCurrentFile, whose result tells the
 * extraction whether to go on. The enabled state of the Cancel button also marks whether a cancel
 * still counts.
 */
#include "setup/windows/extraction_window.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QPushButton>

#include "platform/widgets/elided_label.h"
#include "platform/widgets/meter.h"
#include "platform/widgets/qt_text.h"
#include "setup/windows/tile.h"
#include "shared/messages.h"
#include "shared/widgets/progress_windows.h"

namespace quorvel {
namespace {

/// Long enough to see both gauges full.
constexpr std::chrono::milliseconds kLastLook{100};

}  // namespace

TCompressionStatusForm::TCompressionStatusForm(QWidget* owner)
    : Dialog(owner, "Extracting Files...", HelpContext::kNone),
      current_file_label_(Named("CurrentFileLabel", new ElidedLabel)),
      bytes_label_(Named("BytesLabel", new ElidedLabel)),
      current_file_gauge_(Named("CurrentFileGauge", new Meter)),
      compressed_file_label_(Named("CompressedFileLabel", new ElidedLabel)),
      compressed_file_gauge_(Named("CompressedFileGauge", new Meter)),
      cancel_button_(AddCancelButton("CancelButton")) {
  // Only the title bar is asked for, so it has no system menu and no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  compressed_file_gauge_->set_used_color(Qt::darkRed);
  content()->addWidget(MakePanel());
  FixSize();
}

QWidget* TCompressionStatusForm::MakePanel() {
  TqelTile* const tile = MakeBackgroundTile("qelTile1");
  auto* rows = new QFormLayout(tile);
  rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  rows->setHorizontalSpacing(16);
  rows->addRow("Current File", current_file_label_);
  rows->addRow("Bytes", bytes_label_);
  rows->addRow(current_file_gauge_);
  rows->addRow("Compressed File", compressed_file_label_);
  rows->addRow(compressed_file_gauge_);

  auto* panel = new QFrame;
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* filling = new QVBoxLayout(panel);
  filling->setContentsMargins({});
  filling->addWidget(tile);
  return panel;
}

void TCompressionStatusForm::Open(std::string_view archive_file) {
  // The window serves more than one run, so the flag, texts and gauges of the last one are cleared
  // before it shows.
  cancelled_ = false;
  cancel_button_->setEnabled(true);
  current_file_label_->clear();
  bytes_label_->clear();
  current_file_gauge_->SetPercent(0);
  compressed_file_label_->setText(ToQt(archive_file));
  compressed_file_gauge_->SetPercent(0);
  ShowWhileWorking(*this);
}

void TCompressionStatusForm::SetCompressedFileGauge(int percent) { compressed_file_gauge_->SetPercent(percent); }

bool TCompressionStatusForm::ShowCurrentFile(std::string_view name, int percent, std::string_view bytes) {
  current_file_label_->setText(ToQt(name));
  current_file_gauge_->SetPercent(percent);
  bytes_label_->setText(ToQt(bytes));
  // Paints the new values and delivers clicks on Cancel. reject may run in here, so cancelled_ is
  // read only afterwards.
  QCoreApplication::processEvents();
  return !cancelled_;
}

void TCompressionStatusForm::Close(bool extract_error) {
  // Comes before the pause, which handles events too: reject ignores a cancel from here on.
  cancel_button_->setEnabled(false);
  // After an error the gauges stay where they stopped, and the window goes at once.
  if (!extract_error) {
    current_file_gauge_->SetPercent(100);
    compressed_file_gauge_->SetPercent(100);
    delay_timer_.SleepFor(kLastLook);
  }
  hide();
}

void TCompressionStatusForm::reject() {
  // A second cancel is not asked about again, and after Close there is nothing left to stop.
  if (cancelled_ || !cancel_button_->isEnabled()) return;
  // Sets only the flag and does not call the base class, so the window stays up until Close.
  cancelled_ = !AnsweredNo("Confirm", "Are you sure you want to cancel the installation process?");
}

}  // namespace quorvel
