// Importing any file, with any delimiters and columns, into a database with a field of each type.

#include "database/support/sample_database.h"
#include "database/transfer/import_records.h"
#include "fuzz/support/database_session.h"
#include "fuzz/support/target.h"
#include "fuzz/support/user.h"
#include "platform/text/code_page.h"

namespace quorvel::fuzz {
namespace {

constexpr const char* kName = "rows.txt";

/// More lines teach nothing new, and slow every run down.
constexpr std::int64_t kMaxLines = 12;

// The two lists of delimiters overlap, so text and field may be parted by the same character, and
// some delimiters take several bytes in UTF-8.
ImportPlan ChoosePlan(FuzzedDataProvider& choose, std::size_t field_count) {
  ImportPlan plan{.file_name = DataFolder + kName};
  plan.delimiters.text = choose.PickValueInArray({"\"", "'", ",", " ", "«", "€"});
  plan.delimiters.field = choose.PickValueInArray({",", "\t", ";", " ", "\"", "«", "│"});
  const std::size_t shift = choose.ConsumeIntegralInRange<std::size_t>(0, field_count);
  // Rotates the numbers 0 to field_count and leaves one out, so none comes twice. Three fields
  // with shift 1 give 2, 3, 0; with shift 0 they give 1, 2, 3.
  for (std::size_t field = 1; field <= field_count; ++field)
    plan.columns.push_back((field + shift) % (field_count + 1));
  return plan;
}

}  // namespace

std::vector<Input> Seeds() {
  // The texts differ in line ends and encoding: CR LF; a byte order mark with LF; and CR with a
  // byte that is not valid UTF-8, ending inside an open quote.
  const char* const texts[] = {
      "\"Müller\",\"15-Jan-96\",\"one, \"two\"\",1234.50,\"Yes\",\"09:30 am\"\r\nAdams,1/5/96,,-7.25,No,23:15:59\r\n",
      "\xEF\xBB\xBF“Zhang” 张, 01-15-1996,—,$1e10,TRUE,12:00 pm\n\n,  -   -  ,,.5,ON,  :  \n",
      "Gro\xE1,31-December-75,x,1E-39,off,0:00\rsame\rsame\r\"not closed\x1A",
  };
  std::vector<Input> seeds;
  for (const char* text : texts) seeds.push_back({"", {{kName, text}}});
  return seeds;
}

void Run(const Input& input) {
  FuzzedDataProvider choose = input.Chooser();
  const test::Station station;
  const User user(choose);
  input.WriteTo(station.folder());
  std::unique_ptr<TDatabaseFile> database = test::MakeDatabase("cards.dat");
  const ImportPlan plan = ChoosePlan(choose, database->layout().fields().size());

  // The preview must be valid UTF-8 even when the file is not. A file that gives no preview still
  // goes on to the import.
  if (const std::optional<std::vector<std::string>> preview = ReadImportPreview(plan.file_name, plan.delimiters)) {
    for (const std::string& value : *preview) EXPECT_TRUE(text::IsValidUtf8(value));
  }
  std::int64_t lines = 0;
  const std::int64_t imported = ImportRecords(*database, plan, [&](const ImportProgress& progress) {
    EXPECT_LE(progress.position, progress.size);
    // True for the first 12 calls and false on the 13th, which asks the import to stop.
    return ++lines <= kMaxLines;
  });
  // Counts on a database that starts without rows. The number must be right after a stopped import
  // too.
  EXPECT_EQ(std::ssize(test::AllRows(*database)), imported);
  CloseAndExpectSound(std::move(database));
}

}  // namespace quorvel::fuzz
