/*
 * Lets the user choose a file from a list or by typing, where the name box doubles as an entry for
 * folders and masks. Folder list, file list and filter work together: a filter sets the mask of
 * the file list and the text of the box, and a selected file puts its name there. Enter in the box
 * applies a typed folder or mask, while ChosenFile resolves the final choice and gives a selected
 * file precedence over typed text.
 */
#include "exchange/transfer/import_file_page.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/host/path.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/file_list.h"
#include "platform/widgets/folder_list.h"
#include "platform/widgets/qt_text.h"
#include "shared/files.h"

namespace quorvel {

ImportFilePage::ImportFilePage()
    : name_(Named("FileNameField", new QLineEdit)),
      folders_(Named("DirectoryListBox1", new FolderList)),
      files_(Named("FileListBox1", new FileList(*folders_))),
      filters_(
          Named("FilterComboBox1", new FilterList("ASCII Text Files (*.txt;*.asc)|*.txt;*.asc|All Files (*.*)|*.*"))) {
  LayOut();
  setFocusProxy(name_);
  name_->setText(filters_->current_mask());
  files_->SetMask(filters_->current_mask());

  // Enter has to be caught before the box and the dialog see it; eventFilter does that.
  name_->installEventFilter(this);
  // Otherwise a file picked earlier would win over the name being typed.
  connect(name_, &QLineEdit::textEdited, files_, &FileList::clearSelection);
  // Clearing the selection while the user types also ends up here. The loop then has no item to
  // visit, so the typed text stays.
  connect(files_, &FileList::itemSelectionChanged, this, [this] {
    for (const QListWidgetItem* item : files_->selectedItems())
      name_->setText(ToQt(host::LowerCasePath(FromQt(item->text()))));
  });
  connect(files_, &FileList::itemDoubleClicked, this, &ImportFilePage::FileDoubleClicked);
  connect(filters_, &FilterList::currentIndexChanged, this, &ImportFilePage::ApplyFilter);
}

void ImportFilePage::LayOut() {
  auto* folder_name = Named("DirectoryLabel", new ElidedLabel);
  connect(folders_, &FolderList::FolderChanged, this,
          [this, folder_name] { folder_name->setText(ToQt(folders_->folder())); });
  auto* drives = Named("DriveComboBox1", new DriveList(*folders_));

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins({});
  const auto add_column = [grid](int column, std::initializer_list<QWidget*> widgets) {
    for (int row = 0; QWidget * widget : widgets) grid->addWidget(widget, row++, column);
    grid->setColumnStretch(column, 1);
  };
  add_column(
      0, {MakeLabelFor("&File Name:", name_), name_, files_, MakeLabelFor("List Files of &Type:", filters_), filters_});
  add_column(1, {MakeLabelFor("F&olders:", folders_), folder_name, folders_, MakeLabelFor("Dri&ves:", drives), drives});
}

void ImportFilePage::SetFolder(std::string_view folder) {
  // If the folder cannot be set, the list is set to its current one again.
  if (!folders_->SetFolder(folder)) folders_->SetFolder(folders_->folder());
  name_->selectAll();
}

std::optional<std::string> ImportFilePage::ChosenFile() const {
  const QList<QListWidgetItem*> selected = files_->selectedItems();
  const std::string path =
      selected.empty() ? TypedPath() : host::Join(folders_->folder(), FromQt(selected.front()->text()));
  if (IsFile(path)) return path;
  // The default extension is tried only for a name that has none and does not exist as it stands.
  if (host::Extension(path).empty() && IsFile(path + default_extension_)) return path + default_extension_;
  return std::nullopt;
}

bool ImportFilePage::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  // The key is consumed even when nothing changes, so Enter in this box does not press the
  // dialog's default button.
  ApplyFileNameMask();
  return true;
}

void ImportFilePage::ApplyFilter() {
  files_->SetMask(filters_->current_mask());
  name_->setText(filters_->current_mask());
  default_extension_ = host::Extension(FromQt(filters_->current_mask()));
}

// Narrows the list to what was typed and leaves the name of an existing file alone. A folder gets
// the current filter's mask appended. With the filter *.* and the default extension .*, typing
// "data" gives the mask "data.*"; under a filter of several masks no extension is added, so "data"
// has no wildcard and nothing happens.
void ImportFilePage::ApplyFileNameMask() {
  std::string path = TypedPath();
  if (IsFile(path)) return;
  const std::string filter_mask = FromQt(filters_->current_mask());
  if (IsDirectory(path)) {
    path = host::Join(path, filter_mask);
  } else if (host::Extension(path).empty() && filter_mask.find(';') == std::string::npos) {
    path += default_extension_;
  }
  const std::string mask = host::LowerCasePath(host::NamePart(path));
  // The folder must be accepted before the mask is applied; otherwise list and box stay as they
  // were.
  if (mask.find_first_of("*?") == std::string::npos || !folders_->SetFolder(host::FolderPart(path))) return;
  files_->SetMask(ToQt(mask));
  name_->setText(ToQt(mask));
  name_->selectAll();
}

std::string ImportFilePage::TypedPath() const {
  const std::string name = FromQt(name_->text());
  return host::IsRooted(name) ? name : host::Join(folders_->folder(), name);
}

}  // namespace quorvel
