#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace quorvel {

class TDatabaseFile;

/// Up to three terms, as stored text.
struct TermGroup {
  /// The terms joined by " & ", in upper case unless the case has to match.
  std::string Describe() const;

  std::array<std::string, 3> terms;
  bool match_case = false;
};

/// A record is a hit when it holds all the terms of one alternative and none of the ignore terms.
/// An alternative whose first term is empty never matches.
struct SearchCriteria {
  std::array<TermGroup, 3> alternatives;
  TermGroup ignore;
};

struct SearchProgress {
  std::int64_t examined = 0;
  std::int64_t total = 0;
  std::int64_t matches = 0;
};

/// Puts the hits in the place of the database's search results, and keeps its position. `step` is called after each
/// record and ends the search by returning false; the hits so far stay. False, after a message, when a read failed.
///
/// On a network the search holds the read lock, `step` included, and lets go of it as SharedReadLock tells, and while a
/// box waits for the user.
bool SearchRecords(TDatabaseFile& database, const SearchCriteria& criteria,
                   const std::function<bool(const SearchProgress&)>& step);

}  // namespace quorvel
