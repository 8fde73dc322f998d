/*
 * Holds the records in the SQLite table people, with an index on each column that ignores case.
 * Most work passes through Prepare, Bind and Run; Run steps a statement to its end, resets it for
 * reuse and returns the total bytes of its result columns. Inserts and lookups reuse two
 * statements prepared in the constructor, while the other queries prepare their own. SQLite errors
 * surface through Check.
 */
#include "sqlite_store.h"

#include "engine/key.h"

namespace quorvel::bench {
namespace {

std::string SelectInOrder(const std::string& columns, const std::string& condition) {
  // INDEXED BY makes preparation fail rather than let SQLite choose another index, so the rows are
  // read through by_f1.
  return "SELECT " + columns + " FROM people INDEXED BY by_f1 WHERE " + condition + " ORDER BY f1 COLLATE NOCASE";
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path, bool durable) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(path.c_str(), &database);
  // SQLite can return a handle even when opening fails. Owning it before the check lets Check read
  // its message and still has it released.
  database_.reset(database);
  Check(opened == SQLITE_OK);
  if (!durable) {
    Run(Prepare("PRAGMA journal_mode = OFF"));
    Run(Prepare("PRAGMA synchronous = OFF"));
  }
  Run(Prepare("CREATE TABLE people (f1, f2, f3, f4, f5, f6, f7, f8, f9)"));
  for (std::size_t i = 0; i < kFieldLengths.size(); ++i) {
    const std::string column = "f" + std::to_string(i + 1);
    const std::string key = kFieldLengths[i] > kMaxKeyLength ? "substr(" + column + ", 1, 30)" : column;
    Run(Prepare("CREATE INDEX by_" + column + " ON people (" + key + " COLLATE NOCASE)"));
  }
  // Preparing needs the table to exist, so these two come after its creation.
  add_ = Prepare("INSERT INTO people VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  find_ = Prepare("SELECT * FROM people WHERE f1 = ? COLLATE NOCASE LIMIT 1");
}

void SqliteStore::Add(const Fields& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) Bind(add_, static_cast<int>(i + 1), fields[i]);
  Run(add_);
}

std::size_t SqliteStore::Find(std::string_view first_field) {
  Bind(find_, 1, first_field);
  return Run(find_);
}

std::size_t SqliteStore::Walk() { return Run(Prepare(SelectInOrder("*", "TRUE"))); }

void SqliteStore::ForEach(const std::function<void(std::span<const std::string_view>)>& use) {
  const Statement select = Prepare(SelectInOrder("*", "TRUE"));
  std::array<std::string_view, kFieldLengths.size()> texts;
  // The views point into SQLite's memory and hold only until the next step, so use must copy what
  // it keeps.
  while (sqlite3_step(select.get()) == SQLITE_ROW) {
    for (int column = 0; column < std::ssize(texts); ++column) {
      const auto* const text = static_cast<const char*>(sqlite3_column_blob(select.get(), column));
      texts[column] = {text, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), column))};
    }
    use(texts);
  }
  Check(sqlite3_reset(select.get()) == SQLITE_OK);
}

std::size_t SqliteStore::CountMatches(std::string_view term) {
  std::string condition = "f1 LIKE ?1";
  for (std::size_t i = 2; i <= kFieldLengths.size(); ++i) condition += " OR f" + std::to_string(i) + " LIKE ?1";
  const Statement select = Prepare(SelectInOrder("'x'", condition));  // One character a match.
  // Bind passes SQLITE_STATIC, so SQLite keeps only the pointer; the pattern needs a name to
  // outlive Run.
  const std::string pattern = "%" + std::string(term) + "%";
  Bind(select, 1, pattern);
  return Run(select);
}

void SqliteStore::Reorganize() {
  Run(Prepare("VACUUM"));
  Run(Prepare("REINDEX"));
}

SqliteStore::Statement SqliteStore::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK);
  return {statement, sqlite3_finalize};
}

std::size_t SqliteStore::Run(const Statement& statement) {
  std::size_t length = 0;
  while (sqlite3_step(statement.get()) == SQLITE_ROW) {
    for (int column = 0, count = sqlite3_column_count(statement.get()); column < count; ++column) {
      length += static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column));
    }
  }
  // Stepping stops on an error as it does after the last row; reset returns the error of that
  // step, which tells them apart.
  Check(sqlite3_reset(statement.get()) == SQLITE_OK);
  return length;
}

void SqliteStore::Check(bool succeeded) const {
  if (!succeeded) Require(false, sqlite3_errmsg(database_.get()));
}

void SqliteStore::Bind(const Statement& statement, int number, std::string_view text) {
  Check(sqlite3_bind_text(statement.get(), number, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) ==
        SQLITE_OK);
}

}  // namespace quorvel::bench
