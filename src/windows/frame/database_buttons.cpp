/*
 * Fills a scroll area with a button per listed database, in columns that fit the height of the
 * viewport. Rebuild drops the old buttons, reads the folder, calls AddButton for each entry and
 * then PlaceButtons; a resize of the viewport runs PlaceButtons alone. Clicks and menu requests
 * leave as signals that carry the full path of the data file.
 */
#include "windows/frame/database_buttons.h"

#include <QEvent>
#include <QPushButton>

#include <algorithm>

#include "database/settings.h"
#include "database/upkeep/database_names.h"
#include "platform/host/ascii.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {
namespace {

constexpr QPoint kFirstPlace(10, 6);
constexpr QSize kLeastButtonSize(89, 33);
constexpr int kWidestCaption = 200;
constexpr int kRowGap = 4;
constexpr int kColumnGap = 8;

QString Capitalized(const QString& name) { return name.left(1).toUpper() + name.mid(1); }

}  // namespace

DatabaseButtons::DatabaseButtons(QWidget* parent) : QScrollArea(parent) {
  setWidget(new QWidget);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Rebuild();
}

void DatabaseButtons::Rebuild() {
  // Taking the focus from another window would bring this one to the front.
  const bool held_focus = HoldsFocus();
  // The proxy is a button about to be deleted. Without it the box itself can hold the focus until
  // the new buttons exist.
  setFocusProxy(nullptr);
  if (held_focus) setFocus();
  qDeleteAll(std::exchange(buttons_, {}));

  const std::vector<ListedDatabase> databases = ListDatabases(DataFolder);
  for (const ListedDatabase& database : databases) {
    // Two databases whose names differ in case alone keep them apart on their buttons.
    const bool has_namesake = std::ranges::count_if(databases, [&](const ListedDatabase& other) {
                                return EqualsIgnoringCase(other.base_name, database.base_name);
                              }) > 1;
    // A database stored as "sales" is shown as "Sales"; if "SALES" is listed too, both appear as
    // they are stored.
    AddButton(database.base_name, has_namesake ? ToQt(database.base_name) : Capitalized(ToQt(database.base_name)));
  }
  PlaceButtons();
  if (!buttons_.empty()) setFocusProxy(buttons_.front());
  if (held_focus) setFocus();
}

void DatabaseButtons::AddButton(const std::string& base_name, const QString& name_shown) {
  // Shortened before the ampersands are escaped, so that the cut cannot split an escaped pair and
  // the width is that of the text as seen.
  const QString caption = fontMetrics().elidedText(name_shown, Qt::ElideMiddle, kWidestCaption);
  auto* button = Named(QString("Button%1").arg(buttons_.size() + 1),
                       new QPushButton(Icon("database"), EscapeAmpersands(caption), widget()));
  button->setIconSize({20, 20});
  button->setAutoDefault(true);  // Enter presses it.
  // Without tracking, moves would arrive only while a mouse button is held down, and the focus
  // could not follow the pointer.
  button->setMouseTracking(true);
  button->installEventFilter(this);
  button->setContextMenuPolicy(Qt::CustomContextMenu);

  // The handlers below keep their own copy, since base_name belongs to a list that ends with
  // Rebuild.
  const std::string name = DataFolder + base_name + ".dat";
  connect(button, &QPushButton::clicked, this, [this, name] { emit Clicked(name); });
  connect(button, &QWidget::customContextMenuRequested, this,
          [this, name, button](QPoint place) { emit MenuRequested(name, button->mapToGlobal(place)); });
  // A widget added to a parent that is already visible stays hidden until it is shown.
  button->show();
  buttons_.push_back(button);
}

void DatabaseButtons::PlaceButtons() {
  QSize size = kLeastButtonSize;
  for (const QPushButton* const button : buttons_) size = size.expandedTo(button->sizeHint());
  // The last row needs no gap below it, so one gap is added to the height. With buttons 33 high
  // and a viewport of 154, (154 - 6 + 4) / 37 gives 4 rows. The minimum of 1 keeps the divisions
  // below valid in a very low viewport.
  const int rows = std::max(1, (viewport()->height() - kFirstPlace.y() + kRowGap) / (size.height() + kRowGap));

  QRect used;
  for (int i = 0; i < std::ssize(buttons_); ++i) {
    // Columns fill from the top: with 4 rows, index 5 lands in column 1, row 1, both counted from
    // 0.
    const QPoint offset(i / rows * (size.width() + kColumnGap), i % rows * (size.height() + kRowGap));
    buttons_[i]->setGeometry({kFirstPlace + offset, size});
    used |= buttons_[i]->geometry();
  }
  widget()->resize(used.right() + kColumnGap, viewport()->height());
}

// A window remembers its focus widget while it is inactive, so this also holds when another window
// is in use.
bool DatabaseButtons::HoldsFocus() const { return isAncestorOf(window()->focusWidget()); }

bool DatabaseButtons::eventFilter(QObject* watched, QEvent* event) {
  auto* const button = qobject_cast<QPushButton*>(watched);
  if (button != nullptr && event->type() == QEvent::MouseMove && HoldsFocus()) button->setFocus(Qt::MouseFocusReason);
  return QScrollArea::eventFilter(watched, event);
}

bool DatabaseButtons::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) PlaceButtons();
  return QScrollArea::viewportEvent(event);
}

}  // namespace quorvel
