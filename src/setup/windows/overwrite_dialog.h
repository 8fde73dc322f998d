#pragma once

#include <optional>

#include "platform/widgets/dialog.h"
#include "setup/overwrite_policy.h"

namespace quorvel {

/// Shows a shared file beside the one that would replace it. Esc is Skip.
class TOverwriteForm : public Dialog {
  Q_OBJECT

 public:
  TOverwriteForm(QWidget* owner, const FileFacts& on_disk, const FileFacts& incoming);

  /// Runs the dialog. There is no choice when its window is merely closed.
  std::optional<OverwriteChoice> Ask();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* AddChoice(const char* name, const QString& caption, const QString& icon, OverwriteChoice choice);
  void Choose(OverwriteChoice choice);

  std::optional<OverwriteChoice> choice_;
};

}  // namespace quorvel
