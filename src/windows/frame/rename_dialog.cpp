#include "windows/frame/rename_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "database/settings.h"
#include "database/upkeep/database_names.h"
#include "platform/host/path.h"
#include "platform/widgets/file_dialog.h"
#include "platform/widgets/path_edit.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/window_size.h"
#include "shared/messages.h"
#include "windows/frame/program_texts.h"

namespace quorvel {

TRenameForm::TRenameForm(QWidget* owner, HasWindow has_window)
    : Dialog(owner, "Rename Database", HelpContext::kNone),
      has_window_(std::move(has_window)),
      from_(Named("FromField", new PathEdit)),
      to_(Named("ToField", new PathEdit)),
      log_(Named("StatusList", new QPlainTextEdit)),
      problem_(Named("ProblemLabel", MakePlainLabel())) {
  log_->setReadOnly(true);
  log_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  log_->setLineWrapMode(QPlainTextEdit::NoWrap);
  log_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  content()->addLayout(MakeNameFields());
  content()->addWidget(MakeLabelFor("&Status", log_));
  content()->addWidget(log_, 1);
  content()->addWidget(problem_);

  input_buttons_ = {AddOkButton("OKButton"), AddCancelButton("CancelButton"), AddHelpButton("HelpButton")};
  close_ = AddButton("CloseButton", "&Close", "ok");
  close_->hide();
  connect(close_, &QPushButton::clicked, this, [this] { Dialog::accept(); });
  ResizeWithinScreen(*this, {720, 400});
}

QLayout* TRenameForm::MakeNameFields() {
  auto* browse = Named("OvcAttachedButton1", new QPushButton("..."));
  browse->setToolTip("Browse For File");
  browse->setFixedWidth(2 * fontMetrics().height());
  connect(browse, &QPushButton::clicked, this, &TRenameForm::BrowseForOldName);

  auto* grid = new QGridLayout;
  grid->addWidget(MakeLabelFor("&Old Name", from_), 0, 0);
  grid->addWidget(from_, 0, 1);
  grid->addWidget(browse, 0, 2);
  grid->addWidget(MakeLabelFor("&New Name", to_), 1, 0);
  grid->addWidget(to_, 1, 1, 1, 2);
  return grid;
}

void TRenameForm::BrowseForOldName() {
  if (const auto name = ChooseExistingFile(this, "Browse For File", DataFolder, kDatabaseFilter)) {
    from_->SetPath(*name);
    browsed_ = *name;
    to_->setFocus();
  }
}

void TRenameForm::accept() {
  if (from_->path().empty()) {
    from_->setFocus();
    ShowMessageBox("Error", "The filename field cannot be blank.");
    return;
  }
  const std::optional<std::string> new_name = NewDatabaseName(to_->path());
  if (!new_name) return to_->setFocus();
  to_->SetPath(*new_name);
  // The database that was browsed for, while the box still shows it; else the one that the typed name means.
  const bool shows_browsed = host::LowerCasePath(browsed_) == from_->path();
  const std::optional<std::string> old_name = DatabaseNamed(shows_browsed ? browsed_ : from_->path());
  if (!old_name) return from_->setFocus();
  if (const auto report = RenameDatabase(*old_name, *new_name, has_window_)) ShowReport(*report);
}

void TRenameForm::ShowReport(const RenameReport& report) {
  for (const std::string& line : report.log) log_->appendPlainText(ToQt(line));
  // Each line has its outcome at the end, behind two full paths.
  log_->horizontalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
  problem_->setText(ToQt(report.problem));

  close_->show();
  close_->setDefault(true);
  close_->setFocus();
  for (QPushButton* const button : input_buttons_) button->hide();
}

}  // namespace quorvel
