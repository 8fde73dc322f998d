#pragma once

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "workload.h"

namespace quorvel::bench {

/// The records in the table `people`, with the columns f1 to f9. Like ours, an index holds 30 characters at most.
class SqliteStore final : public Store {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  /// Durable means SQLite's defaults; otherwise it keeps no journal and does not wait for the disk.
  SqliteStore(const std::string& path, bool durable);

  void Add(const Fields& fields) override;
  std::size_t Find(std::string_view first_field) override;
  std::size_t Walk() override;
  void Reorganize() override;

  /// The walk of Walk, handing each record's texts to `use`.
  void ForEach(const std::function<void(std::span<const std::string_view>)>& use);

  /// Walks in the same order, and counts the rows that hold the term in any column and in any case.
  std::size_t CountMatches(std::string_view term);

 private:
  Statement Prepare(const std::string& sql);

  /// Runs a statement to its end, and returns the total length of the texts that it gave.
  std::size_t Run(const Statement& statement);

  void Check(bool succeeded) const;
  void Bind(const Statement& statement, int number, std::string_view text);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, sqlite3_close};
  Statement add_{nullptr, sqlite3_finalize};
  Statement find_{nullptr, sqlite3_finalize};
};

}  // namespace quorvel::bench
