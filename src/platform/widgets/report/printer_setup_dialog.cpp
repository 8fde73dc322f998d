/*
 * Lets the user pick a printer and one of its papers, and changes the shared CurrentPrinter only
 * in accept, so Cancel leaves it as it was. A change of printer refills the paper list. Rows of
 * papers_ and elements of sizes_ correspond by index, so ListPaper fills the two together.
 */
#include "platform/widgets/report/printer_setup_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPrinterInfo>

#include <algorithm>

#include "platform/widgets/report/printer.h"

namespace quorvel {

PrinterSetupDialog::PrinterSetupDialog(QWidget* owner)
    : Dialog(owner, "Print Setup", HelpContext::kPrint),
      printers_(Named("PrinterList", new QComboBox)),
      papers_(Named("PaperList", new QComboBox)) {
  auto* form = new QFormLayout;
  form->addRow("&Printer", printers_);
  form->addRow("P&aper", papers_);
  content()->addLayout(form);
  AddOkButton();
  AddCancelButton();
  AddHelpButton();
  FixSize();

  QStringList names = QPrinterInfo::availablePrinterNames();
  if (names.isEmpty()) names << QString();
  for (const QString& name : names) printers_->addItem(PrinterCaption(name), name);
  // findData gives -1 for a printer that is gone; the first row is chosen then.
  printers_->setCurrentIndex(std::max(printers_->findData(CurrentPrinter().name), 0));
  ListPaper(CurrentPrinter().paper);
  // Connected after the first fill, since the handler needs a current row in the paper list.
  connect(printers_, &QComboBox::currentIndexChanged, this, [this] { ListPaper(sizes_.at(papers_->currentIndex())); });
}

void PrinterSetupDialog::accept() {
  CurrentPrinter() = {PrinterName(), sizes_.at(papers_->currentIndex())};
  Dialog::accept();
}

QString PrinterSetupDialog::PrinterName() const { return printers_->currentData().toString(); }

// Takes a copy, because the handler passes an element of the very sizes_ that is replaced here.
void PrinterSetupDialog::ListPaper(QPageSize wanted) {
  sizes_ = PaperSizes(PrinterName());
  papers_->clear();
  for (const QPageSize& size : sizes_) papers_->addItem(size.name());
  const auto same = std::ranges::find_if(sizes_, [&](const QPageSize& size) { return size.isEquivalentTo(wanted); });
  if (same != sizes_.end()) papers_->setCurrentIndex(static_cast<int>(same - sizes_.begin()));
}

}  // namespace quorvel
