#pragma once

#include <QComboBox>
#include <QListWidget>

namespace quorvel {

class FolderList;

/// The files in the current folder of a FolderList that match a mask, such as "*.txt;*.asc", in any letter case.
class FileList : public QListWidget {
  Q_OBJECT

 public:
  explicit FileList(const FolderList& folders, QWidget* parent = nullptr);

  void SetMask(const QString& mask);

 private:
  void Fill();

  const FolderList& folders_;
  QString mask_ = "*.*";
};

/// A choice of masks, given as "Description|mask|Description|mask".
class FilterList : public QComboBox {
  Q_OBJECT

 public:
  explicit FilterList(const QString& filters, QWidget* parent = nullptr);

  QString current_mask() const { return currentData().toString(); }
};

}  // namespace quorvel
