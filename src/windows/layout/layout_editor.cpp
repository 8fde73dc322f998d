/*
 * Lets the user design a new database's fields in a draft held in memory, and turns that draft
 * into files at the end. The bars, the menu and the popup all lead to the Designer, which carries
 * each change into the draft and then into the form's controls. Done copies the controls' geometry
 * into the draft, creates the database from it, closes this window and opens one for the result.
 * Closing in any other way asks first, because the draft goes with the window.
 */
#include "windows/layout/layout_editor.h"

#include <QGridLayout>
#include <QMenu>
#include <QToolButton>

#include "database/database_file.h"
#include "database/layout_draft.h"
#include "fields/field_editors.h"
#include "fields/field_form.h"
#include "platform/host/path.h"
#include "platform/widgets/help.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "shared/messages.h"
#include "shared/widgets/backdrop.h"
#include "shared/widgets/bars.h"
#include "windows/layout/form_designer.h"

namespace quorvel {

/// Designs fields that live in memory alone.
class TLayoutForm::Designer : public FormDesigner {
 public:
  explicit Designer(FieldForm& form)
      : FormDesigner(form, {.surface = {.resize_captions = true, .resize_check_boxes = true},
                            .types_can_change = true,
                            .help_context = HelpContext::kNewDatabase,
                            .no_fields_message = "There aren't any fields in the database yet.",
                            .delete_prompt = "Select field to delete",
                            .properties_item = "Properties"}) {}

  // Dragging changes only the controls, so their geometry is fetched before the draft is handed
  // out. The reference points into this designer and is valid only as long as the designer lives.
  const LayoutDraft& DraftAsShown() {
    StoreControlGeometry();
    return draft_;
  }

 private:
  std::span<TFieldRecord> fields() override { return draft_.fields(); }
  bool Add(const TFieldRecord& field) override { return draft_.Add(field); }
  bool Replace(const TFieldRecord& edited) override { return draft_.Replace(edited); }
  bool Delete(int number) override { return draft_.Delete(number); }
  void BuildFieldControls(int number) override { form().SetControls(number, MakeFieldControls(fields()[number - 1])); }

  LayoutDraft draft_;
};

// The designer works on the form, so form_ has to be declared, and so initialized, before
// designer_. The grid later makes the form a child of this window; as children go in the QWidget
// destructor, after the members, the designer is gone before its form.
TLayoutForm::TLayoutForm(MainCommands& main_window, std::string file_name, std::string description)
    : MdiChild(main_window),
      file_name_(std::move(file_name)),
      description_(std::move(description)),
      form_(new FieldForm),
      designer_(std::make_unique<Designer>(*form_)) {
  // Without a description the title shows the file's own name in lower case.
  const std::string title = description_.empty() ? host::LowerCasePath(host::NamePart(file_name_)) : description_;
  setWindowTitle("Database Layout - " + ToQt(title));
  setWindowIcon(Icon("layout"));
  SetHelpContext(*this, HelpContext::kNewDatabase);
  // F1 needs a focus inside the window, also while there is no field.
  setFocusPolicy(Qt::StrongFocus);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins({});
  grid->setSpacing(0);
  // The instruction bar spans both columns; the side bar and the form share the row below it.
  grid->addWidget(MakeTopBar(), 0, 0, 1, 2);
  grid->addWidget(MakeSideBar(*AddMenu("Layout1", "&Layout")), 1, 0);
  grid->addWidget(form_, 1, 1);
}

// Defined here because unique_ptr needs the complete Designer type to delete it, and the header
// only declares it.
TLayoutForm::~TLayoutForm() = default;

// After a successful Done there is nothing left to lose, so no question is asked. Otherwise only
// the answer No keeps the window open.
bool TLayoutForm::MayClose() {
  return done_ ||
         !AnsweredNo("Confirm",
                     "Are you sure you want to close the database layout screen?  (The current layout will be lost.)");
}

QWidget* TLayoutForm::MakeTopBar() {
  return MakeInstructionBar(
      "Use the buttons on the left side of the screen to add and delete fields from your database, or to change the "
      "properties of an existing field.  When you are finished creating your custom layout, click on Done.",
      [this] { main_window().HelpAboutItemClick(); });
}

QWidget* TLayoutForm::MakeSideBar(QMenu& menu) {
  auto* bar = new TBackDrop(TDirection::bdUp);
  QVBoxLayout* const column = LayOutSideBar(*bar);
  // Makes one action serve both the bar button and the menu, so the two run the same code. A
  // command without menu text, such as Exit, gets a button only.
  const auto add = [&](const char* button_name, const CommandText& text, std::function<void()> run) {
    QAction* const action = MakeCommand(this, text, std::move(run));
    column->addWidget(MakeBarButton(button_name, action));
    if (!text.menu.isEmpty()) menu.addAction(action);
  };

  add("AddFieldButton", {"AddField1", "&Add Field", "&Add Field", "add-field", "Add Field To Database"},
      [this] { designer_->AddFieldButtonClick(); });
  add("DeleteFieldButton",
      {"DeleteField1", "&Delete Field", "&Delete Field", "delete-field", "Delete Field From Database"},
      [this] { designer_->DeleteFieldButtonClick(); });
  add("PropertiesButton", {"FieldProperties1", "&Properties", "&Properties", "properties", "Edit Field Properties"},
      [this] { designer_->PropertiesButtonClick(); });
  menu.addSeparator();
  add("DoneButton", {"Done1", "Do&ne", "Do&ne", "done", "Create The Database"}, [this] { DoneButtonClick(); });
  add("CancelButton", {"CancelLayout1", "&Cancel Layout", "&Cancel", "cancel", "Exit"}, [this] { Close(); });
  column->addSpacing(8);
  column->addWidget(MakeMoveAllSpinner(*form_));
  column->addSpacing(8);
  add("ExitButton", {.button = "E&xit", .icon = "exit", .hint = "Exit"}, [this] { main_window().ExitButtonClick(); });
  column->addStretch();
  return bar;
}

void TLayoutForm::DoneButtonClick() {
  std::unique_ptr<TDatabaseFile> database = designer_->DraftAsShown().CreateDatabase(file_name_, description_);
  // Without a database the window stays as it is, with the draft intact for another try.
  if (!database) return;
  // Must be set before Close, which calls MayClose on the way and would otherwise ask about losing
  // the layout.
  done_ = true;
  // First, so that the record window is the one that ends up active.
  Close();
  // Still runs on a live object: a closed window is destroyed only when control returns to the
  // event loop.
  OpenWindow(std::move(database));
}

}  // namespace quorvel
