/*
 * Builds four auto-repeating arrow buttons in a grid and turns each click into a Stepped signal
 * with that arrow's direction. The repeat interval is kept in the button itself, so each arrow
 * speeds up on its own.
 */
#include "platform/widgets/four_way_spinner.h"

#include <QGridLayout>
#include <QToolButton>

#include <algorithm>

#include "platform/widgets/dialog.h"

namespace quorvel {
namespace {

constexpr int kArrowSize = 22;

// Milliseconds between the steps of an arrow that is held.
constexpr int kFirstInterval = 120;
constexpr int kShortestInterval = 10;
constexpr int kAcceleration = 10;

}  // namespace

FourWaySpinner::FourWaySpinner(QWidget* parent) : QWidget(parent) {
  auto* cross = new QGridLayout(this);
  cross->setContentsMargins({});
  cross->setSpacing(0);
  cross->setAlignment(Qt::AlignCenter);
  cross->addWidget(MakeArrow("Up", Qt::UpArrow, {0, -1}), 0, 1);
  cross->addWidget(MakeArrow("Left", Qt::LeftArrow, {-1, 0}), 1, 0);
  cross->addWidget(MakeArrow("Right", Qt::RightArrow, {1, 0}), 1, 2);
  cross->addWidget(MakeArrow("Down", Qt::DownArrow, {0, 1}), 2, 1);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The button is made without a parent; adding it to the grid layout hands it to this widget.
QWidget* FourWaySpinner::MakeArrow(const QString& name, Qt::ArrowType arrow, QPoint step) {
  auto* button = Named("Spin" + name, new QToolButton);
  button->setAccessibleName(name);
  button->setArrowType(arrow);
  button->setFixedSize(kArrowSize, kArrowSize);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoFillBackground(true);
  button->setAutoRepeat(true);
  button->setAutoRepeatInterval(kFirstInterval);
  // Each repeat shortens the wait before the next: 120, 110, 100 and so on, reaching 10 after
  // eleven repeats and staying there. The click on release sets 120 again for the next hold.
  connect(button, &QToolButton::clicked, this, [this, button, step] {
    // A repeat comes with the button still down, the last click with it up.
    const int faster = std::max(kShortestInterval, button->autoRepeatInterval() - kAcceleration);
    button->setAutoRepeatInterval(button->isDown() ? faster : kFirstInterval);
    emit Stepped(step);
  });
  return button;
}

}  // namespace quorvel
