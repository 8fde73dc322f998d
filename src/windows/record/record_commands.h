#pragma once

#include <cstdint>
#include <vector>

class QAction;
class QObject;

namespace quorvel {

enum class RecordMode : std::uint8_t { kAdding, kEditing, kViewing, kLayout };

/// Every command of the record window, and the modes in which each may run. One action drives a command's menu item,
/// button and shortcut. What a command does is for the window to connect.
class RecordCommands {
 public:
  explicit RecordCommands(QObject& owner);

  /// While the window is busy, only those commands stay enabled that no mode restricts.
  void Enable(RecordMode mode, bool busy) const;

  QAction *first, *previous, *next, *last;
  QAction *browse, *sort, *search, *print, *print_setup, *import_records, *export_records, *database_options;
  QAction *add, *edit, *delete_record, *save, *cancel;
  QAction *cut_text, *copy_text, *paste_text, *copy_record, *paste_record;
  QAction *delete_tagged, *print_tagged, *tag_all, *untag_all;
  QAction *tab_order, *modify_layout, *save_layout, *add_field, *delete_field, *field_properties;
  QAction *new_database, *open_database, *close_database, *preferences, *help, *exit, *about, *calendar, *utilities;

 private:
  struct Restriction {
    QAction* action;
    std::vector<RecordMode> modes;
  };

  void MakeRecordsCommands(QObject& owner);
  void MakeEditCommands(QObject& owner);
  void MakeTaggedCommands(QObject& owner);
  void MakeLayoutCommands(QObject& owner);
  void MakeButtonCommands(QObject& owner);
  void Restrict(const std::vector<RecordMode>& modes, const std::vector<QAction*>& actions);

  std::vector<Restriction> restrictions_;
};

}  // namespace quorvel
