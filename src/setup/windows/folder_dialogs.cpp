/*
 * Builds two dialogs that ask for folders on a common base. The base lays out the instructions and
 * buttons, and the derived constructors append a labelled field for each folder. The fields are
 * the only store of the answers: these are read from the text on demand, even after the dialog has
 * closed. Each accept override checks folders first and calls the base, which closes the dialog,
 * only if they pass.
 */
#include "setup/windows/folder_dialogs.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/host/path.h"
#include "platform/install/environment.h"
#include "platform/widgets/qt_text.h"
#include "setup/folders.h"
#include "shared/file_names.h"

namespace quorvel {
namespace {

constexpr int kFieldColumns = 64;

}  // namespace

FoldersDialog::FoldersDialog(QWidget* owner, const QString& caption, const QString& instructions)
    : Dialog(owner, caption, HelpContext::kNone), ok_button_(AddOkButton()) {
  auto* label = new QLabel(instructions);
  label->setWordWrap(true);
  content()->addWidget(label);
  AddCancelButton();
  FixSize();
}

QLineEdit* FoldersDialog::AddField(const char* name, const QString& caption, std::string_view folder) {
  auto* field = Named(name, new QLineEdit(ToQt(HostFolder(folder))));
  // Counted in average characters, so the width follows the font.
  field->setMinimumWidth(kFieldColumns * fontMetrics().averageCharWidth());
  content()->addSpacing(6);
  content()->addWidget(MakeLabelFor(caption, field));
  content()->addWidget(field);
  return field;
}

// Converted afresh on each call, since the user may have edited the text.
std::string FoldersDialog::FolderIn(const QLineEdit& field) { return AddBackslash(HostFolder(FromQt(field.text()))); }

TPathsDialog::TPathsDialog(QWidget* owner, std::string_view installer_file, std::string_view default_folder)
    : FoldersDialog(owner, "Installation Paths",
                    "Enter the source and destination directories, or select OK to accept the default directories."),
      source_field_(AddField("SourceDirField", "Source Directory:", host::FolderPart(installer_file))),
      dest_field_(AddField("DestDirField", "Destination Directory:", default_folder)) {
  source_field_->setFocus();
}

void TPathsDialog::accept() {
  // On false the dialog stays open with the fields as typed, for another try.
  if (PrepareDestination(FromQt(dest_field_->text()))) FoldersDialog::accept();
}

TWinDirDialog::TWinDirDialog(QWidget* owner)
    : FoldersDialog(
          owner, "Directory Setup",
          "Enter the path to your Windows and Windows System sub-directories, or select OK to accept the default."),
      windows_field_(AddField("WinDirField", "Windows Directory:", install::WindowsFolder())),
      system_field_(AddField("SysDirField", "Windows System Directory:", install::SystemFolder())) {
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  // With the focus here, Enter takes the proposed folders.
  ok_button()->setFocus();
}

void TWinDirDialog::accept() {
  // Both checks run before either result counts, so one press of OK covers both fields. Joining
  // the calls with && would skip the second after a failure of the first.
  const bool windows_exists = CheckFolderExists(FromQt(windows_field_->text()));
  const bool system_exists = CheckFolderExists(FromQt(system_field_->text()));
  if (windows_exists && system_exists) FoldersDialog::accept();
}

}  // namespace quorvel
