#include "platform/widgets/file_dialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QSortFilterProxyModel>

#include "platform/host/file_system.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {
namespace {

bool Exists(const QString& path) { return static_cast<bool>(host::GetInfo(FromQt(path))); }

/// `path` with another extension in the place of its own, or nothing when it does not end in `extension`.
std::optional<QString> WithExtension(const QString& path, const QString& extension, const QString& replacement) {
  if (!path.endsWith(extension, Qt::CaseInsensitive)) return std::nullopt;
  return path.left(path.size() - extension.size()) + replacement;
}

/// Of a file that is named, as the file dialog tells it.
QString TypeOf(const QString& path) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
  return type.comment().isEmpty() ? type.name() : type.comment();
}

/// Lists each stand-in under the name that it stands for, and only while no file has that name.
class StandInModel : public QSortFilterProxyModel {
 public:
  /// Of the file system model's columns.
  static constexpr int kNameColumn = 0;
  static constexpr int kTypeColumn = 2;

  StandInModel(StandIn stand_in, QObject* parent) : QSortFilterProxyModel(parent), stand_in_(std::move(stand_in)) {}

  QVariant data(const QModelIndex& index, int role) const override {
    QVariant value = QSortFilterProxyModel::data(index, role);
    const QString path =
        QSortFilterProxyModel::data(index.siblingAtColumn(kNameColumn), QFileSystemModel::FilePathRole).toString();
    const std::optional<QString> stood_for = WithExtension(path, stand_in_.extension, stand_in_.stands_for);
    if (!stood_for) return value;
    if (role == QFileSystemModel::FilePathRole) return *stood_for;
    const bool named = role == Qt::DisplayRole || role == Qt::EditRole || role == QFileSystemModel::FileNameRole;
    if (index.column() == kNameColumn && named) {
      return WithExtension(value.toString(), stand_in_.extension, stand_in_.stands_for).value_or(value.toString());
    }
    if (index.column() == kTypeColumn && role == Qt::DisplayRole) return TypeOf(*stood_for);
    return value;
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const QString path = sourceModel()->index(row, kNameColumn, parent).data(QFileSystemModel::FilePathRole).toString();
    const std::optional<QString> stood_for = WithExtension(path, stand_in_.extension, stand_in_.stands_for);
    return !stood_for || !Exists(*stood_for);
  }

 private:
  StandIn stand_in_;
};

/// Takes the name that a stand-in is listed under, which is the name of no file.
class StandInDialog : public QFileDialog {
 public:
  StandInDialog(QWidget* owner, const QString& title, const QString& folder, const QString& filters, StandIn stand_in)
      : QFileDialog(owner, title, folder, filters), stand_in_(std::move(stand_in)) {
    // Qt's own dialog, since only it lists files through a model of ours.
    setOption(QFileDialog::DontUseNativeDialog);
    setProxyModel(new StandInModel(stand_in_, this));
    auto* files = static_cast<QFileSystemModel*>(proxyModel()->sourceModel());
    files->setNameFilters(files->nameFilters() << "*" + stand_in_.extension);
  }

  void accept() override {
    const QStringList chosen = selectedFiles();
    if (chosen.size() == 1 && IsStoodFor(chosen.constFirst())) {
      // Past the file dialog's own test, which wants the file to exist.
      QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
    } else {
      QFileDialog::accept();
    }
  }

 private:
  bool IsStoodFor(const QString& path) const {
    const std::optional<QString> stand_in = WithExtension(path, stand_in_.stands_for, stand_in_.extension);
    return stand_in && !Exists(path) && Exists(*stand_in);
  }

  StandIn stand_in_;
};

}  // namespace

std::optional<std::string> ChooseExistingFile(QWidget* owner, const QString& title, std::string_view folder,
                                              const QString& filters, const QString& default_suffix,
                                              const std::optional<StandIn>& stand_in) {
  std::unique_ptr<QFileDialog> dialog =
      stand_in ? std::make_unique<StandInDialog>(owner, title, ToQt(folder), filters, *stand_in)
               : std::make_unique<QFileDialog>(owner, title, ToQt(folder), filters);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setDefaultSuffix(default_suffix);
  // The dialog's own Rename and Delete would act on one file of a database.
  dialog->setOption(QFileDialog::ReadOnly);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  return FromQt(dialog->selectedFiles().constFirst());
}

}  // namespace quorvel
