#include "platform/widgets/report/pdf_file.h"

#include <QFileDialog>

#include "platform/host/file_system.h"
#include "platform/host/places.h"
#include "platform/widgets/help.h"
#include "platform/widgets/qt_text.h"
#include "shared/messages.h"

namespace quorvel {

std::string AskForPdfFile(QWidget* owner) {
  QFileDialog dialog(owner, "Print to PDF File", ToQt(host::HomeFolder()), "PDF files (*.pdf)");
  SetHelpContext(dialog, HelpContext::kPrint);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The dialog would ask about the name as it was typed, not about the file that is replaced.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Its own Rename and Delete would act on one file of a database.
  dialog.setOption(QFileDialog::ReadOnly);
  dialog.selectFile("report.pdf");
  while (dialog.exec() == QDialog::Accepted) {
    QString name = dialog.selectedFiles().value(0);
    if (!name.endsWith(".pdf", Qt::CaseInsensitive)) name += ".pdf";
    std::string path = FromQt(name);
    if (!host::GetInfo(path) || !AnsweredNo("Confirm", "The file " + path + " already exists.  Replace it?"))
      return path;
  }
  return {};
}

bool ReportUnwrittenFile(const std::string& path, host::Error error) {
  ShowMessageBox("Error", "The file " + path + " could not be written.  " + std::string(ErrorText(error)));
  return false;
}

}  // namespace quorvel
