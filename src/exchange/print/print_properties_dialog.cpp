/*
 * Edits one field's print place and whether it is on the custom layout. The constructor shows the
 * place from a copy of the field; accept checks the figures and only then changes that copy, so a
 * refused or cancelled dialog leaves it as it was.
 */
#include "exchange/print/print_properties_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

#include "database/print_layout.h"
#include "fields/place_entries.h"
#include "platform/widgets/qt_text.h"
#include "shared/widgets/bars.h"

namespace quorvel {

TPrintPropertiesForm::TPrintPropertiesForm(QWidget* owner, TFieldRecord field)
    : Dialog(owner, "Print Field Properties", HelpContext::kPrint),
      field_(std::move(field)),
      show_field_(Named("ShowFieldCheckBox", new QCheckBox("Show Field on Custom Layout"))),
      place_(new PlaceEntries("&Height")) {
  auto* heading = new QFormLayout;
  heading->addRow("Field Name",
                  Named("FieldNameLabel", MakeHeading(StoredToQt(field_.field_name), fontInfo().pixelSize())));
  content()->addLayout(heading);
  content()->addWidget(show_field_);
  content()->addWidget(place_);
  AddOkButton();
  AddCancelButton();
  AddHelpButton();
  FixSize();

  show_field_->setChecked(field_.on_print_layout);
  // PlaceEntries works on the screen place, so the print place is swapped into its position.
  place_->Show(FieldProperties::Of(WithPlacesSwapped(field_)));
}

void TPrintPropertiesForm::accept() {
  FieldProperties typed;
  place_->ReadInto(typed);
  // A field that has never been on the layout has no size yet, and needs none while it stays off.
  if (!place_->Check() || (show_field_->isChecked() && !CheckPlace(typed))) return;

  // The figures go in while the places are swapped. The second swap takes them to the print side
  // and returns the screen place unchanged.
  TFieldRecord swapped = WithPlacesSwapped(field_);
  AssignPlace(swapped, typed);
  field_ = WithPlacesSwapped(swapped);
  field_.on_print_layout = show_field_->isChecked();
  Dialog::accept();
}

}  // namespace quorvel
