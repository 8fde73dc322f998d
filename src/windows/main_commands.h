#pragma once

#include <string_view>

namespace quorvel {

/// What the windows inside the main window may ask of it.
class MainCommands {
 public:
  virtual ~MainCommands() = default;

  virtual void NewDatabaseButtonClick() = 0;
  virtual void OpenDatabaseButtonClick() = 0;
  /// Asks the active record window or layout editor to close.
  virtual void CloseButtonClick() = 0;
  virtual void PreferencesButtonClick() = 0;
  virtual void HelpAboutItemClick() = 0;
  virtual void Contents1Click() = 0;
  virtual void ExitButtonClick() = 0;

  /// `name` is the full path of a data file. A database that is open already comes to the front.
  virtual void OpenDatabaseFile(std::string_view name) = 0;
  /// They ask first.
  virtual void ReorganizeDatabaseFile(std::string_view name) = 0;
  virtual void DeleteDatabaseFiles(std::string_view name) = 0;
};

}  // namespace quorvel
