/*
 * Lets the user compare two files and pick one of four answers. Ask runs the dialog modally, and
 * the buttons and Esc all go through Choose, which stores the answer before it closes the dialog.
 * choice_ starts out empty and nothing else sets it, which tells a window that was merely closed
 * from Skip.
 */
#include "setup/windows/overwrite_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/widgets/elided_label.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "setup/windows/tile.h"

namespace quorvel {
namespace {

// Lays out the facts of one file on a tile inside a titled frame. The prefix keeps the object
// names of the two groups apart: "Old" and "Date" give "OldDateLabel", and "New" gives
// "NewDateLabel".
QWidget* MakeGroup(const QString& title, const char* tile_name, const QString& prefix, const FileFacts& file) {
  TqelTile* const tile = MakeBackgroundTile(tile_name);
  auto* rows = new QFormLayout(tile);
  rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  const auto add_row = [&](const QString& what, const std::string& value) {
    QLabel* const label = Named(prefix + what + "Label", new ElidedLabel);
    label->setText(ToQt(value));
    rows->addRow(what + ':', label);
  };
  add_row("Name", file.name);
  add_row("Date", file.date);
  add_row("Size", file.size);
  add_row("Version", file.version);

  auto* group = new QGroupBox(title);
  auto* filling = new QVBoxLayout(group);
  filling->setContentsMargins({});
  filling->addWidget(tile);
  return group;
}

}  // namespace

TOverwriteForm::TOverwriteForm(QWidget* owner, const FileFacts& on_disk, const FileFacts& incoming)
    : Dialog(owner, "Warning!", HelpContext::kNone) {
  auto* heading = new QHBoxLayout;
  heading->addWidget(MakePicture("warning", 32));
  heading->addWidget(new QLabel("Setup has detected a duplicate filename.  Select action to perform."), 1);
  content()->addLayout(heading);
  content()->addWidget(MakeGroup("File On Disk:", "qelTile1", "Old", on_disk));
  content()->addWidget(MakeGroup("File To Extract:", "qelTile2", "New", incoming));

  QPushButton* const replace = AddChoice("ReplaceButton", "&Replace", "ok", OverwriteChoice::kReplace);
  AddChoice("ReplaceAllButton", "Replace &All", "select-all", OverwriteChoice::kReplaceAll);
  AddChoice("SkipButton", "&Skip", "cancel", OverwriteChoice::kSkip);
  AddChoice("SkipAllButton", "Skip A&ll", "select-none", OverwriteChoice::kSkipAll);
  // Replace has the default and the focus, so Enter and the space bar both choose it.
  replace->setDefault(true);
  replace->setFocus();
  FixSize();
}

std::optional<OverwriteChoice> TOverwriteForm::Ask() {
  // The result code is of no use here: Choose accepts the dialog for all four answers, Skip
  // included, so only choice_ tells them apart.
  exec();
  return choice_;
}

void TOverwriteForm::keyPressEvent(QKeyEvent* event) {
  // Caught before QDialog turns Esc into a reject, which would close the dialog without a choice.
  event->matches(QKeySequence::Cancel) ? Choose(OverwriteChoice::kSkip) : Dialog::keyPressEvent(event);
}

QPushButton* TOverwriteForm::AddChoice(const char* name, const QString& caption, const QString& icon,
                                       OverwriteChoice choice) {
  QPushButton* const button = AddButton(name, caption, icon);
  // The lambda keeps its own copy of the choice, since the parameter is gone by the time of the
  // click.
  connect(button, &QPushButton::clicked, this, [this, choice] { Choose(choice); });
  return button;
}

void TOverwriteForm::Choose(OverwriteChoice choice) {
  choice_ = choice;
  accept();
}

}  // namespace quorvel
