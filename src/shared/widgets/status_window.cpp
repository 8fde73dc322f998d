/*
 * Shows how far a long operation has come and tells its caller when to stop. The caller does the
 * work, sets the lines, which count from 1, and keeps calling UpdateProgress, which repaints and
 * serves events at a limited pace. A press on Cancel arrives during that serving and sets
 * cancelled_ through reject, so it is the next UpdateProgress that returns false.
 */
#include "shared/widgets/status_window.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>

#include "platform/widgets/elided_label.h"
#include "platform/widgets/meter.h"
#include "platform/widgets/qt_text.h"
#include "shared/messages.h"
#include "shared/string_helpers.h"

namespace quorvel {

std::unique_ptr<TvdStatusForm> TvdStatusForm::CreateStatus(const StatusRequest& request) {
  return std::unique_ptr<TvdStatusForm>(new TvdStatusForm(request));
}

TvdStatusForm::TvdStatusForm(const StatusRequest& request)
    : Dialog(nullptr, ToQt(request.caption), request.help_context), gauge_(Named("StatusGauge", new Meter)) {
  content()->addWidget(MakeLabelPanel(request.titles));
  content()->addWidget(gauge_);
  AddCancelButton("CancelButton")->setDefault(true);
  FixSize();
}

QWidget* TvdStatusForm::MakeLabelPanel(const std::vector<std::string>& titles) {
  constexpr int kTitleWidth = 107;
  auto* panel = Named("LabelPanel", new QFrame);
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* grid = new QGridLayout(panel);
  grid->setColumnMinimumWidth(0, kTitleWidth);
  grid->setColumnStretch(1, 1);
  for (const std::string& title : titles) {
    const int row = static_cast<int>(lines_.size());
    const QString number = QString::number(row + 1);
    lines_.push_back({Named("StatusLabel" + number, new ElidedLabel)});
    grid->addWidget(Named("TitleLabel" + number, MakePlainLabel(ToQt(title))), row, 0);
    grid->addWidget(lines_.back().value, row, 1);
  }
  return panel;
}

void TvdStatusForm::SetText(int line, std::string_view text) {
  // A count still waiting would overwrite this text at the next repaint. A line number out of
  // range throws std::out_of_range.
  lines_.at(line - 1).unshown_count.reset();
  lines_.at(line - 1).value->setText(ToQt(text));
}

// Only stores the count, so that calling this often costs no formatting; the latest count wins.
void TvdStatusForm::SetCount(int line, std::int64_t count) { lines_.at(line - 1).unshown_count = count; }

bool TvdStatusForm::UpdateProgress(std::int64_t done, std::int64_t total) {
  if (cancelled_) return false;
  // Completion does not wait for the pace, or the last counts might never be shown. It does so
  // only while the meter is below 100.
  const bool just_completed = total > 0 && done >= total && gauge_->percent() < 100;
  if (!pace_.Due() && !just_completed) return true;

  for (Line& line : lines_) {
    // The exchange empties the count, so a line without a new one is not written again.
    if (const auto count = std::exchange(line.unshown_count, {})) line.value->setText(ToQt(FormatThousands(*count)));
  }
  gauge_->SetPercent(PercentDone(done, total));
  QCoreApplication::processEvents();
  return true;
}

void TvdStatusForm::reject() {
  if (!cancelled_) cancelled_ = !AnsweredNo("Confirm", "Are you sure you want to cancel this operation?");
}

}  // namespace quorvel
