#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "database/field_record.h"
#include "database/indexed_file.h"

namespace quorvel {

/// A database's fields: a small fileblock of field records (.ldb) and, in memory, the field array that the windows
/// read. Failures are told to the user.
class TLayoutDatabase : public IndexedFile {
 public:
  enum class Index { kNumber = 1, kName = 2, kTabOrder = 3, kColumn = 4 };

  /// `name` is the path of any of the database's files. With `create`, or when there is no layout yet, an empty one is
  /// made. A layout whose fields do not add up to a record is refused.
  static std::unique_ptr<TLayoutDatabase> Init(std::string_view name, bool create);

  /// The fields as they are on disk, read without writing anything and without a word to the user. Nothing when there
  /// is no layout, or it does not add up to a record.
  static std::optional<std::vector<TFieldRecord>> ReadFields(std::string_view name);

  /// Makes a layout of these fields in the place of any other. It numbers them and gives them their offsets.
  /// Too many fields, or too long a record, are refused before any file is touched.
  static bool WriteNew(std::string_view name, std::span<const TFieldRecord> fields);

  ~TLayoutDatabase() override { Close(); }

  /// Closes with the layout on disk: records are worthless without the layout that they were written for.
  bool CloseAndCommit();

  /// After a close, which leaves the field array as it is.
  bool Reopen();

  // The field array. Reading it makes no engine call; LoadFields ends the life of references into it.

  std::span<const TFieldRecord> fields() const { return fields_; }
  std::span<TFieldRecord> fields() { return fields_; }
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  const TFieldRecord& field(int number) const { return fields_.at(number - 1); }
  TFieldRecord& field(int number) { return fields_.at(number - 1); }

  /// Of the database's records.
  std::int32_t data_record_length() const { return RecordLengthFor(fields_); }

  /// Copies of the fields that have a browse column, in that order, with the columns counted 1, 2 and so on.
  std::vector<TFieldRecord> FieldsByColumn() const;

  /// Reads the array anew. When that fails the array stays as it was.
  bool LoadFields();

  /// Writes an entry of the array to the file.
  bool WriteField(int number);
  bool WriteAllFields(bool continue_on_error);

  // The current field record, which these operations read from and write to the file, leaving the array alone.

  TFieldRecord& current() { return current_; }
  void ClearCurrent();
  bool ReadCurrent();

  /// False, quietly, when there is no such field.
  bool First();
  bool FindByNumber(int number);
  bool FindByName(std::string_view name);
  bool FindByTabOrder(int tab_order);
  bool FindByColumn(int column);

  /// After the last field comes the first.
  bool Next(Index index);

  bool AddField();
  bool ModifyCurrent();
  bool DeleteField();

 private:
  explicit TLayoutDatabase(std::string file_name);

  std::int32_t record_length() const override { return TFieldRecord::kStoredSize; }
  TKeyDescriptions BuildKeyDescriptions() const override;
  IndexKey BuildKey(ByteView record, int key_number) const override;
  bool RecordsEqual(ByteView a, ByteView b) const override;

  bool FindByKey(Index index, const IndexKey& key);

  /// Reads the record that a search or a step has found.
  bool Arrive(bool found);

  std::vector<TFieldRecord> fields_;
  RecordRef current_reference_ = 0;
  TFieldRecord current_;
  TFieldRecord::Stored as_read_{};
};

}  // namespace quorvel
