/*
 * Lists the files of a FolderList's folder by name, rebuilding all rows whenever the folder or the
 * mask changes.
 */
#include "platform/widgets/file_list.h"

#include <QDir>

#include "platform/widgets/folder_list.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {

// Nothing is listed until SetMask or the next FolderChanged. Fill reads `folders` by reference, so
// it must outlive this list.
FileList::FileList(const FolderList& folders, QWidget* parent) : QListWidget(parent), folders_(folders) {
  connect(&folders, &FolderList::FolderChanged, this, &FileList::Fill);
}

void FileList::SetMask(const QString& mask) {
  mask_ = mask;
  Fill();
}

void FileList::Fill() {
  QStringList patterns;
  for (const QString& pattern : mask_.split(';', Qt::SkipEmptyParts)) {
    patterns << pattern.trimmed();
    // ".*" stands for any extension, or none.
    if (patterns.last().endsWith(".*")) patterns << patterns.last().chopped(2);
  }
  clear();
  const QIcon icon = Icon("file");
  for (const QString& name : QDir(ToQt(folders_.folder())).entryList(patterns, QDir::Files, QDir::IgnoreCase)) {
    addItem(new QListWidgetItem(icon, name));
  }
}

FilterList::FilterList(const QString& filters, QWidget* parent) : QComboBox(parent) {
  const QStringList parts = filters.split('|');
  // A last description without a mask is dropped: "A|*.a|B" gives one entry.
  for (int i = 0; i + 1 < parts.size(); i += 2) addItem(parts[i], parts[i + 1]);
}

}  // namespace quorvel
