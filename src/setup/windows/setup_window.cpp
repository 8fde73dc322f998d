/*
 * Runs the installer's main window, from the click on Install to the closing message. The click
 * collects answers in a chain of modal dialogs and, if none is turned down, Install passes them to
 * RunInstallation with the extraction window, the overwrite policy and a callback that handles
 * events. All this happens inside the click handler, so both buttons are disabled during the run,
 * and the state of Exit also decides whether the window may close. Completion is reported at once,
 * or through a timer after kInstalledWithGroup.
 */
#include "setup/windows/setup_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/host/scope_guard.h"
#include "platform/widgets/qt_text.h"
#include "setup/folders.h"
#include "setup/installation_run.h"
#include "setup/windows/disclaimer_dialog.h"
#include "setup/windows/extraction_window.h"
#include "setup/windows/folder_dialogs.h"
#include "setup/windows/overwrite_dialog.h"
#include "shared/messages.h"
#include "shared/widgets/backdrop.h"
#include "shared/widgets/bars.h"

namespace quorvel {
namespace {

/// The desktop gets this long to take up the new group.
constexpr std::chrono::milliseconds kCompletionDelay{2000};

QLabel* MakeColouredLabel(const char* name, const QString& text, QColor color, int pixel_size) {
  QLabel* const label = Named(name, MakeHeading(text, pixel_size));
  SetTextColor(*label, color);
  return label;
}

}  // namespace

// The extraction window and the Windows folders dialog are made once and serve every run started
// from this window.
TSetupDialog::TSetupDialog(InstallerSettings settings)
    : settings_(std::move(settings)),
      install_button_(MakeButton("InstallButton", "Install", "install")),
      exit_button_(MakeButton("ExitButton", "Exit", "exit")),
      extraction_window_(new TCompressionStatusForm(this)),
      win_dir_dialog_(new TWinDirDialog(this)),
      overwrite_([this](const FileFacts& on_disk, const FileFacts& incoming) {
        // A new form for each question, so no choice is left over from the last one.
        return TOverwriteForm(this, on_disk, incoming).Ask();
      }) {
  setWindowTitle("VELD Setup Program");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});
  column->setSpacing(0);
  column->addWidget(MakeTitle());
  column->addWidget(MakeChoices(), 1);

  install_button_->setDefault(true);
  // With the focus on Exit, Enter now presses Exit. Otherwise the key would travel on to
  // keyPressEvent, which presses Install.
  exit_button_->setAutoDefault(true);
  connect(install_button_, &QPushButton::clicked, this, &TSetupDialog::InstallButtonClick);
  connect(exit_button_, &QPushButton::clicked, this, &QWidget::close);

  // A QTimer repeats by default, and would call for the message again.
  completion_timer_.setSingleShot(true);
  connect(&completion_timer_, &QTimer::timeout, this, [this] {
    // Another window may have come to the front during the wait.
    raise();
    ReportCompletion();
  });
}

QWidget* TSetupDialog::MakeTitle() const {
  // Without a product the title stays blank, and the problem is reported on the click on Install.
  const QString name = settings_.product != nullptr ? ToQt(settings_.product->display_name) : QString();
  QLabel* const title = MakeColouredLabel("Label1", name, Qt::yellow, 36);
  QPalette palette = title->palette();
  palette.setColor(QPalette::Window, Qt::black);
  title->setPalette(palette);
  // A label does not fill its background by itself, so the black would not show without this.
  title->setAutoFillBackground(true);
  title->setAlignment(Qt::AlignCenter);
  title->setMargin(16);
  return title;
}

QWidget* TSetupDialog::MakeChoices() const {
  auto* backdrop = Named("BackDrop1", new TBackDrop(TDirection::bdHorzIn));
  auto* grid = new QGridLayout(backdrop);
  grid->setAlignment(Qt::AlignCenter);
  grid->setSpacing(24);
  const auto add_row = [grid](int row, QPushButton* button, const char* label_name, const QString& text) {
    button->setIconSize({32, 32});
    button->setMinimumSize(140, 48);
    grid->addWidget(button, row, 0);
    grid->addWidget(MakeColouredLabel(label_name, text, Qt::white, 16), row, 1);
  };
  add_row(0, install_button_, "Label2", "Install program from floppy disks or the hard drive.");
  add_row(1, exit_button_, "Label3", "Exit setup program.");
  return backdrop;
}

void TSetupDialog::keyPressEvent(QKeyEvent* event) {
  // Both keys go through click(), which does nothing on a disabled button, so neither acts during
  // a run.
  if (event->matches(QKeySequence::Cancel)) {
    exit_button_->click();
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    install_button_->click();
  } else {
    QWidget::keyPressEvent(event);
  }
}

// While a run has Exit disabled, the title bar's close button is refused as well.
void TSetupDialog::closeEvent(QCloseEvent* event) { event->setAccepted(exit_button_->isEnabled()); }

void TSetupDialog::InstallButtonClick() {
  if (settings_.product == nullptr) {
    ReportInvalidProduct(settings_);
    close();
  } else if (const std::optional<Installation> installation = AskForInstallation()) {
    Install(*installation);
  }
}

std::optional<Installation> TSetupDialog::AskForInstallation() {
  if (TDisclaimerForm(this, settings_.product->display_name).exec() != QDialog::Accepted) {
    ShowMessageBox("Warning!", "This program cannot be installed until you agree to the terms of the disclaimer!");
    return std::nullopt;
  }
  MakeWindowsFolders();
  TPathsDialog paths(this, settings_.installer_file, settings_.product->default_folder);
  // The second dialog opens only after OK in the first. paths is new on each try and proposes the
  // defaults again, while win_dir_dialog_ still holds what was typed before.
  if (paths.exec() != QDialog::Accepted || win_dir_dialog_->exec() != QDialog::Accepted) return std::nullopt;
  return Installation{settings_, paths.source_dir(), paths.dest_dir(), win_dir_dialog_->windows_dir(),
                      win_dir_dialog_->system_dir()};
}

void TSetupDialog::Install(const Installation& installation) {
  // The guard must have enabled Exit again before the outcome is handled, or closeEvent would
  // refuse the close() in ReportCompletion. The lambda's scope sees to that, and also if the run
  // throws.
  const RunOutcome outcome = [&] {
    // Events are handled during the run, so a click on Install could otherwise start a second run
    // inside the first.
    EnableButtons(false);
    const ScopeGuard enable([this] { EnableButtons(true); });
    return RunInstallation(installation, *extraction_window_, overwrite_, [] { QApplication::processEvents(); });
  }();
  if (outcome == RunOutcome::kInstalled) ReportCompletion();
  if (outcome == RunOutcome::kInstalledWithGroup) {
    // The timer would end the installer in the middle of a second run.
    install_button_->setEnabled(false);
    completion_timer_.start(kCompletionDelay);
  }
}

void TSetupDialog::EnableButtons(bool enabled) {
  install_button_->setEnabled(enabled);
  exit_button_->setEnabled(enabled);
  // A button loses the focus when it is disabled, so Install gets it back for the keyboard.
  if (enabled) install_button_->setFocus();
}

void TSetupDialog::ReportCompletion() {
  ShowMessageBox("Information", "Installation complete.");
  // By default Qt leaves its event loop when the last window closes, which ends the program.
  close();
}

}  // namespace quorvel
