/*
 * Creates every action of the record window and decides in which mode each can be used. The
 * constructor first makes the actions, group by group, and then ties them to lists of modes;
 * Enable applies those lists whenever it is called with a mode and a busy flag. What a command
 * does is not decided here: other classes connect to its triggered signal, as LayoutMode does for
 * the field commands.
 */
#include "windows/record/record_commands.h"

#include <QAction>

#include "shared/widgets/bars.h"

namespace quorvel {
namespace {

// The texts follow the order of CommandText, and those left out are empty. An empty shortcut
// string makes an empty key sequence, so no key is bound. Portable text means that names such as
// PgDown are read the same in every language.
QAction* Make(QObject& owner, const char* name, const char* menu, const char* button = "", const char* icon = "",
              const char* hint = "", const char* shortcut = "") {
  return MakeCommand(&owner, {name, menu, button, icon, hint, QKeySequence(shortcut, QKeySequence::PortableText)});
}

}  // namespace

// All the Make calls must come before the first Restrict, which copies the action pointers as they
// are at that moment. Commands on no list, such as help, exit, calendar and new_database, are
// never touched by Enable and stay available even while the window is busy.
RecordCommands::RecordCommands(QObject& owner) {
  MakeRecordsCommands(owner);
  MakeEditCommands(owner);
  MakeTaggedCommands(owner);
  MakeLayoutCommands(owner);
  MakeButtonCommands(owner);

  using enum RecordMode;
  // These need a record at rest: moving, sorting, printing and closing are off while a record is
  // being edited or the layout changed.
  Restrict({kViewing}, {first,     previous,      next,          last,           browse,         sort,
                        search,    print,         print_setup,   import_records, export_records, add,
                        edit,      delete_record, copy_record,   delete_tagged,  print_tagged,   tag_all,
                        untag_all, tab_order,     modify_layout, close_database});
  Restrict({kAdding, kEditing}, {save, cancel, cut_text, paste_text, paste_record});
  // Copying text changes nothing in the record, so unlike cut and paste it also works while
  // viewing.
  Restrict({kAdding, kEditing, kViewing}, {copy_text});
  Restrict({kLayout}, {save_layout, add_field, delete_field, field_properties});
  // An empty list matches no mode, so Enable turns this command off each time.
  Restrict({}, {utilities});
}

// An action is on only if the window isn't busy and the mode is on its list. In kEditing, save is
// on and first is off; with busy set, both are off.
void RecordCommands::Enable(RecordMode mode, bool busy) const {
  for (const auto& [action, modes] : restrictions_) action->setEnabled(!busy && std::ranges::count(modes, mode) > 0);
}

// List each action in one call only. A second entry for it would be applied later in Enable and
// override the first.
void RecordCommands::Restrict(const std::vector<RecordMode>& modes, const std::vector<QAction*>& actions) {
  for (QAction* const action : actions) restrictions_.push_back({action, modes});
}

void RecordCommands::MakeRecordsCommands(QObject& owner) {
  first = Make(owner, "First1", "&First", "F&irst", "first", "First Record", "Ctrl+Home");
  // A disabled action's shortcut doesn't fire, so PgUp, PgDown, Ctrl+Home and Ctrl+End move
  // between records only while viewing.
  previous = Make(owner, "Previous1", "Pre&vious", "Pre&v", "previous", "Previous Record", "PgUp");
  next = Make(owner, "Next1", "&Next", "&Next", "next", "Next Record", "PgDown");
  last = Make(owner, "Last1", "&Last", "&Last", "last", "Last Record", "Ctrl+End");
  browse = Make(owner, "Browse1", "&Browse", "&Browse", "browse", "Browse Records", "Ctrl+B");
  sort = Make(owner, "Sort1", "S&ort", "So&rt", "sort", "Sort Database", "Ctrl+O");
  search = Make(owner, "Search1", "&Search", "&Search", "search", "Search Database", "Ctrl+R");
  print = Make(owner, "Print1", "&Print", "&Print", "print", "Print Record(s)", "Ctrl+P");
  print_setup = Make(owner, "PrintSetup1", "Prin&t Setup", "Setup", "print-setup", "Print Setup");
  import_records = Make(owner, "Import1", "&Import", "Import", "import", "Import Records", "Ctrl+I");
  export_records = Make(owner, "Export1", "&Export", "Export", "export", "Export Records");
  // Has menu text but no button text, icon or shortcut.
  database_options = Make(owner, "DatabaseOptions1", "&Database Options");
}

void RecordCommands::MakeEditCommands(QObject& owner) {
  // Ctrl+A adds a record only while viewing; during adding or editing the action is off and
  // doesn't claim the key.
  add = Make(owner, "Add1", "&Add Record", "&Add", "add", "Add Record", "Ctrl+A");
  edit = Make(owner, "EditMenuItem", "&Edit Record", "&Edit", "edit", "Edit Record", "Ctrl+E");
  delete_record = Make(owner, "Delete1", "&Delete Record", "Dele&te", "delete", "Delete Record", "Ctrl+D");
  save = Make(owner, "Save1", "&Save Record", "&Save", "save", "Save Record", "Ctrl+S");
  cancel = Make(owner, "Cancel1", "&Cancel", "Cancel", "undo", "Cancel Editing");
  // The clipboard commands have no button text, so their small buttons in the status bar rely on
  // icon and hint.
  cut_text = Make(owner, "CutText1", "Cut Text", "", "cut", "Cut Text", "Shift+Del");
  copy_text = Make(owner, "CopyText1", "Copy Text", "", "copy", "Copy Text", "Ctrl+Ins");
  paste_text = Make(owner, "PasteText1", "Paste Text", "", "paste", "Paste Text", "Shift+Ins");
  // Copying a whole record works while viewing and pasting it while adding or editing, so the two
  // are never enabled together.
  copy_record = Make(owner, "CopyRecord1", "Copy Entire Record", "", "copy-record", "Copy Entire Record");
  paste_record = Make(owner, "PasteRecord1", "Paste Entire Record", "", "paste-record", "Paste Entire Record");
}

void RecordCommands::MakeTaggedCommands(QObject& owner) {
  delete_tagged = Make(owner, "DeleteTagged1", "&Delete Tagged");
  print_tagged = Make(owner, "PrintTagged1", "&Print Tagged");
  tag_all = Make(owner, "TagAll1", "Tag All", "", "tag");
  untag_all = Make(owner, "UntagAll1", "Untag All", "", "untag");
}

void RecordCommands::MakeLayoutCommands(QObject& owner) {
  tab_order = Make(owner, "TabOrder1", "&Tab Order", "Tab Order", "tab-order", "Change Tab Order");
  modify_layout = Make(owner, "ModifyLayout1", "&Modify Layout", "La&yout", "layout", "Change Database Layout");
  // The counterpart of modify_layout: that one is enabled in kViewing, this one in kLayout.
  // RecordTopBar can show either on the same button.
  save_layout = Make(owner, "SaveLayout1", "&Save Layout", "Do&ne", "done", "Change Database Layout");
  add_field = Make(owner, "AddField1", "&Add Field", "&Add Field", "add-field", "Add Field To Database");
  delete_field =
      Make(owner, "DeleteField1", "&Delete Field", "&Delete Field", "delete-field", "Delete Field From Database");
  field_properties =
      Make(owner, "FieldProperties1", "Field &Properties", "&Properties", "properties", "Edit Field Properties");
}

// These have no menu text, since they are meant for bar buttons; utilities is the only one of them
// under a mode restriction besides close_database.
void RecordCommands::MakeButtonCommands(QObject& owner) {
  new_database = Make(owner, "NewDatabase", "", "New", "new", "New Database");
  open_database = Make(owner, "OpenDatabase", "", "Open", "open", "Open Database");
  close_database = Make(owner, "CloseDatabase", "", "Close", "close", "Close Database");
  preferences = Make(owner, "Preferences", "", "Pref.", "preferences", "Preferences");
  help = Make(owner, "Help", "", "Help", "help", "Help");
  exit = Make(owner, "Exit", "", "Exit", "exit", "Exit");
  about = Make(owner, "About", "", "About", "about", "About Quorvel");
  // With neither menu nor button text, the icon and the hint are all that identify it.
  calendar = Make(owner, "Calendar", "", "", "calendar", "Calendar");
  utilities = Make(owner, "Utilities", "", "&Utilities", "utilities", "Database Utilities");
}

}  // namespace quorvel
