#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

// The settings of the program and of each database. Their texts are UTF-8.

namespace quorvel {

/// The program's folder, with a trailing separator: the home of databases, backups and the program's settings.
inline std::string DataFolder;

/// The bits of TQuorvelIniRecord::field_name_style.
enum FieldNameStyle : std::uint8_t { kFieldNameBold = 1, kFieldNameItalic = 2, kFieldNameUnderline = 4 };

inline constexpr std::size_t kMaxHistoryEntries = 5;
inline constexpr int kMaxDescriptionLength = 255;

/// The program's settings, kept in quorvelw.ini.
struct TQuorvelIniRecord {
  /// The defaults, overlaid with the file in DataFolder.
  static TQuorvelIniRecord Create();

  /// A key that is missing or unusable leaves its member as it is. The history is replaced.
  void Read();

  /// Tells the user when it fails.
  bool Write() const;

  std::string_view NetworkTypeName() const;

  std::string file_name;

  bool confirm_on_delete = true;
  bool confirm_on_exit = true;
  std::string date_format = "dd-nnn-yy";
  bool duplicate_record_checking = true;
  bool fast_search = false;  ///< Never stored.
  std::uint8_t field_name_style = 0;
  std::vector<std::string> history_list;  ///< Most recent first.
  std::string import_path;
  std::uint16_t maximum_browser_columns = 20;
  NetworkType network_type = NetworkType::kNone;
  std::uint16_t refresh_delay = 5;  ///< Seconds.
  bool show_tips_at_startup = true;
  std::string startup_database;
  std::string time_format = "hh:mm tt";
  bool use_save_mode = false;
};

inline TQuorvelIniRecord ProgramSettings;

enum class WindowState : std::uint8_t { kNormal = 0, kMinimized = 1, kMaximized = 2 };

/// One database's settings, kept beside it in NAME.ini.
struct TDatIniRecord {
  /// The defaults, overlaid with the file of this database.
  static TDatIniRecord Create(std::string_view database_name);

  void Read();

  /// Tells the user when it fails.
  bool Write() const;

  std::string file_name;

  std::int16_t browser_window_left = 50;
  std::int16_t browser_window_top = 50;
  std::int16_t browser_window_width = 0;
  std::int16_t browser_window_height = 0;
  WindowState browser_window_state = WindowState::kNormal;
  std::uint8_t current_sort_key = 1;
  std::string database_description;
};

}  // namespace quorvel
