#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "database/field_record.h"

namespace quorvel {

class TDatabaseFile;

/// The fields of a database that does not exist yet, numbered from 1. A change that is refused has told the user why
/// and leaves the draft as it was.
class LayoutDraft {
 public:
  std::span<const TFieldRecord> fields() const { return fields_; }

  /// For moving them about. Names, types and lengths change through Replace.
  std::span<TFieldRecord> fields() { return fields_; }

  /// The field comes last in the record, in the tab order and among the browse columns.
  [[nodiscard]] bool Add(const TFieldRecord& field);

  /// Replaces the field that has the number of `edited`.
  [[nodiscard]] bool Replace(const TFieldRecord& edited);

  /// Asks first. The later fields move down by one number.
  [[nodiscard]] bool Delete(int number);

  /// Writes the layout and makes an empty database for it, asking first when that costs another one. The draft stays,
  /// so a failure can be tried again.
  std::unique_ptr<TDatabaseFile> CreateDatabase(std::string_view file_name, std::string description) const;

 private:
  bool CheckNameIsFree(const std::string& name) const;
  bool Adopt(std::vector<TFieldRecord> fields);

  std::vector<TFieldRecord> fields_;
};

}  // namespace quorvel
