/*
 * Shows a folder below its ancestors and above its sub-folders, with a combo box of starting
 * points tied to it. Each change of folder goes through SetFolder, which checks the path, stores
 * it, rebuilds the rows and then emits FolderChanged. DriveList follows that signal, and calls
 * SetFolder in turn when the user picks a root.
 */
#include "platform/widgets/folder_list.h"

#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyledItemDelegate>

#include "platform/host/path.h"
#include "platform/host/places.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "shared/files.h"

namespace quorvel {
namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

class IndentingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    constexpr int kIndent = 8;
    QStyleOptionViewItem indented = option;
    indented.rect.setLeft(option.rect.left() + kIndent * index.data(kDepthRole).toInt());
    QStyledItemDelegate::paint(painter, indented, index);
  }
};

bool IsUsersDrive(const QString& root) {
  return root.startsWith("/media/") || root.startsWith("/run/media/") || root.startsWith("/mnt");
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new IndentingDelegate(this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // SetFolder fills the list itself when it succeeds; otherwise folder_ is still "/" and that is
  // listed.
  if (!SetFolder(host::HomeFolder())) Fill();
}

std::string FolderList::SelectedFolder() const {
  return currentItem() != nullptr ? FromQt(currentItem()->data(kPathRole).toString()) : folder_;
}

bool FolderList::SetFolder(std::string_view path) {
  const host::Result<std::string> found = host::HostPath(host::IsRooted(path) ? path : host::Join(folder_, path));
  if (!found || !IsDirectory(*found)) return false;
  // Cleaned, so that keyPressEvent can compare it with an item's path as plain text. Fill and the
  // receivers of FolderChanged read folder_, so it is set before both.
  folder_ = FromQt(QDir::cleanPath(ToQt(*found)));
  Fill();
  emit FolderChanged();
  return true;
}

void FolderList::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // On the current folder Enter is left to the dialog's default button.
  if (enter && SelectedFolder() != folder_) {
    SetFolder(SelectedFolder());
  } else {
    QListWidget::keyPressEvent(event);
  }
}

void FolderList::mouseDoubleClickEvent(QMouseEvent* event) {
  // The path is copied out of the item first, because Fill deletes all items.
  if (const QListWidgetItem* item = itemAt(event->pos())) SetFolder(FromQt(item->data(kPathRole).toString()));
}

void FolderList::Fill() {
  clear();
  const QIcon open = Icon("open");
  QString path = "/";
  int depth = 0;
  AddFolder(path, path, depth++, open);
  for (const QString& name : ToQt(folder_).split('/', Qt::SkipEmptyParts)) {
    path = QDir(path).filePath(name);
    AddFolder(name, path, depth++, open);
  }
  const QIcon closed = Icon("folder");
  const QDir current(path);
  for (const QString& name : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    AddFolder(name, current.filePath(name), depth, closed);
  }
  // There is one row for each depth down to the current folder: "/srv/data" takes rows 0 to 2 and
  // leaves depth at 3, so row 2 is highlighted.
  setCurrentRow(depth - 1);
}

void FolderList::AddFolder(const QString& name, const QString& path, int depth, const QIcon& icon) {
  auto* item = new QListWidgetItem(icon, name, this);
  item->setData(kPathRole, path);
  item->setData(kDepthRole, depth);
}

DriveList::DriveList(FolderList& folders, QWidget* parent) : QComboBox(parent) {
  QStringList roots{ToQt(host::HomeFolder()), "/"};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (IsUsersDrive(volume.rootPath())) roots << volume.rootPath();
  }
  roots.removeDuplicates();
  for (const QString& root : roots) addItem(Icon("drive"), root);
  setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);

  ShowDriveOf(ToQt(folders.folder()));
  connect(&folders, &FolderList::FolderChanged, this, [this, &folders] { ShowDriveOf(ToQt(folders.folder())); });
  // textActivated comes only from the user's choice, so setCurrentIndex in ShowDriveOf does not
  // lead back here.
  connect(this, &QComboBox::textActivated, &folders,
          [&folders](const QString& root) { folders.SetFolder(FromQt(root)); });
}

// The longest root that holds the folder wins. The added slashes keep "/media/usb" from matching
// "/media/usb2". They also keep "/" from matching in the loop, so it serves as the starting value.
void DriveList::ShowDriveOf(const QString& folder) {
  int nearest = findText("/");
  for (int index = 0; index < count(); ++index) {
    const QString root = itemText(index);
    if ((folder + '/').startsWith(root + '/') && root.size() > itemText(nearest).size()) nearest = index;
  }
  setCurrentIndex(nearest);
}

}  // namespace quorvel
