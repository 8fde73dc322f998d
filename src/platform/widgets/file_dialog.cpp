#include "platform/widgets/file_dialog.h"

#include <QFileDialog>

#include "platform/widgets/qt_text.h"

namespace quorvel {

std::optional<std::string> ChooseExistingFile(QWidget* owner, const QString& title, std::string_view folder,
                                              const QString& filters, const QString& default_suffix) {
  QFileDialog dialog(owner, title, ToQt(folder), filters);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(default_suffix);
  // The dialog's own Rename and Delete would act on one file of a database.
  dialog.setOption(QFileDialog::ReadOnly);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return FromQt(dialog.selectedFiles().constFirst());
}

}  // namespace quorvel
