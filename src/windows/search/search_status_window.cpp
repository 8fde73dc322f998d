/*
 * Shows the criteria of a running search, its counts and a gauge, and lets the user cancel. The
 * search drives the window by calling UpdateProgress, which now and then refreshes the figures and
 * serves events. A click on Cancel is handled during that call and reaches reject, which only sets
 * cancelled_; the search learns of it from the value that UpdateProgress returns.
 */
#include "windows/search/search_status_window.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/widgets/meter.h"
#include "platform/widgets/qt_text.h"
#include "shared/messages.h"
#include "shared/string_helpers.h"

namespace quorvel {
namespace {

constexpr int kContentWidth = 440;

void AddCriteriaRow(QFormLayout& form, const QString& title, const char* name, const TermGroup& group) {
  auto* label = new QLabel(title);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);

  auto* edit = Named(name, new QLineEdit(StoredToQt(group.Describe())));
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  // A line edit leaves its cursor behind the text it is given, which would show the tail of a long
  // description; this brings the start into view.
  edit->setCursorPosition(0);
  form.addRow(label, edit);
}

}  // namespace

TSearchStatusForm::TSearchStatusForm(QWidget* owner, std::string_view database_name, const SearchCriteria& criteria)
    : Dialog(owner, "Searching For Text...", HelpContext::kSearch),
      current_record_(Named("CurrentMessageLabel", new QLabel("0"))),
      total_records_(Named("TotalMessagesLabel", new QLabel("0"))),
      matches_found_(Named("MatchesFoundLabel", new QLabel("0"))),
      gauge_(Named("StatusGauge", new Meter)) {
  ShowCriteria(criteria);
  AddCounts(database_name);
  content()->addWidget(gauge_);
  content()->addStrut(kContentWidth);
  AddCancelButton("CancelButton")->setDefault(true);
  FixSize();
}

// Events are served before the return, so a cancel confirmed in this very call is already reported
// by it. Once cancelled_ is set, the figures stay as they are.
bool TSearchStatusForm::UpdateProgress(const SearchProgress& progress) {
  if (!cancelled_ && pace_.Due()) {
    current_record_->setText(ToQt(FormatThousands(progress.examined)));
    total_records_->setText(ToQt(FormatThousands(progress.total)));
    matches_found_->setText(ToQt(FormatThousands(progress.matches)));
    gauge_->SetPercent(PercentDone(progress.examined, progress.total));
    QCoreApplication::processEvents();
  }
  return !cancelled_;
}

void TSearchStatusForm::reject() {
  // The base method is not called, so the window is not closed here. Requests that follow a
  // confirmed cancel ask nothing more.
  if (!cancelled_) cancelled_ = !AnsweredNo("Confirm", "Are you sure you want to cancel the search process?");
}

void TSearchStatusForm::ShowCriteria(const SearchCriteria& criteria) {
  auto* box = Named("GroupBox1", new QGroupBox("Search Criteria"));
  auto* form = new QFormLayout(box);
  AddCriteriaRow(*form, "Find...", "SearchCriteria1", criteria.alternatives[0]);
  AddCriteriaRow(*form, "Or...", "SearchCriteria2", criteria.alternatives[1]);
  AddCriteriaRow(*form, "Or...", "SearchCriteria3", criteria.alternatives[2]);
  AddCriteriaRow(*form, "But Not...", "IgnoreCriteria1", criteria.ignore);
  content()->addWidget(box);
}

void TSearchStatusForm::AddCounts(std::string_view database_name) {
  // A long path gives up its middle rather than widen the window.
  const QString path = fontMetrics().elidedText(ToQt(database_name), Qt::ElideMiddle, kContentWidth * 3 / 4);
  // A group box title takes an ampersand as the mark of a shortcut key. The path is escaped after
  // it is shortened, so the cut cannot split an escaped pair.
  auto* box = Named("DatabaseGroupBox", new QGroupBox("Database: " + EscapeAmpersands(path)));
  auto* form = new QFormLayout(box);
  form->addRow("Current Message", current_record_);
  form->addRow("Total Messages", total_records_);
  form->addRow("Matches Found", matches_found_);
  content()->addWidget(box);
}

}  // namespace quorvel
