/*
 * Lets the user arrange the fields of a custom printout by moving their controls on a form. A
 * field has one place for the screen and one for print; WithPlacesSwapped puts the print place
 * where the form code expects the screen one, and a second swap puts both back. Adding, deleting
 * and editing a field go through Store, which writes its entry and then its controls. Moving a
 * control changes no entry, so AsShown merges the geometry into a copy before an edit, and done
 * does so for the whole form at the end.
 */
#include "exchange/print/layout_designer.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#include <utility>

#include "database/database_file.h"
#include "database/print_layout.h"
#include "exchange/print/print_properties_dialog.h"
#include "exchange/print/report_layout.h"
#include "fields/design_surface.h"
#include "fields/field_editors.h"
#include "fields/field_form.h"
#include "fields/form_font.h"
#include "fields/select_field_dialog.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/help.h"
#include "platform/widgets/window_size.h"
#include "shared/messages.h"
#include "shared/widgets/backdrop.h"
#include "shared/widgets/bars.h"

namespace quorvel {
namespace {

constexpr QSize kPageSize(850, 1100);
constexpr QSize kWindowSize(960, 640);

}  // namespace

TPrintLayoutForm::TPrintLayoutForm(QWidget* owner, TDatabaseFile& database, std::function<void()> show_about)
    : QDialog(owner), layout_(database.layout()), form_(new FieldForm(kPageSize)) {
  setWindowTitle("Custom Print Layout (" + ReportTitle(database) + ")");
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  SetHelpContext(*this, HelpContext::kPrint);
  ResizeWithinScreen(*this, kWindowSize);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins({});
  grid->setSpacing(0);
  grid->addWidget(
      MakeInstructionBar("Arrange the fields the way they should appear on the printout.", std::move(show_about)), 0, 0,
      1, 2);
  grid->addWidget(MakeSideBar(), 1, 0);
  grid->addWidget(form_, 1, 1);
  grid->addWidget(Named("Panel1", new QStatusBar), 2, 0, 1, 2);

  // Fields that are off the layout pass through here too, and get no controls.
  for (const TFieldRecord& field : layout_.fields()) ShowFieldControls(field);
  auto* surface = new DesignSurface(*form_, {.resize_check_boxes = true});
  // The field is asked for when the command runs, not when the menu is built, so one command
  // serves whichever field the popup was opened for.
  surface->popup().addAction(MakeCommand(this, {.name = "Properties1", .menu = "Properties", .icon = "properties"},
                                         [this, surface] { EditProperties(surface->popup_field()); }));
}

QWidget* TPrintLayoutForm::MakeSideBar() {
  auto* bar = new TBackDrop(TDirection::bdUp);
  QVBoxLayout* const column = LayOutSideBar(*bar);
  // The hint is the caption without its accelerator mark, so "&Add Field" gives "Add Field".
  // QString::remove changes the string in place, hence the copy.
  const auto add = [&](const char* name, const QString& caption, const QString& icon, auto handler) {
    QAction* const action = MakeCommand(this, {.button = caption, .icon = icon, .hint = QString(caption).remove('&')},
                                        [this, handler] { (this->*handler)(); });
    column->addWidget(MakeBarButton(name, action));
  };
  add("AddFieldButton", "&Add Field", "add-field", &TPrintLayoutForm::AddFieldButtonClick);
  add("DeleteFieldButton", "&Delete Field", "delete-field", &TPrintLayoutForm::DeleteFieldButtonClick);
  add("PropertiesButton", "&Properties", "properties", &TPrintLayoutForm::PropertiesButtonClick);
  add("DoneButton", "Do&ne", "done", &QDialog::accept);
  column->addSpacing(8);
  column->addWidget(MakeMoveAllSpinner(*form_));
  column->addStretch();
  return bar;
}

// QDialog brings accept, reject and the closing of the window here, so this one place saves for
// them all. There is no way to cancel: the result passed in is dropped, and exec returns Accepted.
void TPrintLayoutForm::done(int /*result*/) {
  SavePrintPositions();
  QDialog::done(Accepted);
}

void TPrintLayoutForm::AddFieldButtonClick() {
  const std::vector<TFieldRecord> fields = Fields(false);
  if (fields.empty()) {
    ShowMessageBox("Error", "All of the database fields already exist on the print layout screen.");
  } else if (const std::optional<int> number = SelectField("Add Field", "Select field to add", fields)) {
    Store(AddedToPrintLayout(layout_.field(*number)));
  }
}

void TPrintLayoutForm::DeleteFieldButtonClick() {
  const std::vector<TFieldRecord> fields = Fields(true);
  if (fields.empty()) {
    ShowMessageBox("Error", "There are no database fields on the print layout screen that can be deleted.");
  } else if (const std::optional<int> number = SelectField("Delete Field", "Select field to delete", fields)) {
    // Storing the field removes its controls, and the final save covers only fields that have
    // some. Their present place must therefore go into the entry now, or it is lost.
    TFieldRecord field = AsShown(*number);
    field.on_print_layout = false;
    Store(field);
  }
}

void TPrintLayoutForm::PropertiesButtonClick() {
  if (const auto number = SelectField("Select Field", "Select field to edit", layout_.fields()))
    EditProperties(*number);
}

void TPrintLayoutForm::EditProperties(int number) {
  // Starting from the stored entry instead would throw away a move made since the last write,
  // because Store puts the controls where the edited copy says.
  TPrintPropertiesForm dialog(this, AsShown(number));
  if (dialog.exec() == Accepted) Store(dialog.field());
}

std::vector<TFieldRecord> TPrintLayoutForm::Fields(bool on_print_layout) const {
  std::vector<TFieldRecord> fields;
  for (const TFieldRecord& field : layout_.fields()) {
    if (field.on_print_layout == on_print_layout) fields.push_back(field);
  }
  return fields;
}

// The dialog answers with a position in the list it was given, which is not a field number once
// the list is filtered. With fields 3 and 7 on offer, choosing the second gives position 1, and so
// field 7.
std::optional<int> TPrintLayoutForm::SelectField(const QString& caption, const QString& prompt,
                                                 std::span<const TFieldRecord> fields) {
  const std::optional<int> position =
      TSelectFieldForm(this, FieldNames(fields), caption, prompt, HelpContext::kPrint).Choose();
  if (!position) return std::nullopt;
  return fields[*position].field_number;
}

TFieldRecord TPrintLayoutForm::AsShown(int number) const {
  TFieldRecord swapped = WithPlacesSwapped(layout_.field(number));
  // A field that is off the layout has no controls, and keeps the place in its entry.
  if (form_->fields().contains(number)) StoreGeometry(form_->fields().at(number), swapped);
  return WithPlacesSwapped(swapped);
}

// The entry is replaced first because WriteField takes only a number and writes what the layout
// holds. The old entry is kept until the write succeeds, and goes back if it fails.
void TPrintLayoutForm::Store(const TFieldRecord& field) {
  TFieldRecord& entry = layout_.field(field.field_number);
  const TFieldRecord before = std::exchange(entry, field);
  if (!layout_.WriteField(field.field_number)) {
    entry = before;
    return;
  }
  ShowFieldControls(field);
  if (field.on_print_layout) form_->ScrollTo(field.field_number);
}

void TPrintLayoutForm::ShowFieldControls(const TFieldRecord& field) {
  if (!field.on_print_layout) {
    form_->RemoveControls(field.field_number);
    return;
  }
  const FieldControls controls = MakeFieldControls(WithPlacesSwapped(field));
  // The editor only marks a place here, so neither Tab nor a click may move the focus into it.
  if (controls.editor != nullptr) controls.editor->setFocusPolicy(Qt::NoFocus);
  if (controls.caption != nullptr) {
    QFont bold = FormFont();
    bold.setBold(true);
    controls.caption->setFont(bold);
    // The label was sized for its earlier font, and bold text could be cut off.
    controls.caption->adjustSize();
  }
  form_->SetControls(field.field_number, controls);
}

void TPrintLayoutForm::SavePrintPositions() {
  // Only entries of fields with controls are touched; the others are written as they stand.
  for (const auto& [number, controls] : form_->fields()) layout_.field(number) = AsShown(number);
  layout_.WriteAllFields(true);
}

}  // namespace quorvel
