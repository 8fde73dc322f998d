#pragma once

#include <QList>
#include <QPageSize>

#include "platform/widgets/dialog.h"

class QComboBox;

namespace quorvel {

/// Chooses the printer and the paper. OK makes them the CurrentPrinter.
class PrinterSetupDialog : public Dialog {
 public:
  explicit PrinterSetupDialog(QWidget* owner);

  void accept() override;

 private:
  QString PrinterName() const;

  /// Lists the chosen printer's paper, and stays on the same size if it has that.
  void ListPaper(QPageSize wanted);

  QComboBox* printers_;
  QComboBox* papers_;
  QList<QPageSize> sizes_;
};

}  // namespace quorvel
