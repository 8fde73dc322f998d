#pragma once

#include <QComboBox>
#include <QListWidget>

#include <string>

namespace quorvel {

/// The current folder under the folders that lead to it, and below it its sub-folders.
/// A double click or Enter on an item makes that folder the current one.
class FolderList : public QListWidget {
  Q_OBJECT

 public:
  explicit FolderList(QWidget* parent = nullptr);

  /// An absolute host path.
  const std::string& folder() const { return folder_; }

  /// The folder of the highlighted item: the current one until the user moves the highlight.
  std::string SelectedFolder() const;

  /// A relative path starts at the current folder. False, changing nothing, when there is no such folder.
  bool SetFolder(std::string_view path);

 signals:
  void FolderChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Fill();
  void AddFolder(const QString& name, const QString& path, int depth, const QIcon& icon);

  std::string folder_ = "/";
};

/// The places where a FolderList can start: the home folder, the root, and mounted removable and network drives.
class DriveList : public QComboBox {
  Q_OBJECT

 public:
  explicit DriveList(FolderList& folders, QWidget* parent = nullptr);

 private:
  void ShowDriveOf(const QString& folder);
};

}  // namespace quorvel
