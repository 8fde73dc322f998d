/*
 * Walks a range of records and writes each as a line of delimited text. The walk moves the
 * database from record to record, and the writer takes whichever is current, so the two must
 * advance in turn. Lines gather in memory and reach the file in batches, which is why a run has to
 * end with a final flush and close.
 */
#include "database/transfer/export_records.h"

#include <algorithm>
#include <array>

#include "database/database_file.h"
#include "database/field_values.h"
#include "database/file_set.h"
#include "platform/host/file.h"
#include "platform/text/code_page.h"
#include "shared/files.h"
#include "shared/messages.h"
#include "shared/progress.h"

namespace quorvel {
namespace {

constexpr std::size_t kBatchSize = 64 << 10;
constexpr int kCurrentRecordLine = 3;

// Without the cast, characters from 0x80 up would be negative where char is signed, and would
// count as control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < ' '; }

/// A memo has to fit on its record's line: a CR becomes a blank, and the other control characters are left out.
void AppendMemo(std::string& out, std::string_view memo) {
  // Copies the runs between control characters: "a", CR, LF, "b" comes out as "a b", the CR giving
  // the blank and the LF nothing.
  while (!memo.empty()) {
    const std::string_view run(memo.begin(), std::ranges::find_if(memo, IsControl));
    text::AppendAsUtf8(out, run);
    if (run.size() == memo.size()) break;
    if (memo[run.size()] == '\r') out += ' ';
    memo.remove_prefix(run.size() + 1);
  }
}

void AppendValue(std::string& out, ByteView record, const TFieldRecord& field) {
  if (field.type == FieldType::kMemo) {
    AppendMemo(out, GetText(record, field));
  } else if (field.type == FieldType::kString) {
    text::AppendAsUtf8(out, GetText(record, field));
  } else {
    text::AppendAsUtf8(out, FieldAsText(record, field));
  }
}

/// Gathers lines and writes them in batches.
class ExportWriter {
 public:
  // The request is kept by reference and has to outlive the writer.
  ExportWriter(host::File file, const ExportRequest& request) : file_(std::move(file)), request_(request) {}

  host::Status WriteExportRecord(const TDatabaseFile& database) {
    for (const TFieldRecord& field : database.layout().fields()) {
      // Numbers follow a switch of their own. With both switches off, a name and a number come out
      // as "Ann",5.
      const bool enclosed =
          field.type == FieldType::kNumber ? request_.delimit_numbers : !request_.eliminate_text_delimiter;
      if (field.field_number > 1) batch_ += request_.delimiters.field;
      if (enclosed) batch_ += request_.delimiters.text;
      AppendValue(batch_, database.record(), field);
      if (enclosed) batch_ += request_.delimiters.text;
    }
    batch_ += "\r\n";
    // Tested after a whole line, so a batch may exceed the limit by part of a line.
    return batch_.size() >= kBatchSize ? Flush() : host::Status();
  }

  // Has to be called: destruction does not write what is still in the batch. An error from the
  // flush is returned ahead of any from closing.
  host::Status Finish() {
    const host::Status flushed = Flush();
    return flushed ? file_.Close() : flushed;
  }

 private:
  host::Status Flush() {
    const host::Status status = file_.WriteAt(size_, AsBytes(batch_));
    size_ += batch_.size();
    batch_.clear();
    return status;
  }

  host::File file_;
  const ExportRequest& request_;
  std::string batch_;
  std::uint64_t size_ = 0;
};

std::unique_ptr<StatusDisplay> OpenExportStatus(const TDatabaseFile& database, RecordRange range, std::int64_t total) {
  constexpr std::array kRangeNames = {"Current Record", "Tagged Records", "All Records"};
  auto status =
      OpenStatusDisplay({"Exporting Records...", {"Database", "Export Range", "Current Record", "Total Records"}});
  status->SetText(1, database.file_name());
  // The names stand in the order of the RecordRange values, which index them.
  status->SetText(2, kRangeNames.at(static_cast<std::size_t>(range)));
  status->SetCount(kCurrentRecordLine, 0);
  status->SetCount(4, total);
  return status;
}

host::Status WriteFile(TDatabaseFile& database, const ExportRequest& request, RangeWalk& walk) {
  const std::unique_ptr<StatusDisplay> status = OpenExportStatus(database, request.range, walk.total());
  if (IsFile(request.file_name)) EraseFile(request.file_name);
  host::Result<host::File> file = host::File::Create(request.file_name);
  if (!file) return file.error();

  ExportWriter writer(std::move(*file), request);
  while (walk.Next()) {
    if (const host::Status written = writer.WriteExportRecord(database); !written) return written;
    status->SetCount(kCurrentRecordLine, walk.done());
    // A Cancel leaves only the loop, so the lines still in the batch are written below.
    if (!status->UpdateProgress(walk.done(), walk.total())) break;
  }
  return writer.Finish();
}

bool ReportFailure(const ExportRequest& request, std::string_view reason) {
  ShowMessageBox("Error", "The records could not be exported to " + request.file_name + ".  " + std::string(reason));
  return false;
}

}  // namespace

bool ExportRecords(TDatabaseFile& database, const ExportRequest& request) {
  RangeWalk walk(database, request.range);
  // Returns before the file is touched: true for an empty range, false when the walk itself
  // failed.
  if (walk.total() < 1) return !walk.failed();
  // Has to come before the writing, which erases any file of that name first.
  if (BelongsToDatabaseInUse(request.file_name)) return ReportFailure(request, "The file belongs to an open database.");

  const host::Status status = WriteFile(database, request, walk);
  database.First();
  if (!status) return ReportFailure(request, host::ErrorText(status.error()));
  // The walk ends in the same way after the last record and after a failed read; only this tells
  // them apart.
  return !walk.failed() || ReportFailure(request, "The file is incomplete, since a record could not be read.");
}

}  // namespace quorvel
