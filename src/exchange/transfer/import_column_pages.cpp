/*
 * Shows the columns of a delimited file for ticking, then pairs the ticked ones with database
 * fields row by row. ShowValues fills the first page from one line's values, CheckedColumns hands
 * on the ticked rows with their numbers, and ShowColumns puts these into the right-hand list of
 * the second page. Each row there carries its column number as item data, which Assignment reads
 * back in row order once the user has moved the rows about.
 */
#include "exchange/transfer/import_column_pages.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/widgets/dialog.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/reorderable_list.h"

namespace quorvel {
namespace {

// Keeps a row's column number apart from its text; 0 marks a row without a column.
constexpr int kColumnRole = Qt::UserRole;

// Column 3 holding Smith gives "3. <Smith>", and an empty value gives "3. <Empty>". The limit
// counts the value's bytes before conversion, not characters.
QString PreviewText(std::size_t number, std::string_view value) {
  constexpr std::size_t kMostBytes = 255;
  const QString shown = value.empty() ? "Empty" : ToQt(value.substr(0, kMostBytes));
  return QString::number(number) + ". <" + shown + ">";
}

QPushButton* AddSideButton(QBoxLayout& column, const char* name, const QString& caption, const QString& icon) {
  QPushButton* const button = MakeButton(name, caption, icon);
  // The last item is the stretch from MakeButtonColumn. Inserting before it keeps the buttons at
  // the top, in the order they are added.
  column.insertWidget(column.count() - 1, button);
  return button;
}

QBoxLayout* MakeButtonColumn() {
  auto* column = new QVBoxLayout;
  column->addStretch();
  return column;
}

/// The rows of the two lists have to stay level, whatever they hold.
void AddLevelRow(QListWidget& list, const QString& text, std::size_t column) {
  auto* item = new QListWidgetItem(text, &list);
  item->setData(kColumnRole, static_cast<qulonglong>(column));
  // Replaces the height that would follow from the content: with a font 16 pixels high, blank and
  // filled rows alike are 20.
  item->setSizeHint({1, list.fontMetrics().height() + 4});
}

}  // namespace

ColumnSelectionPage::ColumnSelectionPage() : columns_(Named("AllAsciiFieldsListBox", new QListWidget)) {
  columns_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusProxy(columns_);
  QBoxLayout* const buttons = MakeButtonColumn();
  connect(AddSideButton(*buttons, "SelectAllButton", "&All", "select-all"), &QPushButton::clicked, this,
          [this] { CheckAll(Qt::Checked); });
  connect(AddSideButton(*buttons, "SelectNoneButton", "N&one", "select-none"), &QPushButton::clicked, this,
          [this] { CheckAll(Qt::Unchecked); });

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins({});
  row->addWidget(columns_);
  row->addLayout(buttons);
}

void ColumnSelectionPage::ShowValues(const std::vector<std::string>& values) {
  columns_->clear();
  for (std::size_t i = 0; i < values.size(); ++i) columns_->addItem(PreviewText(i + 1, values[i]));
  // This also makes the check boxes appear, since a list item has none until its check state is
  // set.
  CheckAll(Qt::Checked);
  columns_->setCurrentRow(0);
}

std::vector<ImportColumn> ColumnSelectionPage::CheckedColumns() const {
  std::vector<ImportColumn> checked;
  for (int row = 0; row < columns_->count(); ++row) {
    const QListWidgetItem& item = *columns_->item(row);
    // Row 0 is column 1, because 0 stands for no column on the next page.
    if (item.checkState() == Qt::Checked) checked.push_back({static_cast<std::size_t>(row) + 1, item.text()});
  }
  return checked;
}

void ColumnSelectionPage::CheckAll(Qt::CheckState state) {
  for (int row = 0; row < columns_->count(); ++row) columns_->item(row)->setCheckState(state);
}

FieldAssignmentPage::FieldAssignmentPage(std::span<const TFieldRecord> fields)
    : fields_(Named("DatabaseFieldsListBox", new QListWidget)),
      targets_(Named("TargetFieldsListBox", new ReorderableList)) {
  for (const TFieldRecord& field : fields) AddLevelRow(*fields_, StoredToQt(field.field_name), 0);
  fields_->setFocusPolicy(Qt::NoFocus);
  setFocusProxy(targets_);
  // The two lists share one current row. A click on a field selects the row beside it on the
  // right, where the Up and Down buttons work.
  connect(targets_, &QListWidget::currentRowChanged, this, [this](int row) { fields_->setCurrentRow(row); });
  connect(fields_, &QListWidget::itemClicked, this, [this] { targets_->setCurrentRow(fields_->currentRow()); });
  connect(targets_->verticalScrollBar(), &QScrollBar::valueChanged, fields_->verticalScrollBar(),
          &QScrollBar::setValue);
  // Listens to user actions only, so the setValue from the connection above does not come back
  // through here. At this signal the bar's value is still the old one; sliderPosition() already
  // has the new one.
  connect(fields_->verticalScrollBar(), &QScrollBar::actionTriggered, this,
          [this] { targets_->verticalScrollBar()->setValue(fields_->verticalScrollBar()->sliderPosition()); });

  QBoxLayout* const buttons = MakeButtonColumn();
  connect(AddSideButton(*buttons, "UpButton", "&Up", "up"), &QPushButton::clicked, targets_, &ReorderableList::MoveUp);
  connect(AddSideButton(*buttons, "DownButton", "&Down", "down"), &QPushButton::clicked, targets_,
          &ReorderableList::MoveDown);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins({});
  grid->addWidget(new QLabel("Fields In Database"), 0, 0);
  grid->addWidget(new QLabel("Fields To Import"), 0, 1);
  grid->addWidget(fields_, 1, 0);
  grid->addWidget(targets_, 1, 1);
  grid->addLayout(buttons, 1, 2);
}

// Starts over from the given order, dropping any earlier arrangement. With four fields and columns
// 2 and 5 ticked, the rows hold 2, 5, 0, 0, which is also what Assignment returns until a row is
// moved.
void FieldAssignmentPage::ShowColumns(const std::vector<ImportColumn>& columns) {
  targets_->clear();
  for (const ImportColumn& column : columns) AddLevelRow(*targets_, column.text, column.number);
  while (targets_->count() < fields_->count()) AddLevelRow(*targets_, "", 0);
  // Blank rows beside the surplus columns let the two lists scroll equally far.
  while (fields_->count() < targets_->count()) AddLevelRow(*fields_, "", 0);
  targets_->setCurrentRow(0);
}

std::vector<std::size_t> FieldAssignmentPage::Assignment() const {
  std::vector<std::size_t> columns(static_cast<std::size_t>(targets_->count()));
  for (int row = 0; row < targets_->count(); ++row) columns[row] = targets_->item(row)->data(kColumnRole).toULongLong();
  return columns;
}

}  // namespace quorvel
