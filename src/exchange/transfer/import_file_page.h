#pragma once

#include <QWidget>

#include <optional>
#include <string>

class QLineEdit;

namespace quorvel {

class FileList;
class FilterList;
class FolderList;

/// The import wizard's page on which the user picks a file, or types its name, a folder or a mask.
class ImportFilePage : public QWidget {
  Q_OBJECT

 public:
  ImportFilePage();

  void SetFolder(std::string_view folder);

  /// The file selected in the list or else the one named in the box, if that exists.
  std::optional<std::string> ChosenFile() const;

 signals:
  void FileDoubleClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayOut();
  void ApplyFilter();
  void ApplyFileNameMask();

  /// What the box holds, taken from the listed folder.
  std::string TypedPath() const;

  QLineEdit* name_;
  FolderList* folders_;
  FileList* files_;
  FilterList* filters_;
  std::string default_extension_ = ".*";
};

}  // namespace quorvel
