/*
 * Shows one tip at a time and pages through them both ways. The constructor sizes the label for
 * all the tips before it fixes the window's size, then opens on a random tip. From then on both
 * buttons go through ShowTip, which changes the index, the text and the title together. The check
 * box is only reported by show_at_startup; nothing here saves it.
 */
#include "shared/widgets/tips_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "shared/widgets/bars.h"

namespace quorvel {
namespace {

/// Room for the longest tip, so that the buttons stay under the mouse from one tip to the next.
void MakeRoomFor(QLabel& label, const QStringList& tips) {
  const int width = 48 * label.fontMetrics().averageCharWidth();
  int height = 0;
  for (const QString& tip : tips) {
    label.setText(tip);
    height = std::max(height, label.heightForWidth(width));
  }
  // One line taller than the tallest tip needs.
  label.setFixedSize(width, height + label.fontMetrics().height());
}

}  // namespace

TvdTipForm::TvdTipForm(QWidget* owner, QString program_word, QStringList tips, bool show_at_startup,
                       HelpContext help_context)
    : Dialog(owner, "Tip", help_context, Buttons::kBeside),
      program_word_(std::move(program_word)),
      tips_(std::move(tips)),
      tip_label_(Named("TipLabel", MakePlainLabel())),
      show_tips_(Named("ShowTipsCheckBox", new QCheckBox("&Show Tips At Startup"))) {
  tip_label_->setWordWrap(true);
  tip_label_->setAlignment(Qt::AlignTop);
  // Comes after the word wrap is turned on, because the heights are measured on the label itself.
  MakeRoomFor(*tip_label_, tips_);
  show_tips_->setChecked(show_at_startup);

  auto* heading = new QHBoxLayout;
  heading->addWidget(Named("Image1", MakePicture("tip", 35)));
  heading->addWidget(Named("Label1", MakeHeading("Did you know...", 19)), 1);
  content()->addLayout(heading);
  content()->addWidget(tip_label_);
  content()->addWidget(show_tips_);

  AddOkButton()->setFocus();
  connect(AddButton("NextButton", "&Next", "next"), &QPushButton::clicked, this, [this] { ShowTip(tip_index_ + 1); });
  connect(AddButton("PreviousButton", "&Previous", "previous"), &QPushButton::clicked, this,
          [this] { ShowTip(tip_index_ - 1); });
  FixSize();
  ShowTip(QRandomGenerator::global()->bounded(static_cast<int>(tips_.size())));
}

void TvdTipForm::ShowTip(int index) {
  const int last = static_cast<int>(tips_.size()) - 1;
  // With 10 tips, Next on the last asks for 10 and gets 0, and Previous on the first asks for -1
  // and gets 9. The title counts from 1.
  if (index > last) index = 0;
  tip_index_ = index < 0 ? last : index;
  tip_label_->setText(tips_[tip_index_]);
  setWindowTitle(program_word_ + " Tip #" + QString::number(tip_index_ + 1));
}

bool TvdTipForm::show_at_startup() const { return show_tips_->isChecked(); }

}  // namespace quorvel
