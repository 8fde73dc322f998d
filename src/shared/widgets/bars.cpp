/*
 * Builds the commands, buttons and layouts that make up the bars of the windows. MakeCommand turns
 * a CommandText into a QAction, and MakeBarButton or MakeSmallButton then wraps that action in a
 * button, which takes its caption, picture and hint from the action. LayOutTopBar and
 * LayOutSideBar settle how thick a bar is and return an empty layout for the caller to fill.
 * MakeInstructionBar goes through all these steps once, for a bar with a button and a heading.
 */
#include "shared/widgets/bars.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "platform/widgets/dialog.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "shared/widgets/backdrop.h"

namespace quorvel {
namespace {

constexpr int kTopBarHeight = 59;
constexpr int kSideBarWidth = 76;
constexpr int kBarMargin = 4;
constexpr int kBarSpacing = 2;

QToolButton* MakeToolButton(const char* name, QAction* action, int icon_size) {
  auto* button = Named(name, new QToolButton);
  button->setDefaultAction(action);
  button->setIconSize({icon_size, icon_size});
  button->setFocusPolicy(Qt::NoFocus);
  // Some styles paint a button translucent, which would leave its caption on the dark gradient.
  button->setAutoFillBackground(true);
  return button;
}

/// In a window too small for them all, the buttons keep their size and the last ones are cut off.
template <typename Layout>
class Unsqueezed : public Layout {
 public:
  using Layout::Layout;

  /// So the bar asks its window for no room along itself, only across.
  QSize minimumSize() const override { return Across(Layout::minimumSize()); }

  // Widens the room along the bar only, since the least size minus its across part is zero across.
  // When a row needs 300 pixels and the bar has 200, the buttons are laid out in 300 and the bar's
  // edge clips the last 100.
  void setGeometry(const QRect& room) override {
    const QSize least = Layout::minimumSize();
    Layout::setGeometry({room.topLeft(), room.size().expandedTo(least - Across(least))});
  }

 private:
  QSize Across(QSize size) const {
    return this->direction() == QBoxLayout::LeftToRight ? QSize(0, size.height()) : QSize(size.width(), 0);
  }
};

template <typename Layout>
Layout* LayOutBar(QWidget& bar) {
  auto* layout = new Unsqueezed<Layout>(&bar);
  layout->setContentsMargins(kBarMargin, kBarMargin, kBarMargin, kBarMargin);
  layout->setSpacing(kBarSpacing);
  return layout;
}

}  // namespace

QAction* MakeCommand(QObject* owner, const CommandText& text, std::function<void()> run) {
  auto* action = Named(text.name, new QAction(text.menu, owner));
  action->setIconText(text.button);
  if (!text.icon.isEmpty()) action->setIcon(Icon(text.icon));
  action->setToolTip(text.hint);
  action->setStatusTip(text.hint);
  action->setShortcut(text.shortcut);
  // The owner is the context of the connection as well as the action's parent, so the callback is
  // never run after the owner has gone. An empty function is left unconnected, because calling it
  // would throw std::bad_function_call.
  if (run) QObject::connect(action, &QAction::triggered, owner, std::move(run));
  return action;
}

QToolButton* MakeBarButton(const char* name, QAction* action) {
  QToolButton* const button = MakeToolButton(name, action, 24);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  button->setMinimumWidth(46);
  // The bars have a fixed height, so their captions do not follow the desktop's font size.
  QFont font = button->font();
  font.setPixelSize(11);
  button->setFont(font);
  return button;
}

QToolButton* MakeSmallButton(const char* name, QAction* action) {
  QToolButton* const button = MakeToolButton(name, action, 18);
  button->setFixedSize(24, 24);
  return button;
}

QHBoxLayout* LayOutTopBar(QWidget& bar) {
  bar.setFixedHeight(kTopBarHeight);
  return LayOutBar<QHBoxLayout>(bar);
}

QVBoxLayout* LayOutSideBar(QWidget& bar) {
  auto* layout = LayOutBar<QVBoxLayout>(bar);
  // The strut lies inside the margins, so it is 76 - 2 * 4 = 68 pixels and the margins bring the
  // bar back to 76. It sets only a least width: a wider button still widens the bar.
  layout->addStrut(kSideBarWidth - 2 * kBarMargin);
  bar.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  return layout;
}

QWidget* MakeInstructionBar(const QString& instructions, std::function<void()> show_about) {
  QLabel* const label = MakeHeading(instructions, 12);
  label->setWordWrap(true);
  label->setIndent(8);
  SetTextColor(*label, Qt::green);

  auto* bar = Named("ControlPanel", new TBackDrop(TDirection::bdLeft));
  QAction* const about =
      MakeCommand(bar, {.button = "About", .icon = "about", .hint = "About Quorvel"}, std::move(show_about));
  QHBoxLayout* const row = LayOutTopBar(*bar);
  row->addWidget(MakeBarButton("AboutButton", about));
  // The stretch of 1 gives the label all the width that the button leaves, so the instructions
  // wrap as late as they can.
  row->addWidget(label, 1);
  return bar;
}

QLabel* MakeHeading(const QString& text, int pixel_size) {
  QLabel* const label = MakePlainLabel(text);
  QFont font = label->font();
  font.setBold(true);
  font.setPixelSize(pixel_size);
  label->setFont(font);
  return label;
}

void SetTextColor(QWidget& widget, const QColor& color) {
  QPalette palette = widget.palette();
  // Changes the role that the widget itself names for its foreground and keeps the rest of its
  // palette.
  palette.setColor(widget.foregroundRole(), color);
  widget.setPalette(palette);
}

}  // namespace quorvel
