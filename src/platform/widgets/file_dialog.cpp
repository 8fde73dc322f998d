#include "platform/widgets/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QMimeDatabase>
#include <QSortFilterProxyModel>

#include <algorithm>

#include "platform/host/file_system.h"
#include "platform/widgets/file_dialog_columns.h"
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

bool MayStandIn(const StandIns& stand_ins, const QString& path) {
  return std::ranges::any_of(stand_ins.extensions,
                             [&](const QString& extension) { return path.endsWith(extension, Qt::CaseInsensitive); });
}

/// The path that a file stands for just now, if any.
std::optional<QString> StoodFor(const StandIns& stand_ins, const QString& path) {
  return MayStandIn(stand_ins, path) ? stand_ins.stands_for(path) : std::nullopt;
}

/// Lists each stand-in under the name that it stands for, and hides those that stand for nothing.
class StandInModel : public QSortFilterProxyModel {
 public:
  /// Of the file system model's columns.
  static constexpr int kNameColumn = 0;
  static constexpr int kTypeColumn = 2;

  StandInModel(StandIns stand_ins, QObject* parent) : QSortFilterProxyModel(parent), stand_ins_(std::move(stand_ins)) {}

  QVariant data(const QModelIndex& index, int role) const override {
    QVariant value = QSortFilterProxyModel::data(index, role);
    const bool named = role == Qt::DisplayRole || role == Qt::EditRole || role == QFileSystemModel::FileNameRole;
    const bool asked = role == QFileSystemModel::FilePathRole || (index.column() == kNameColumn && named) ||
                       (index.column() == kTypeColumn && role == Qt::DisplayRole);
    if (!asked) return value;
    const auto stood_for = stood_for_.constFind(PathOf(mapToSource(index)));
    if (stood_for == stood_for_.cend()) return value;
    if (role == QFileSystemModel::FilePathRole) return *stood_for;
    if (index.column() == kTypeColumn) return TypeOf(*stood_for);
    return stood_for->section('/', -1);
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const QString path = PathOf(sourceModel()->index(row, kNameColumn, parent));
    if (!MayStandIn(stand_ins_, path)) return true;
    const std::optional<QString> stood_for = StoodFor(stand_ins_, path);
    // Each row is filtered as it comes, and painted often: what it stands for is looked up on the disk only here.
    if (stood_for) {
      stood_for_.insert(path, *stood_for);
    } else {
      stood_for_.remove(path);
    }
    return stood_for.has_value();
  }

 private:
  static QString PathOf(const QModelIndex& source) {
    return source.siblingAtColumn(kNameColumn).data(QFileSystemModel::FilePathRole).toString();
  }

  StandIns stand_ins_;
  mutable QHash<QString, QString> stood_for_;  ///< By the paths of the rows that stand in.
};

/// Takes a name that a stand-in is listed under, which is the name of no file.
class StandInDialog : public QFileDialog {
 public:
  StandInDialog(QWidget* owner, const QString& title, const QString& folder, const QString& filters, StandIns stand_ins)
      : QFileDialog(owner, title, folder, filters), stand_ins_(std::move(stand_ins)) {
    // Qt's own dialog, since only it lists files through a model of ours.
    setOption(QFileDialog::DontUseNativeDialog);
    setProxyModel(new StandInModel(stand_ins_, this));
    auto* files = static_cast<QFileSystemModel*>(proxyModel()->sourceModel());
    QStringList patterns = files->nameFilters();
    for (const QString& extension : stand_ins_.extensions) patterns << "*" + extension;
    files->setNameFilters(patterns);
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
    if (Exists(path)) return false;
    const QString suffix = "." + QFileInfo(path).suffix();
    return std::ranges::any_of(stand_ins_.extensions, [&](const QString& extension) {
      const std::optional<QString> stand_in = WithExtension(path, suffix, extension);
      return stand_in && Exists(*stand_in) && StoodFor(stand_ins_, *stand_in).has_value();
    });
  }

  StandIns stand_ins_;
};

}  // namespace

std::optional<std::string> ChooseExistingFile(QWidget* owner, const QString& title, std::string_view folder,
                                              const QString& filters, const QString& default_suffix,
                                              const std::optional<StandIns>& stand_ins) {
  std::unique_ptr<QFileDialog> dialog =
      stand_ins ? std::make_unique<StandInDialog>(owner, title, ToQt(folder), filters, *stand_ins)
                : std::make_unique<QFileDialog>(owner, title, ToQt(folder), filters);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setDefaultSuffix(default_suffix);
  // The dialog's own Rename and Delete would act on one file of a database.
  dialog->setOption(QFileDialog::ReadOnly);
  ShowColumnsWhole(*dialog);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  return FromQt(dialog->selectedFiles().constFirst());
}

}  // namespace quorvel
