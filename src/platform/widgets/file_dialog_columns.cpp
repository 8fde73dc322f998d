#include "platform/widgets/file_dialog_columns.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

#include "platform/widgets/window_size.h"

namespace quorvel {
namespace {

// The columns of the file system model.
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

/// The widest that the model shows a size: below 1024 of a unit, with two decimals, such as "1023.99 MiB".
QString WidestSize() {
  constexpr qint64 kKiB = 1024;
  return QLocale::system().formattedDataSize(1023 * kKiB * kKiB + 1014 * kKiB);
}

/// The model shows a date in the system's short format; months differ in width.
QStringList SampleDates() {
  QStringList dates;
  for (int month = 1; month <= 12; ++month) {
    dates << QLocale::system().toString(QDateTime({2000, month, 28}, {20, 58, 58}), QLocale::ShortFormat);
  }
  return dates;
}

/// As the view's items need it, with the margins that the style puts around an item's text.
int ColumnWidth(const QTreeView& view, const QStringList& texts) {
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, view.fontMetrics().horizontalAdvance(text));
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return widest + 2 * margin;
}

/// Widens once the dialog is laid out at the size that it opens with, just before it places itself on the screen.
class ColumnWidener : public QObject {
 public:
  explicit ColumnWidener(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) { dialog.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) {
      dialog_.removeEventFilter(this);
      Widen();
    }
    return false;
  }

 private:
  void Widen() {
    auto* const view = dialog_.findChild<QTreeView*>("treeView");
    if (view == nullptr) return;
    QHeaderView& header = *view->header();
    const auto widen = [&](int column, const QStringList& texts) {
      const int needed = std::max(ColumnWidth(*view, texts), header.sectionSizeHint(column));
      header.resizeSection(column, std::max(header.sectionSize(column), needed));
    };
    widen(kSizeColumn, {WidestSize()});
    widen(kDateColumn, SampleDates());

    const int missing = Missing(*view);
    if (missing <= 0) return;
    // What the dialog gains goes to the files, not to the places beside them.
    if (auto* const splitter = dialog_.findChild<QSplitter*>("splitter")) {
      splitter->setStretchFactor(0, 0);
      splitter->setStretchFactor(1, 1);
    }
    // The dialog places itself after this, at the size that it has then.
    ResizeWithinScreen(dialog_, dialog_.size() + QSize(missing, 0));

    // On a small screen the names give way, down to the longest name of a database.
    const int name_needs = ColumnWidth(*view, {"MMMMMMMM.MMM"}) + view->iconSize().width();
    const int name = header.sectionSize(kNameColumn);
    header.resizeSection(kNameColumn, std::max(std::min(name, name_needs), name - Missing(*view)));
  }

  /// How much wider the view would have to be to show every column.
  static int Missing(const QTreeView& view) {
    const int columns = view.header()->length() + 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
    return columns - view.width();
  }

  QFileDialog& dialog_;
};

}  // namespace

void ShowColumnsWhole(QFileDialog& dialog) { new ColumnWidener(dialog); }

}  // namespace quorvel
