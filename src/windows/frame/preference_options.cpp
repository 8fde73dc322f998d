#include "windows/frame/preference_options.h"

#include <algorithm>

#include "database/settings.h"

namespace quorvel {
namespace {

using Choice = PreferenceOption::Choice;
using Number = PreferenceOption::Number;
using Path = PreferenceOption::Path;

template <typename Value>
Choice OneOf(Value& member, std::initializer_list<std::pair<const char*, Value>> entries) {
  Choice choice;
  std::vector<Value> values;
  for (const auto& [caption, value] : entries) {
    choice.entries.push_back(caption);
    values.push_back(value);
  }
  choice.selected = [&member, values] {
    const auto found = std::find(values.begin(), values.end(), member);
    return found != values.end() ? static_cast<int>(found - values.begin()) : 0;
  };
  choice.select = [&member, values](int entry) { member = values.at(entry); };
  return choice;
}

Choice OnOff(bool& flag) { return OneOf(flag, {{"On", true}, {"Off", false}}); }

Choice Optimizations(bool& save_mode) {
  return OneOf(save_mode, {{"Optimize For Data Integrity", true}, {"Optimize For Speed", false}});
}

Choice DateFormats(std::string& format) {
  return OneOf(format, {{"dd-nnn-yy (31-Jan-97)", "dd-nnn-yy"},
                        {"mm/dd/yy (01/31/97)", "mm/dd/yy"},
                        {"mm-dd-yy (01-31-97)", "mm-dd-yy"},
                        {"mm.dd.yy (01.31.97)", "mm.dd.yy"}});
}

Choice TimeFormats(std::string& format) {
  return OneOf(format,
               {{"hh:mm TT (09:30 PM)", "hh:mm TT"}, {"hh:mm (09:30)", "hh:mm"}, {"hh:mm:ss (09:30:05)", "hh:mm:ss"}});
}

Choice FontStyles(std::uint8_t& style) {
  return OneOf(style, {{"Standard", 0},
                       {"Bold", kFieldNameBold},
                       {"Italic", kFieldNameItalic},
                       {"Underline", kFieldNameUnderline},
                       {"Bold, Italic", kFieldNameBold | kFieldNameItalic},
                       {"Bold, Underline", kFieldNameBold | kFieldNameUnderline},
                       {"Italic, Underline", kFieldNameItalic | kFieldNameUnderline},
                       {"Bold, Italic, Underline", kFieldNameBold | kFieldNameItalic | kFieldNameUnderline}});
}

Choice NetworkTypes(NetworkType& type) {
  return OneOf(type,
               {{"None", NetworkType::kNone}, {"Novell", NetworkType::kNovell}, {"MS-Net", NetworkType::kMicrosoft}});
}

}  // namespace

std::vector<PreferenceOption> PreferenceOptions(TQuorvelIniRecord& settings) {
  return {
      {"Browser Refresh Delay", Number{&settings.refresh_delay},
       "This number specifies the number of seconds that Quorvel will use as an update interval when displaying the "
       "browser screen.  When an update occurs, the browser displays any changes that have been made by other network "
       "workstations."},
      {"Confirm Before Deleting Record", OnOff(settings.confirm_on_delete),
       "By default, Quorvel prompts you to confirm the deletion of a record before it actually removes the record from "
       "the database.  Turn this option off if you prefer not to be prompted for confirmation before deleting a "
       "record."},
      {"Confirm Before Exiting Quorvel", OnOff(settings.confirm_on_exit),
       "Select whether Quorvel should prompt you for confirmation before you exit the application."},
      {"Database Optimization", Optimizations(settings.use_save_mode),
       "Optimize For Data Integrity will cause a reduction in speed while adding records to the database, but is safer "
       "in the event that your system should hang when a database is open.  However, Optimize For Speed is "
       "substantially faster for power users."},
      {"Date Format", DateFormats(settings.date_format),
       "Select the date format Quorvel should use when displaying date fields."},
      {"Duplicate Record Checking", OnOff(settings.duplicate_record_checking),
       "Turn this option on if you want Quorvel to attempt to check for duplicate records before saving a new record "
       "to the database.  When enabled, Quorvel will perform a very general check to see if most of the data appears "
       "to match an existing record."},
      {"Fast Search", OnOff(settings.fast_search),
       "When this option is enabled, the search speed is increased substantially.  However, this can cause problems if "
       "a second user attempts to add records to the same database.  Enable this for single-user databases only."},
      {"Field Name Font Style", FontStyles(settings.field_name_style),
       "Select the list of attributes that you want the field captions to display on the database screen."},
      {"Import Path", Path{.value = &settings.import_path, .is_folder = true},
       "Enter the default path that should be used when importing records into a database."},
      {"Maximum Browser Columns", Number{&settings.maximum_browser_columns},
       "Enter the maximum number of columns that should be displayed in the browser at any one time.  The more columns "
       "that Quorvel needs to display, the slower the response time on the browser will be."},
      {"Network Type", NetworkTypes(settings.network_type),
       "NetWare 2.x, 3.x, and 4.x users should select Novell, while users of LANtastic, LAN Manager, IBM PC-LAN, "
       "Personal NetWare, NetWare Lite, DESQview, and Windows should select MS-Net.  (When using MS-Net, make sure you "
       "have SHARE.EXE loaded.)"},
      {"Startup Database", Path{&settings.startup_database},
       "The Startup Database field should contain the name of the database file that should be loaded each time "
       "Quorvel is executed.  When a database file is specified in this field, Quorvel will attempt to load it "
       "immediately after it is executed."},
      {"Startup Tips", OnOff(settings.show_tips_at_startup),
       "Select whether or not the Startup Tips should be displayed each time Quorvel is executed."},
      {"Time Format", TimeFormats(settings.time_format),
       "Select the time format Quorvel should use when displaying time fields."},
  };
}

}  // namespace quorvel
