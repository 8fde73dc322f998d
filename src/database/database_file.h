#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/indexed_file.h"
#include "database/layout_database.h"
#include "database/record_list.h"
#include "database/settings.h"
#include "shared/lock_file.h"

namespace quorvel {

class SearchTerm;

/// One open database: its records, its layout, its settings, and the current record with its place in the sort order.
///
/// It has at least one field: no data file can have records as short as those of an empty layout.
/// An operation that fails has told the user why, unless its comment says "quietly".
/// database_file.cpp opens and closes it, database_navigation.cpp moves about, database_changes.cpp changes records.
class TDatabaseFile : public IndexedFile {
 public:
  /// Opens a database by the path of its data file. No record is current yet.
  /// One of the DOS edition is converted, if the user agrees.
  static std::unique_ptr<TDatabaseFile> Open(std::string_view name);

  /// Makes an empty database, in the place of any other, for the layout that exists under this name.
  static std::unique_ptr<TDatabaseFile> Create(std::string_view name, std::string description);

  /// Closes the files and writes the settings.
  ~TDatabaseFile() override;

  TLayoutDatabase& layout() { return *layout_; }
  const TLayoutDatabase& layout() const { return *layout_; }
  TDatIniRecord& settings() { return settings_; }
  const TDatIniRecord& settings() const { return settings_; }
  RecordList& tag_list() { return tag_list_; }
  RecordList& search_results() { return search_results_; }

  /// Makes the marker that keeps other stations out while the layout is changed, or takes over one that a stopped
  /// station left. Nothing, after a message, when that fails.
  std::optional<LockFile> LockLayout();

  // Around a change of the record's shape; see field_changes.h.

  /// Closes the records and the layout. The field array and the buffers stay, so a window can still paint.
  bool CloseForRestructure();

  /// Keeps the lists and the position on their records, given the new reference of each, or 0.
  void FollowRestructure(const std::function<RecordRef(RecordRef)>& new_reference_of, int new_sort_key);

  /// Reads the layout and the current record anew.
  bool Reopen();

  // The current record.

  /// The working buffer; see field_values.h.
  ByteSpan record() { return record_; }
  ByteView record() const { return record_; }
  std::int32_t record_length() const override { return static_cast<std::int32_t>(record_.size()); }

  /// 0 when there is no current record.
  RecordRef current_reference() const { return position_.reference; }

  /// Zeroes the buffers. The position stays.
  void ClearRecord();

  /// Reads the current record again; the first, when another station has deleted it.
  bool ReadCurrent();

  /// The working buffer's key in an index.
  IndexKey CurrentKey(int key_number) const { return BuildKey(record_, key_number); }

  /// Looks through all the bytes of the working buffer.
  bool RecordContains(const SearchTerm& term) const;

  // Moving about, in the order of the sort field. Each is false, quietly, when there are no records.

  std::int32_t RecordCount();

  /// The number of the sort field, which is also that of its index.
  int sort_key() const { return position_.key_number; }
  std::string SortFieldName() const;

  /// The current record stays current. A number that no field has stands for 1.
  void SetSortKey(int field_number);

  bool First();
  bool Last();

  /// Past the end these go on at the other end, say so in `wrapped` and, with `show_message`, tell the user.
  bool Next(bool show_message, bool& wrapped);
  bool Previous(bool show_message);

  /// To the first record whose key is not below the text. False, quietly and without moving, when there is none.
  bool GoToKey(const IndexKey& text);

  /// False, quietly and without moving, when that record has been deleted; EngineOK() is true then.
  bool ReadByRef(RecordRef reference);

  /// RestorePosition also brings back the sort field, and goes to the first record when
  /// that one is gone. Call it after anything else, such as a browser, has stepped through the index.
  TRecordPosition SavePosition() const;
  void RestorePosition(const TRecordPosition& position);

  // Changing records.

  /// With the setting on: whether each value of the working buffer occurs already in its field, in any record.
  bool IsDuplicateRecord();

  /// Adds the working buffer and makes it the current record. AddRecord asks first about a duplicate.
  bool AddRecord();
  bool AddRecordUnchecked();

  /// Stores the working buffer. If another station has changed or deleted the record meanwhile, the user is told, what
  /// is stored now becomes current, and the result is true: the edit is over either way.
  bool ModifyCurrent();

  /// Moves on to the next record. A record that another station has changed stays, and is read again.
  bool DeleteCurrent();

  /// Without moving. A record that is gone already counts as deleted. One that another station has changed since
  /// SetTagged stays: it may be a new record in the slot of the one that was tagged.
  bool DeleteByRef(RecordRef reference);

  void SetTagged(RecordRef reference, bool tagged);

 protected:
  explicit TDatabaseFile(std::string_view name);

  /// Opens the layout, reads the settings and sizes the buffers.
  bool InitBase();

  /// These tell the user and return true when a file stands in the way, or the data file is not there.
  bool RefusedAsMissing() const;
  bool RefusedAsLayoutLocked() const;

  TKeyDescriptions BuildKeyDescriptions() const override;
  IndexKey BuildKey(ByteView record, int key_number) const override;
  bool RecordsEqual(ByteView a, ByteView b) const override;

 private:
  enum class Arrival { kArrived, kNothingThere, kFailed };

  bool IsAvailable() const;
  void SizeBuffers();
  int UsableSortKey(int field_number) const;

  Arrival ReadInto(const TRecordPosition& position);
  Arrival Arrive(bool found, TRecordPosition position, ScanDirection onward);
  bool StepKey(TRecordPosition& position, ScanDirection direction);
  bool GoToEnd(ScanDirection direction);
  bool Step(ScanDirection direction, std::string_view wrap_message, bool& wrapped);

  /// Puts the index's own position, from which the engine steps, on the current record.
  void AlignIndex();

  /// Makes the working buffer, which has just been stored under this reference, the current record.
  void AdoptStored(RecordRef reference);
  bool CheckStillAsTagged(RecordRef reference, ByteView stored);
  bool ReportConflict();
  void ForgetRecord(RecordRef reference);

  std::unique_ptr<TLayoutDatabase> layout_;
  TDatIniRecord settings_;
  bool writes_settings_ = false;
  RecordList tag_list_;
  std::unordered_map<RecordRef, std::size_t> hashes_when_tagged_;
  RecordList search_results_;

  TRecordPosition position_;
  std::vector<std::uint8_t> record_;
  std::vector<std::uint8_t> as_read_;
  std::vector<std::uint8_t> incoming_;  ///< So that a failed read leaves the other two alone.
};

inline constexpr std::string_view kDuplicateRecordQuestion =
    "A record already exists in the database that appears to match the new record.  Add it to the database anyway?";

/// Opens record windows; see Installed.
class RecordWindows {
 public:
  virtual ~RecordWindows() = default;

  virtual void Open(std::unique_ptr<TDatabaseFile> database) = 0;
};

/// Hands the result of TDatabaseFile::Open or Create to a new record window, which owns it from then on.
/// False when there is no database.
bool OpenWindow(std::unique_ptr<TDatabaseFile> database);

}  // namespace quorvel
