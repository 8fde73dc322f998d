#pragma once

#include <QTimer>
#include <QWidget>

#include <optional>

#include "setup/installation.h"
#include "setup/overwrite_policy.h"

class QPushButton;

namespace quorvel {

class TCompressionStatusForm;
class TWinDirDialog;

/// The installer's main window. It closes by itself after an installation, and stays after one that was stopped.
class TSetupDialog : public QWidget {
  Q_OBJECT

 public:
  explicit TSetupDialog(InstallerSettings settings);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* MakeTitle() const;
  QWidget* MakeChoices() const;

  void InstallButtonClick();
  std::optional<Installation> AskForInstallation();
  void Install(const Installation& installation);
  void EnableButtons(bool enabled);
  void ReportCompletion();

  InstallerSettings settings_;
  QPushButton* install_button_;
  QPushButton* exit_button_;
  TCompressionStatusForm* extraction_window_;
  /// These two remember the user's answers for a second try.
  TWinDirDialog* win_dir_dialog_;
  OverwritePolicy overwrite_;
  QTimer completion_timer_;
};

}  // namespace quorvel
