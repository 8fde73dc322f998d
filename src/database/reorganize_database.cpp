#include "database/reorganize_database.h"

#include "database/database_backup.h"
#include "database/field_values.h"
#include "database/file_set.h"
#include "database/reorganizers.h"
#include "database/stopped_work.h"
#include "database/storage.h"
#include "database/upkeep/database_names.h"
#include "platform/host/file.h"
#include "shared/files.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

constexpr std::string_view kBackupQuestion =
    "Quorvel will make a backup copy of the database before attempting to reorganize it.  This backup will be placed "
    "in a temporary directory beneath the program directory.  Do you want to continue?";

void ReportReorganizeRefusal(std::string_view name, std::string_view reason) {
  ShowMessageBox("Error", "The database " + std::string(name) + " cannot be reorganized.  " + std::string(reason));
}

void Restore(DatabaseBackup& backup) {
  if (backup.RestoreDatabaseFiles()) {
    ShowMessageBox("Info", "Database restored successfully.");
  } else {
    // The program still has the backup, and can put it back itself.
    ShowMessageBox("Info", "The database could not be restored from the backup directory.  " + backup.WhereItWaits());
  }
}

class TReorganizeWithBackup final : public Reorganizer {
 public:
  explicit TReorganizeWithBackup(std::string_view name) : Reorganizer(name, 0) {}

  bool RunWithBackup() {
    if (AnsweredNo("Confirm", kBackupQuestion) || !CheckDatabase()) return false;
    std::optional<DatabaseBackup> backup = DatabaseBackup::BackupDatabaseFiles(file_name());
    if (!backup) return false;

    // Nobody opens a database without its layout. Whatever they stored while a box is up here, a restore would undo.
    host::Result<host::File> keep_out = host::File::Open(File(".ldb"), host::Access::kRead, host::Sharing::kDenyAll);
    if (!keep_out) {
      ReportRefusal(host::ErrorText(keep_out.error()));
      backup->DeleteDatabaseBackup();
      return false;
    }
    if (!SettleSaveFile() || !RewriteRecords()) {
      ShowMessageBox("Info", "Quorvel will now attempt to restore the backup database created earlier.");
      *keep_out = {};
      Restore(*backup);
      return false;
    }
    *keep_out = {};
    if (AnsweredNo("Confirm", "Do you want to delete the backup database created earlier?")) {
      backup->Keep();
    } else {
      backup->DeleteDatabaseBackup();
    }
    return true;
  }

  /// Starts again from the save file of a Reorganize that was cut short, which is a backup in itself.
  bool Finish() { return ReadLayout() && SettleSaveFile() && RewriteRecords(); }

 private:
  std::string File(std::string_view extension) const { return FileOfDatabase(file_name(), extension); }

  void ReportRefusal(std::string_view reason) const { ReportReorganizeRefusal(file_name(), reason); }

  SaveFileState SaveFile() const {
    UseDataExtensions();
    return InspectSaveFile(file_name());
  }

  bool CheckDatabase() {
    // Again: another station may have opened it while the questions were up.
    if (RefusedAsInUse(file_name())) return false;
    if (!SettleStoppedWork(file_name())) return false;
    const bool resuming = SaveFile() == SaveFileState::kHoldsData;
    if (!resuming && RefusedAsMissing()) return false;
    // Reading a layout that is not there would make an empty one.
    if (IsMissing(File(".ldb")) && IsMissing(File(".lsv"))) {
      ReportRefusal("The file " + File(".ldb") + " does not exist!");
      return false;
    }
    return ReadLayout() && CheckRecordLength(resuming ? File(".sav") : file_name(), record_length());
  }

  /// Leaves the records in the data file, and no save file beside it.
  bool SettleSaveFile() {
    if (SaveFile() == SaveFileState::kLeftOver) return EraseFile(File(".sav"));
    if (UndoStoppedRestructure(file_name())) return true;
    ShowEngineError();
    return false;
  }

  /// Without what is left behind the end of each text.
  void ConvertFields(ByteView source, ByteSpan target) const override {
    for (const TFieldRecord& field : layout().fields()) {
      if (field.HoldsText()) {
        PutText(target, field, GetText(source, field));
      } else {
        PutField(target, field, GetField(source, field));
      }
    }
  }
};

}  // namespace

bool RefusedAsInUse(std::string_view name) {
  if (RefusedWhileAtWork(name)) return true;
  if (!IsDatabaseInUse(name)) return false;
  ReportReorganizeRefusal(FileOfDatabase(name, ".dat"),
                          "It is open here or at another workstation.  Please close it and try again.");
  return true;
}

bool ReorganizeDatabase(std::string_view given) {
  const std::optional<std::string> name = DatabaseNamed(given);
  return name && TReorganizeWithBackup(*name).RunWithBackup();
}

bool FinishStoppedReorganize(std::string_view name) { return TReorganizeWithBackup(name).Finish(); }

}  // namespace quorvel
