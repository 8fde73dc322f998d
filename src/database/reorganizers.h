#pragma once

#include <string_view>
#include <vector>

#include "database/database_file.h"

// The drivers that rewrite every record of a closed database into the shape that its layout has by now.
// None of them makes a backup or writes the settings.

namespace quorvel {

class Reorganizer : public TDatabaseFile {
 public:
  /// Tells the user the outcome. Either way, no file is left open.
  [[nodiscard]] bool Run();

  /// The records close up over the deleted ones. 0 for one of those.
  RecordRef NewReferenceOf(RecordRef old_reference) const;

 protected:
  /// `growth` is the new record length less the old one.
  Reorganizer(std::string_view name, std::int32_t growth) : TDatabaseFile(name), growth_(growth) {}

  /// The two steps of Run.
  bool ReadLayout();
  bool RewriteRecords();

  /// For a record in use. `target` comes zeroed.
  virtual void ConvertFields(ByteView source, ByteSpan target) const = 0;

 private:
  bool ConvertRec(ByteView source, ByteSpan target) final;

  std::int32_t growth_;
  RecordRef last_read_ = 0;
  std::vector<RecordRef> dropped_;  ///< Ascending.
};

/// The new field is all zeros in every record.
class TAddFieldReorganizer final : public Reorganizer {
 public:
  TAddFieldReorganizer(std::string_view name, const TFieldRecord& added) : Reorganizer(name, added.data_size) {}

 private:
  void ConvertFields(ByteView source, ByteSpan target) const override;
};

class TDeleteFieldReorganizer final : public Reorganizer {
 public:
  TDeleteFieldReorganizer(std::string_view name, const TFieldRecord& deleted)
      : Reorganizer(name, -deleted.data_size), deleted_(deleted) {}

 private:
  void ConvertFields(ByteView source, ByteSpan target) const override;

  TFieldRecord deleted_;
};

/// For a string or a memo: no other field has a size to choose.
class TResizeFieldReorganizer final : public Reorganizer {
 public:
  TResizeFieldReorganizer(std::string_view name, const TFieldRecord& before, const TFieldRecord& after)
      : Reorganizer(name, after.data_size - before.data_size), before_(before), after_(after) {}

 private:
  void ConvertFields(ByteView source, ByteSpan target) const override;

  TFieldRecord before_;
  TFieldRecord after_;
};

}  // namespace quorvel
