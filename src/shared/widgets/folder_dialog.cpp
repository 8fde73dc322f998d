/*
 * Lets the user pick a folder from a list, with a drive list below it and the chosen path above.
 * The folder list holds the whole state: SetFolder and folder only pass through to it. The label
 * is a copy, rewritten whenever the current row changes.
 */
#include "shared/widgets/folder_dialog.h"

#include <QBoxLayout>

#include "platform/widgets/elided_label.h"
#include "platform/widgets/folder_list.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/window_size.h"

namespace quorvel {

TvdBrowseDirForm::TvdBrowseDirForm(QWidget* owner, HelpContext help_context)
    : Dialog(owner, "Browse For Directory", help_context, Buttons::kBeside),
      folders_(Named("DirectoryListBox1", new FolderList)) {
  auto* path = Named("DirectoryLabel", new ElidedLabel);
  const auto show_path = [this, path] { path->setText(ToQt(folder())); };
  connect(folders_, &FolderList::currentRowChanged, path, show_path);
  // The signal reports later changes only, so the path of the starting row is written by hand.
  show_path();
  auto* drives = Named("DriveComboBox1", new DriveList(*folders_));

  content()->addWidget(MakeLabelFor("&Path", folders_));
  content()->addWidget(path);
  content()->addWidget(folders_);
  content()->addWidget(MakeLabelFor("&Drive", drives));
  content()->addWidget(drives);
  AddOkButton();
  AddCancelButton();
  AddHelpButton();
  folders_->setFocus();
  ResizeWithinScreen(*this, {460, 360});
}

void TvdBrowseDirForm::SetFolder(std::string_view folder) { folders_->SetFolder(folder); }

std::string TvdBrowseDirForm::folder() const { return folders_->SelectedFolder(); }

}  // namespace quorvel
