/*
 * Reads a delimited file line by line, fills the database's record from each line and adds it. One
 * object carries a single run: its reader, the split values and the counts for the closing report.
 * A callback shows progress and brings back the user's wish to stop. The preview uses the same
 * reader and splitter, so the columns it shows are numbered as the import will find them. Split
 * values point into the reader's current line and must be used before the next one is read.
 */
#include "database/transfer/import_records.h"

#include "database/database_file.h"
#include "database/transfer/import_value.h"
#include "database/transfer/line_reader.h"
#include "shared/messages.h"
#include "shared/string_helpers.h"

namespace quorvel {
namespace {

void ReportUnreadable(const std::string& file_name, host::Error error) {
  ShowMessageBox("Error", "The file " + file_name + " could not be read.  " + std::string(host::ErrorText(error)));
}

/// One run of an import.
class Importer {
 public:
  using Step = std::function<bool(const ImportProgress&)>;

  Importer(TDatabaseFile& database, const ImportPlan& plan, Step step)
      : database_(database), plan_(plan), reader_(plan.file_name), step_(std::move(step)) {}

  std::int64_t Run() {
    while (const std::optional<std::string_view> line = reader_.NextLine()) {
      // Passed over without a step, though the reader has counted it, so reported line numbers
      // match the file.
      if (line->empty()) continue;
      if (!Tell(false) || !ImportLine(*line)) break;
    }
    // Runs however the loop ended, so the window has the final figures before any box opens.
    Tell(true);
    if (reader_.error() != host::Error::kNone) ReportUnreadable(plan_.file_name, reader_.error());
    if (inexact_lines_ > 0) ReportInexactLines();
    return imported_;
  }

 private:
  /// False when the user wants no more.
  bool ImportLine(std::string_view line) {
    // The record must be filled first, since the check for a duplicate looks at the database's
    // current contents of it.
    const bool exact = FillRecord(line);
    const Reply reply = database_.IsDuplicateRecord() ? AskAboutDuplicate() : Reply::kYes;
    // No skips this line and goes on; Cancel ends the import.
    if (reply != Reply::kYes) return reply == Reply::kNo;

    if (!database_.AddRecordUnchecked()) {
      Tell(true);
      // On a full disk every further line would bring up the same error box, and leave no way out.
      return !AnsweredNo("Confirm", "Line " + FormatThousands(reader_.line_number()) +
                                        " could not be imported.  Continue importing records?");
    }
    ++imported_;
    // Only lines that were added count. The old count is compared with 0, so just the first such
    // line is remembered.
    if (!exact && inexact_lines_++ == 0) first_inexact_line_ = reader_.line_number();
    return true;
  }

  /// False when something in the line could not be taken as it stood.
  bool FillRecord(std::string_view line) {
    // After an unclosed quote the values before it are still stored, and the columns behind it
    // count as empty.
    bool exact = SplitDelimitedLine(line, plan_.delimiters, values_);
    database_.ClearRecord();
    for (const TFieldRecord& field : database_.layout().fields()) {
      // With columns {2, 0}, the first field takes values_[1] and the second stays cleared. A
      // field beyond the end of the list is treated like a 0.
      const std::size_t column = field.field_number <= plan_.columns.size() ? plan_.columns[field.field_number - 1] : 0;
      if (column == 0) continue;
      // A line too short for the column gives an empty value. The &= does not short-circuit, so
      // later fields are stored even after an inexact one.
      exact &= PutImportedValue(database_.record(), field, column <= values_.size() ? values_[column - 1] : "");
    }
    return exact;
  }

  /// Hands the window the figures as they stand; false when the user wants no more.
  bool Tell(bool must_show) { return step_({reader_.position(), reader_.size(), imported_, must_show}); }

  Reply AskAboutDuplicate() {
    Tell(true);
    // When the user takes back a Cancel, the question is put again, because the line still needs
    // an answer.
    for (;;) {
      const Reply reply = AskYesNoCancel("Warning", kDuplicateRecordQuestion);
      if (reply != Reply::kCancel || ConfirmImportCancel()) return reply;
    }
  }

  void ReportInexactLines() const {
    const std::string first = FormatThousands(first_inexact_line_);
    const std::string lines = inexact_lines_ == 1
                                  ? "1 line (line " + first + ")"
                                  : FormatThousands(inexact_lines_) + " lines (the first is line " + first + ")";
    ShowMessageBox("Warning", lines +
                                  " held something that could not be imported as it stood: a quoted value that is "
                                  "not closed, a character that Quorvel cannot store, or a date, time or number "
                                  "that it cannot read.");
  }

  TDatabaseFile& database_;
  const ImportPlan& plan_;
  LineReader reader_;
  Step step_;
  std::vector<std::string_view> values_;
  std::int64_t imported_ = 0;
  std::int64_t inexact_lines_ = 0;
  std::int64_t first_inexact_line_ = 0;
};

}  // namespace

std::optional<std::vector<std::string>> ReadImportPreview(const std::string& file_name, const Delimiters& delimiters) {
  LineReader reader(file_name);
  std::vector<std::string_view> values;
  while (const std::optional<std::string_view> line = reader.NextLine()) {
    SplitDelimitedLine(*line, delimiters, values);
    // Copied into strings, since the views point into the reader's line and the reader ends with
    // this function. A line of blanks has no values, and the next one is tried.
    if (!values.empty()) return std::vector<std::string>(values.begin(), values.end());
  }
  if (reader.error() != host::Error::kNone) {
    ReportUnreadable(file_name, reader.error());
  } else {
    ShowMessageBox("Error", "The file " + file_name + " holds nothing to import.");
  }
  return std::nullopt;
}

std::int64_t ImportRecords(TDatabaseFile& database, const ImportPlan& plan,
                           const std::function<bool(const ImportProgress&)>& step) {
  return Importer(database, plan, step).Run();
}

bool ConfirmImportCancel() {
  return !AnsweredNo("Confirm", "Are you sure you want to cancel the current import operation?");
}

}  // namespace quorvel
