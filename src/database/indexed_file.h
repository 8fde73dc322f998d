#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/fileblock_object.h"

namespace quorvel {

class StatusDisplay;

/// The refusal while a station rebuilds a file set.
inline constexpr std::string_view kBeingRebuilt =
    "The database is currently being rebuilt by another user.  Please try again later.";

/// A place in the order of one index.
struct TRecordPosition {
  RecordRef reference = 0;  ///< 0 for no record.
  IndexKey key_text;
  int key_number = 1;
};

/// What the layout database and the database object have in common: a fileblock that is made, opened, rebuilt and
/// closed with a word to the user whenever that fails.
///
/// Each failure is reported once, by the operation that met it. The operations inherited from TFileblockObject report
/// nothing: their caller shows ShowEngineError.
class IndexedFile : public TFileblockObject {
 public:
  /// The full path, with the file's own name in lower case.
  const std::string& file_name() const { return file_name_; }

  /// Afterwards the files are closed, also when the changes could not be written.
  bool Close();

 protected:
  struct Traits {
    void (*use_extensions)();
    std::string_view wrong_record_length;
    std::string_view rebuild_question;
    std::string_view rebuild_caption;
    std::string_view rebuild_failed;
  };

  IndexedFile(std::string file_name, const Traits& traits) : file_name_(std::move(file_name)), traits_(traits) {}

  virtual std::int32_t record_length() const = 0;
  virtual TKeyDescriptions BuildKeyDescriptions() const = 0;

  bool CreateFiles();

  /// Refuses a file of another record length, and offers to rebuild indexes that are damaged or do not fit.
  bool OpenFiles();

  /// Tells the user and returns false unless this data or save file has records of that length.
  bool CheckRecordLength(std::string_view path, std::int32_t length);

  /// Runs a Reorganize or a Restructure under a status display.
  bool ShowStatus(std::string_view caption, const std::function<bool()>& rebuild);

  /// Tells the user and returns true while a station is rebuilding the file from this save file. One that a stopped
  /// rebuild left is no refusal: see UndoStoppedRebuild and SettleStoppedWork.
  static bool RefusedAsBeingRebuilt(std::string_view save_file);

  /// Puts back the save file of a rebuild that was stopped, if there is one. The index is then to be rebuilt.
  bool UndoStoppedRebuild(std::string_view save_file);

 private:
  /// Opens the files; when their indexes are to be rebuilt first, that is left to `rebuild`.
  bool OpenOr(const std::function<bool()>& rebuild);
  bool OfferRebuild();
  bool RebuildIndex();
  // The engine's box, and then ours with the file's name: always after an open, and after a create only when the
  // folder is read-only.
  void ReportOpenFailure();
  void ReportCreateFailure();
  void ShowCannotOpen() const;
  bool ShowProgress(const RebuildProgress& progress) override;

  std::string file_name_;
  Traits traits_;
  StatusDisplay* status_ = nullptr;
  int status_total_ = 0;
};

}  // namespace quorvel
