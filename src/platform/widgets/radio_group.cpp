/*
 * Gives each button its place in the item list as its group id, so the checked id serves directly
 * as the index.
 */
#include "platform/widgets/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace quorvel {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns)
    : QGroupBox(title), buttons_(new QButtonGroup(this)) {
  auto* grid = new QGridLayout(this);
  for (int index = 0; index < items.size(); ++index) {
    auto* button = new QRadioButton(items[index]);
    buttons_->addButton(button, index);
    grid->addWidget(button, index / columns, index % columns);
  }
  // Comes before the connect, so the first choice sends no IndexChanged.
  SetIndex(0);
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int index, bool chosen) {
    // A change toggles two buttons, one off and one on; only the second is passed on.
    if (chosen) emit IndexChanged(index);
  });
}

int RadioGroup::index() const { return buttons_->checkedId(); }

void RadioGroup::SetIndex(int index) { buttons_->button(index)->setChecked(true); }

}  // namespace quorvel
