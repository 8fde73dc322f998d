/*
 * Reads and rewrites the data folder as maps from name to bytes, turns whole databases into
 * comparable rows, and damages bytes on purpose. A test takes a snapshot, lets an operation run,
 * then compares the folder with it or puts it back. PeopleTest adds a sample database and the
 * contents it should have.
 */
#include "database/database_test.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/text/code_page.h"

namespace quorvel::test {

namespace fs = std::filesystem;

Files FilesIn(const std::string& folder) {
  Files files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename()] = entry.is_directory() ? "" : ReadBytes(entry.path());
  }
  return files;
}

void ResetDataFolder(const Files& files) {
  for (const auto& entry : fs::directory_iterator(DataFolder)) fs::remove_all(entry);
  // A folder's entry would be written back as an empty file, so such names must be taken out of
  // the map first.
  for (const auto& [name, bytes] : files) WriteBytes(DataFolder + name, bytes);
}

Files TreeIn(const std::string& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder);
    if (entry.is_directory()) {
      files[name + "/"] = "";
    } else {
      files[name] = ReadBytes(entry.path());
    }
  }
  return files;
}

void ResetDataTree(const Files& tree) {
  for (const auto& entry : fs::directory_iterator(DataFolder)) fs::remove_all(entry);
  // The map is sorted, so "a/" comes before "a/b" and a folder exists before its files are
  // written.
  for (const auto& [name, bytes] : tree) {
    if (name.ends_with('/')) {
      fs::create_directories(DataFolder + name);
    } else {
      WriteBytes(DataFolder + name, bytes);
    }
  }
}

::testing::Matcher<Files> NoTraceOfWork() {
  using ::testing::HasSubstr;
  using ::testing::Not;
  return ::testing::Each(
      ::testing::Key(::testing::AllOf(Not(HasSubstr("TEMP")), Not(HasSubstr(".tmp")), Not(HasSubstr(".sav")),
                                      Not(HasSubstr(".lay")), Not(HasSubstr(".lsv")))));
}

Contents ContentsOf(TDatabaseFile& database) {
  const int sort_key = database.sort_key();
  // Sorting by field 1 makes contents comparable whatever order the caller had chosen; that key is
  // put back afterwards.
  database.SetSortKey(1);
  Contents contents = AllRows(database);
  database.SetSortKey(sort_key);
  Row names;
  for (const TFieldRecord& field : database.layout().fields()) names.push_back(text::ToUtf8(field.field_name));
  contents.insert(contents.begin(), names);
  return contents;
}

std::optional<Contents> OpenAndRead(const std::string& path) {
  const std::unique_ptr<TDatabaseFile> database = TDatabaseFile::Open(path);
  return database ? std::optional(ContentsOf(*database)) : std::nullopt;
}

void Patch(const std::string& path, std::size_t offset, std::string_view bytes) {
  WriteBytes(path, ReadBytes(path).replace(offset, bytes.size(), bytes));
}

// The bytes must not be empty, since the remainders divide by their size. A cut leaves 0 to size -
// 1 bytes, so it loses at least one.
void Mutate(std::string& bytes, std::mt19937& random) {
  constexpr std::string_view kTelling("\0\x01\x7F\x80\xFF-9=\n", 9);
  for (auto count = 1 + random() % 4; count > 0; --count) {
    const char value = random() % 2 == 0 ? kTelling[random() % kTelling.size()] : static_cast<char>(random());
    bytes[random() % bytes.size()] = value;
  }
  if (random() % 8 == 0) bytes.resize(random() % bytes.size());
}

// The temporary database closes once its contents are read, so each test starts with the file
// closed.
PeopleTest::PeopleTest(NetworkType network_type, bool save_mode)
    : station_(network_type, save_mode), sample_(ContentsOf(*MakeDatabase("people.dat", SampleRows()))) {}

std::unique_ptr<TDatabaseFile> PeopleTest::Open() {
  std::unique_ptr<TDatabaseFile> database = TDatabaseFile::Open(File(".dat"));
  if (!database) throw std::runtime_error("people.dat does not open");
  database->First();
  return database;
}

}  // namespace quorvel::test
