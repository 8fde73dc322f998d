/*
 * Loads and saves the program's settings and those of each database as INI files. Each record has
 * a Transfer function that pairs keys with members: a Reader overlays stored values on them, a
 * Writer hands them to the file. Read works on the record itself and uses what its members hold as
 * fallbacks, so defaults must be in place first, as both Create functions arrange. Write goes
 * through WriteRecord, which transfers a copy and reports a failed save to the user.
 */
#include "database/settings.h"

#include <array>
#include <utility>

#include "database/file_set.h"
#include "database/screen.h"
#include "platform/host/ascii.h"
#include "platform/host/path.h"
#include "shared/messages.h"
#include "shared/settings_file.h"

namespace quorvel {
namespace {

constexpr std::string_view kDefaults = "Defaults";
constexpr std::string_view kFiles = "Files";
constexpr std::string_view kNetwork = "Network";

// The position of a name is the numeric value of its NetworkType. TransferNetworkType casts the
// index to the enum and NetworkTypeName casts back, so the order here has to follow the enum.
constexpr std::array<std::string_view, 3> kNetworkTypeNames = {"NONET", "NOVELL", "MSNET"};

// Each record lists its keys once, in a Transfer function that runs with a Reader or with a Writer.

class Reader {
 public:
  explicit Reader(const std::string& file_name) : ini_(file_name) {}

  void operator()(std::string_view section, std::string_view key, bool& value) const {
    value = ini_.ReadBool(section, key, value);
  }
  void operator()(std::string_view section, std::string_view key, std::string& value) const {
    // Naming TIniFile picks that class's own ReadString, whatever TvdIniFile declares under the
    // same name. Writer does likewise, so texts are read and written by matching functions.
    value = ini_.TIniFile::ReadString(section, key, value);
  }
  // A bool is integral too, but the plain bool overload wins over this template, so flags still go
  // through ReadBool.
  void operator()(std::string_view section, std::string_view key, std::integral auto& value) const {
    using Integer = std::remove_reference_t<decltype(value)>;
    const std::int32_t stored = ini_.ReadInteger(section, key, value);
    // A number that does not fit the member is ignored rather than cut down: 70000 stored for a
    // std::uint16_t that holds 20 leaves it at 20.
    if (std::in_range<Integer>(stored)) value = static_cast<Integer>(stored);
  }

 private:
  TvdIniFile ini_;
};

class Writer {
 public:
  explicit Writer(const std::string& file_name) : file_name_(file_name), ini_(file_name) {}

  void operator()(std::string_view section, std::string_view key, bool value) { ini_.WriteBool(section, key, value); }
  void operator()(std::string_view section, std::string_view key, const std::string& value) {
    ini_.TIniFile::WriteString(section, key, value);
  }
  void operator()(std::string_view section, std::string_view key, std::integral auto value) {
    ini_.WriteInteger(section, key, value);
  }

  bool Save() {
    const host::Status status = ini_.Save();
    if (status) return true;
    ShowMessageBox("Error", "The settings could not be saved in " + file_name_ + ".  " +
                                std::string(host::ErrorText(status.error())));
    return false;
  }

