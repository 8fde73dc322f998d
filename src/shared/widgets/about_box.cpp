/*
 * Builds the About box from a column with name, version and picture, a contact panel beside it,
 * and an OK button. Most widgets are created without a parent; Qt gives them one when their layout
 * becomes part of a widget, and that parent then deletes them.
 */
#include "shared/widgets/about_box.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "shared/widgets/bars.h"

namespace quorvel {
namespace {

QLabel* MakeTitle(const QString& text) {
  QLabel* const label = MakeHeading(text, 21);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(316);
  // Navy cannot be read on a dark palette.
  const bool dark = label->palette().window().color().lightness() < 128;
  // The choice is made once, from the palette at creation; 128 is the middle of the lightness
  // range.
  SetTextColor(*label, dark ? QColor(0x9c, 0xc0, 0xff) : QColor(Qt::darkBlue));
  return label;
}

QWidget* MakeContactPanel() {
  auto* panel = new QFrame;
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  QLabel* const addresses = MakePlainLabel(QString("Web:\n%1\n\nMail:\n%2").arg(kMakerWebAddress, kMakerMailAddress));
  // A label's text cannot be marked by default; this lets the user copy the addresses.
  addresses->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* lines = new QVBoxLayout(panel);
  lines->addWidget(MakeHeading("VELD", 16));
  lines->addWidget(addresses);
  // Takes up the spare height, so the text stays at the top.
  lines->addStretch();
  return panel;
}

}  // namespace

TvdAboutBox::TvdAboutBox(QWidget* owner, const QString& program_name, const QString& version_text,
                         HelpContext help_context)
    : Dialog(owner, "About", help_context) {
  auto* program = new QVBoxLayout;
  program->addWidget(Named("ProgramNameLabel", MakeTitle(program_name)));
  program->addWidget(Named("ProgramVersionLabel", MakeTitle(version_text)));
  program->addWidget(Named("Image1", MakePicture("quorvel", 144)));

  auto* row = new QHBoxLayout;
  row->addLayout(program);
  row->addWidget(MakeContactPanel());
  content()->addLayout(row);
  AddOkButton("OKButton");
  FixSize();
}

}  // namespace quorvel
