/*
 * Carries the main window through building, start-up, the commands about the program as a whole,
 * and exit. StartUp shows the splash and opens the databases; the end of the splash leads to the
 * tips. An ordinary exit goes through closeEvent, where MayExit asks, closes the children and
 * agrees only if the databases window alone is left. EmergencyExit1Click goes around all of that.
 */
#include "windows/frame/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "database/upkeep/database_names.h"
#include "database/upkeep/history.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/help.h"
#include "platform/widgets/window_size.h"
#include "shared/messages.h"
#include "shared/widgets/about_box.h"
#include "windows/frame/databases_window.h"
#include "windows/frame/help_commands.h"
#include "windows/frame/main_menu.h"
#include "windows/frame/preferences_dialog.h"
#include "windows/frame/program_texts.h"
#include "windows/frame/splash_screen.h"
#include "windows/frame/workspace.h"

namespace quorvel {

TParentForm::TParentForm()
    : workspace_(new Workspace), databases_(new TQuorvelDatabasesForm(*this)), status_line_(new ElidedLabel) {
  setWindowTitle(kProgramName);
  ResizeWithinScreen(*this, screen()->availableSize());
  setCentralWidget(workspace_);
  MakeStatusBar();
  // The menu takes the workspace from this window and connects to its signal, so it is made after
  // the workspace and before the first child is added.
  menu_ = Named("MainMenu1", new MainMenu(*this));
  setMenuBar(menu_);
  workspace_->Add(databases_);
}

TParentForm::~TParentForm() {
  // The children go while the window that they refer to is still whole.
  workspace_->blockSignals(true);
  // With its signals blocked, the workspace cannot call on the menu to update itself while the
  // children are being destroyed.
  delete workspace_;
}

void TParentForm::MakeStatusBar() {
  constexpr int kVersionPanelWidth = 61;
  auto* version = Named("MiniVersionLabel", new QLabel(kShortVersionText));
  version->setAlignment(Qt::AlignCenter);
  version->setMinimumWidth(kVersionPanelWidth);
  statusBar()->addWidget(Named("StatusLine", status_line_), 1);
  statusBar()->addPermanentWidget(version);
}

bool TParentForm::event(QEvent* event) {
  // QMainWindow would show the tip as a temporary message, which hides the widgets at the left of
  // the status bar. Here it becomes the label's text, and an empty tip clears it.
  if (event->type() != QEvent::StatusTip) return QMainWindow::event(event);
  status_line_->setText(static_cast<QStatusTipEvent*>(event)->tip());
  return true;
}

void TParentForm::StartUp(const std::vector<std::string>& arguments) {
  auto* splash = new TSplashScreen(this);
  // Queued, so that the tips, a modal dialog, open from the event loop and not from within the
  // splash's own signal.
  connect(splash, &TSplashScreen::Finished, this, &TParentForm::ShowTipsWhenUndisturbing, Qt::QueuedConnection);
  splash->show();
  // Lets the splash be painted before databases are opened. User input is held back, so no command
  // can start in between.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  for (const std::string& name : StartupDatabases(arguments)) OpenDatabaseFile(name);
}

void TParentForm::ShowTipsWhenUndisturbing() {
  // Tested again at each try, so the waiting ends if the window is hidden or the setting is
  // switched off.
  if (!ProgramSettings.show_tips_at_startup || !isVisible()) return;
  if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) {
    QTimer::singleShot(std::chrono::seconds(1), this, &TParentForm::ShowTipsWhenUndisturbing);
    return;
  }
  ShowQuickTips(this);
}

void TParentForm::PreferencesButtonClick() {
  ReloadSettings();
  TPreferencesForm(this).exec();
}

void TParentForm::HelpAboutItemClick() { TvdAboutBox(this, kProgramName, kVersionText, HelpContext::kNone).exec(); }

void TParentForm::Contents1Click() { ShowHelp(HelpContext::kContents); }

void TParentForm::ExitButtonClick() { close(); }

void TParentForm::closeEvent(QCloseEvent* event) {
  event->setAccepted(MayExit());
  // Written after MayExit, since a record window that it closes adds its name to the history. A
  // refused exit writes nothing here.
  if (event->isAccepted()) ProgramSettings.Write();
}

bool TParentForm::MayExit() {
  // Under a modal window some command is still running.
  if (QApplication::activeModalWidget() != nullptr) return false;
  if (ProgramSettings.confirm_on_exit && AnsweredNo("Confirm", "Are you sure you want to exit Quorvel?")) return false;
  // A child may refuse to close, so the outcome is read from the count: 1 means that only the
  // databases window remains.
  FileCloseAllClick();
  return workspace_->windows().size() == 1;
}

// No closeEvent runs on this way out, so the children are not asked to close and the settings are
// not written there.
void TParentForm::EmergencyExit1Click() {
  if (AnsweredNo("Warning",
                 "This process will terminate Quorvel, without closing any open databases.  Use this option with "
                 "extreme caution!  If it is possible for you to close Quorvel through normal exit procedures, do NOT "
                 "use this option.  Continue termination?")) {
    return;
  }
  // Unlike quit(), this asks no window.
  QCoreApplication::exit();
}

}  // namespace quorvel
