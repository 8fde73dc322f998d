#include "platform/widgets/file_dialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/host/file_system.h"
#include "platform/widgets/file_dialog_columns.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {
namespace {

QDateTime ToDateTime(host::Timestamp moment) {
  return QDateTime::fromMSecsSinceEpoch(
      std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count());
}

bool Exists(const QString& path) { return static_cast<bool>(host::GetInfo(FromQt(path))); }

/// Of a file that is named, as the file dialog tells it.
QString TypeOf(const QString& path) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
  return type.comment().isEmpty() ? type.name() : type.comment();
}

bool MayStandIn(const StandIns& stand_ins, const QString& path) {
  return std::ranges::any_of(stand_ins.extensions,
                             [&](const QString& extension) { return path.endsWith(extension, Qt::CaseInsensitive); });
}

/// The stand-ins of each folder that the dialog shows, read again only once the folder has changed.
class StandInListings {
 public:
  explicit StandInListings(StandIns stand_ins) : stand_ins_(std::move(stand_ins)) {}

  const StandIns& stand_ins() const { return stand_ins_; }

  /// What the file stands for just now, if anything.
  std::optional<StandIn> Find(const QString& path) {
    if (!MayStandIn(stand_ins_, path)) return std::nullopt;
    const QHash<QString, StandIn>& listed = Of(path.section('/', 0, -2));
    const auto found = listed.constFind(path);
    return found == listed.cend() ? std::nullopt : std::optional(*found);
  }

  /// Whether a file stands for this one.
  bool IsStoodFor(const QString& path) {
    const QHash<QString, StandIn>& listed = Of(path.section('/', 0, -2));
    return std::ranges::any_of(listed, [&](const StandIn& stand_in) { return stand_in.stood_for == path; });
  }

 private:
  struct Listing {
    host::Timestamp changed;
    QHash<QString, StandIn> stand_ins;
  };

  const QHash<QString, StandIn>& Of(const QString& folder) {
    const host::Result<host::FileInfo> info = host::GetInfo(FromQt(folder));
    const host::Timestamp changed = info ? info->modified : host::Timestamp();
    auto listing = by_folder_.find(folder);
    if (listing == by_folder_.end() || listing->changed != changed) {
      listing = by_folder_.insert(folder, {changed, stand_ins_.list(folder)});
    }
    return listing->stand_ins;
  }

  StandIns stand_ins_;
  QHash<QString, Listing> by_folder_;
};

/// Lists each stand-in under the name that it stands for, and hides those that stand for nothing.
class StandInModel : public QSortFilterProxyModel {
 public:
  /// Of the file system model's columns.
  static constexpr int kNameColumn = 0;
  static constexpr int kSizeColumn = 1;
  static constexpr int kTypeColumn = 2;
  static constexpr int kDateColumn = 3;

  StandInModel(std::shared_ptr<StandInListings> listings, QObject* parent)
      : QSortFilterProxyModel(parent), listings_(std::move(listings)) {}

  QVariant data(const QModelIndex& index, int role) const override {
    QVariant value = QSortFilterProxyModel::data(index, role);
    const bool named = role == Qt::DisplayRole || role == Qt::EditRole || role == QFileSystemModel::FileNameRole;
    const bool shown = role == Qt::DisplayRole && index.column() != kNameColumn;
    const bool asked = role == QFileSystemModel::FilePathRole || (index.column() == kNameColumn && named) || shown;
    if (!asked) return value;
    const StandIn* const stand_in = StandInOf(mapToSource(index));
    if (stand_in == nullptr) return value;
    if (role == QFileSystemModel::FilePathRole) return stand_in->stood_for;
    if (index.column() == kTypeColumn) return TypeOf(stand_in->stood_for);
    if (index.column() == kSizeColumn) return QLocale::system().formattedDataSize(stand_in->size);
    if (index.column() == kDateColumn)
      return QLocale::system().toString(ToDateTime(stand_in->modified), QLocale::ShortFormat);
    return stand_in->stood_for.section('/', -1);
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const QString path = PathOf(sourceModel()->index(row, kNameColumn, parent));
    if (!MayStandIn(listings_->stand_ins(), path)) return true;
    const std::optional<StandIn> stand_in = listings_->Find(path);
    // Each row is filtered as it comes, and painted often: what it stands for is looked up only here.
    if (stand_in) {
      stand_ins_.insert(path, *stand_in);
    } else {
      stand_ins_.remove(path);
    }
    return stand_in.has_value();
  }

  /// Sizes and dates by their values, not by how they are shown.
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
    if (left.column() == kSizeColumn) return SizeOf(left) < SizeOf(right);
    if (left.column() == kDateColumn) return ModifiedOf(left) < ModifiedOf(right);
    return QSortFilterProxyModel::lessThan(left, right);
  }

 private:
  static QString PathOf(const QModelIndex& source) {
    return source.siblingAtColumn(kNameColumn).data(QFileSystemModel::FilePathRole).toString();
  }

  const QFileSystemModel& Files() const { return *static_cast<const QFileSystemModel*>(sourceModel()); }

  /// What the row stands in for, if anything. Most folders have no stand-ins, and sorting asks this of every pair.
  const StandIn* StandInOf(const QModelIndex& source) const {
    if (stand_ins_.isEmpty()) return nullptr;
    const auto found = stand_ins_.constFind(PathOf(source));
    return found == stand_ins_.cend() ? nullptr : &*found;
  }

  qint64 SizeOf(const QModelIndex& source) const {
    const StandIn* const stand_in = StandInOf(source);
    return stand_in != nullptr ? stand_in->size : Files().size(source);
  }

  QDateTime ModifiedOf(const QModelIndex& source) const {
    const StandIn* const stand_in = StandInOf(source);
    return stand_in != nullptr ? ToDateTime(stand_in->modified) : Files().lastModified(source);
  }

  std::shared_ptr<StandInListings> listings_;
  mutable QHash<QString, StandIn> stand_ins_;  ///< By the paths of the rows that stand in.
};

/// Takes a name that a stand-in is listed under, which is the name of no file.
class StandInDialog : public QFileDialog {
 public:
  StandInDialog(QWidget* owner, const QString& title, const QString& folder, const QString& filters, StandIns stand_ins)
      : QFileDialog(owner, title, folder, filters), listings_(std::make_shared<StandInListings>(std::move(stand_ins))) {
    // Qt's own dialog, since only it lists files through a model of ours.
    setOption(QFileDialog::DontUseNativeDialog);
    setProxyModel(new StandInModel(listings_, this));
    auto* files = static_cast<QFileSystemModel*>(proxyModel()->sourceModel());
    QStringList patterns = files->nameFilters();
    for (const QString& extension : listings_->stand_ins().extensions) patterns << "*" + extension;
    files->setNameFilters(patterns);
  }

  void accept() override {
    const QStringList chosen = selectedFiles();
    if (chosen.size() == 1 && !Exists(chosen.constFirst()) && listings_->IsStoodFor(chosen.constFirst())) {
      // Past the file dialog's own test, which wants the file to exist.
      QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
    } else {
      QFileDialog::accept();
    }
  }

 private:
  std::shared_ptr<StandInListings> listings_;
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
