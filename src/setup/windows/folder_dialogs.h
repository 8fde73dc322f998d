#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/dialog.h"

class QLineEdit;

namespace quorvel {

/// A sentence above fields for folders, with OK and Cancel.
class FoldersDialog : public Dialog {
 protected:
  FoldersDialog(QWidget* owner, const QString& caption, const QString& instructions);

  QLineEdit* AddField(const char* name, const QString& caption, std::string_view folder);

  /// The field's folder as a host path that ends in a separator.
  static std::string FolderIn(const QLineEdit& field);

  QPushButton* ok_button() const { return ok_button_; }

 private:
  QPushButton* ok_button_;
};

/// Asks where to install from and to. It closes with OK only on a destination that is fit and exists.
class TPathsDialog : public FoldersDialog {
  Q_OBJECT

 public:
  TPathsDialog(QWidget* owner, std::string_view installer_file, std::string_view default_folder);

  std::string source_dir() const { return FolderIn(*source_field_); }
  std::string dest_dir() const { return FolderIn(*dest_field_); }

  void accept() override;

 private:
  QLineEdit* source_field_;
  QLineEdit* dest_field_;
};

/// Asks for the two folders of the shared files. It closes with OK only when both exist.
class TWinDirDialog : public FoldersDialog {
  Q_OBJECT

 public:
  explicit TWinDirDialog(QWidget* owner);

  std::string windows_dir() const { return FolderIn(*windows_field_); }
  std::string system_dir() const { return FolderIn(*system_field_); }

  void accept() override;

 private:
  QLineEdit* windows_field_;
  QLineEdit* system_field_;
};

}  // namespace quorvel