 private:
  std::string file_name_;
  TvdIniFile ini_;
};

// Spreads the bits of one byte over three yes/no keys. Bold and underline stored as true give 1 |
// 4 = 5. Bits are added and never cleared here, so a reading caller must start from 0; when
// writing, the style comes out unchanged.
void TransferFieldNameStyle(auto& transfer, std::uint8_t& style) {
  for (const auto& [key, bit] :
       {std::pair{"FieldNameBold", kFieldNameBold}, std::pair{"FieldNameItalic", kFieldNameItalic},
        std::pair{"FieldNameUnderline", kFieldNameUnderline}}) {
    bool set = (style & bit) != 0;
    transfer(kDefaults, key, set);
    if (set) style |= bit;
  }
}

void TransferHistory(auto& transfer, std::vector<std::string>& history) {
  // Padding to the full count makes each of the keys LastOpenFile1 to LastOpenFile5 take part.
  // With two entries, a write stores empty texts under 3 to 5, so that older names there do not
  // come back. A longer list loses its tail.
  history.resize(kMaxHistoryEntries);
  for (std::size_t i = 0; i < history.size(); ++i) transfer(kFiles, "LastOpenFile" + std::to_string(i + 1), history[i]);
  // Takes the padding out again. When reading, this also closes gaps: names under keys 1 and 3
  // become entries 0 and 1.
  std::erase(history, "");
}

// The type is stored as a name. The current one is the fallback, so a missing key keeps it, while
// a name that is not in the table gives kNone. Case does not matter: "msnet" matches index 2.
void TransferNetworkType(auto& transfer, TQuorvelIniRecord& settings) {
  std::string name(settings.NetworkTypeName());
  transfer(kNetwork, "NetworkType", name);
  settings.network_type = NetworkType::kNone;
  for (std::size_t type = 0; type < kNetworkTypeNames.size(); ++type) {
    if (EqualsIgnoringCase(name, kNetworkTypeNames[type])) settings.network_type = static_cast<NetworkType>(type);
  }
}

void Transfer(auto& transfer, TQuorvelIniRecord& settings) {
  transfer(kDefaults, "ConfirmOnDelete", settings.confirm_on_delete);
  transfer(kDefaults, "ConfirmOnExit", settings.confirm_on_exit);
  transfer(kDefaults, "DateFormat", settings.date_format);
  transfer(kDefaults, "DuplicateRecordChecking", settings.duplicate_record_checking);
  TransferFieldNameStyle(transfer, settings.field_name_style);
  transfer(kDefaults, "ImportPath", settings.import_path);
  transfer(kDefaults, "MaximumBrowserColumns", settings.maximum_browser_columns);
  transfer(kDefaults, "StartupDatabase", settings.startup_database);
  transfer(kDefaults, "ShowTipsAtStartup", settings.show_tips_at_startup);
  transfer(kDefaults, "TimeFormat", settings.time_format);
  TransferHistory(transfer, settings.history_list);
  TransferNetworkType(transfer, settings);
  transfer(kNetwork, "RefreshDelay", settings.refresh_delay);
  transfer(kNetwork, "UseSaveMode", settings.use_save_mode);
}

void Transfer(auto& transfer, TDatIniRecord& settings) {
  // An enum class is not integral, so the state travels as its underlying byte.
  auto state = static_cast<std::uint8_t>(settings.browser_window_state);
  transfer(kDefaults, "BrowserWindowHeight", settings.browser_window_height);
  transfer(kDefaults, "BrowserWindowLeft", settings.browser_window_left);
  transfer(kDefaults, "BrowserWindowState", state);
  transfer(kDefaults, "BrowserWindowTop", settings.browser_window_top);
  transfer(kDefaults, "BrowserWindowWidth", settings.browser_window_width);
  transfer(kDefaults, "CurrentSortKey", settings.current_sort_key);
  transfer(kDefaults, "DatabaseDescription", settings.database_description);
  // The byte may hold a number that is no WindowState. A stored 7 fits the byte but exceeds
  // kMaximized = 2, so the earlier state stays.
  if (WindowState{state} <= WindowState::kMaximized) settings.browser_window_state = WindowState{state};
}

// Takes the record by value because Transfer needs one it can change: the history is padded and
// the network type reassigned on the way. The caller's record stays untouched, which lets Write be
// const.
bool WriteRecord(auto settings) {
  Writer writer(settings.file_name);
  Transfer(writer, settings);
  return writer.Save();
}

}  // namespace

TQuorvelIniRecord TQuorvelIniRecord::Create() {
  // DataFolder must be set before this runs, since it is joined to the file name as it stands and
  // is also the default import path.
  TQuorvelIniRecord settings{.file_name = DataFolder + "quorvelw.ini", .import_path = DataFolder};
  settings.Read();
  return settings;
}

void TQuorvelIniRecord::Read() {
  // TransferFieldNameStyle only adds bits, so without this a style switched off in the file would
  // survive a second Read. Clearing the history likewise keeps old entries from filling in for
  // missing keys.
  field_name_style = 0;
  history_list.clear();
  const Reader reader(file_name);
  Transfer(reader, *this);
}

bool TQuorvelIniRecord::Write() const { return WriteRecord(*this); }

std::string_view TQuorvelIniRecord::NetworkTypeName() const {
  const auto type = static_cast<std::size_t>(network_type);
  // A value outside the table is named like type 0, which keeps the index in range.
  return kNetworkTypeNames[type < kNetworkTypeNames.size() ? type : 0];
}

TDatIniRecord TDatIniRecord::Create(std::string_view database_name) {
  constexpr int kMargins = 100;
  const ScreenSize screen = Screen::Current().Size();
  // The window size depends on the screen, so it is set here, before Read can replace it with a
  // stored one. A screen of 1024 by 768 gives 924 by 668.
  TDatIniRecord settings{.file_name = FileOfDatabase(database_name, ".ini"),
                         .browser_window_width = static_cast<std::int16_t>(screen.width - kMargins),
                         .browser_window_height = static_cast<std::int16_t>(screen.height - kMargins)};
  settings.Read();
  return settings;
}

void TDatIniRecord::Read() {
  const Reader reader(file_name);
  Transfer(reader, *this);
}

bool TDatIniRecord::Write() const { return WriteRecord(*this); }

}  // namespace quorvel
