#pragma once

#include <QStringList>

#include "platform/widgets/dialog.h"

class QCheckBox;
class QLabel;

namespace quorvel {

/// "Did you know...": one tip at a time, starting with a random one.
class TvdTipForm : public Dialog {
  Q_OBJECT

 public:
  /// `tips` holds at least one.
  TvdTipForm(QWidget* owner, QString program_word, QStringList tips, bool show_at_startup, HelpContext help_context);

  /// Counts from 0 and wraps around at both ends.
  void ShowTip(int index);

  bool show_at_startup() const;

 private:
  QString program_word_;
  QStringList tips_;
  int tip_index_ = 0;
  QLabel* tip_label_;
  QCheckBox* show_tips_;
};

}  // namespace quorvel
