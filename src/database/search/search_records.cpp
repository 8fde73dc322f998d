#include "database/search/search_records.h"

#include <algorithm>
#include <vector>

#include "database/database_file.h"
#include "database/record_range.h"
#include "database/search_term.h"
#include "database/shared_read_lock.h"
#include "database/storage.h"

namespace quorvel {
namespace {

using Terms = std::vector<SearchTerm>;

Terms FilledTerms(const TermGroup& group) {
  Terms terms;
  for (const std::string& term : group.terms) {
    if (!term.empty()) terms.emplace_back(term, group.match_case);
  }
  return terms;
}

class Matcher {
 public:
  explicit Matcher(const SearchCriteria& criteria) : ignore_(FilledTerms(criteria.ignore)) {
    for (const TermGroup& group : criteria.alternatives) {
      if (!group.terms.front().empty()) alternatives_.push_back(FilledTerms(group));
    }
  }

  bool Matches(const TDatabaseFile& database) const {
    const auto occurs = [&](const SearchTerm& term) { return database.RecordContains(term); };
    const auto all_occur = [&](const Terms& terms) { return std::ranges::all_of(terms, occurs); };
    return std::ranges::any_of(alternatives_, all_occur) && std::ranges::none_of(ignore_, occurs);
  }

 private:
  std::vector<Terms> alternatives_;
  Terms ignore_;
};

/// Every record in the sort order, under one read lock on a network. False, after a message, when a read failed.
bool Walk(TDatabaseFile& database, const std::function<bool(const RangeWalk&)>& visit) {
  SharedReadLock lock(database.fileblock());
  const LockFreeBoxes boxes(lock);
  if (lock.Take() != ErrorClass::kNone) {
    ShowEngineError();
    return false;
  }
  RangeWalk walk(database, RecordRange::kAll);
  bool renewed = true;
  while (renewed && walk.Next() && visit(walk)) renewed = lock.CountRow() == ErrorClass::kNone;
  if (!renewed) ShowEngineError();
  const bool released = lock.Release() == ErrorClass::kNone;
  if (!released) ShowEngineError();
  return renewed && released && !walk.failed();
}

}  // namespace

std::string TermGroup::Describe() const {
  std::string line = SearchTerm(terms.front(), match_case).text();
  for (std::size_t i = 1; i < terms.size(); ++i) {
    if (!terms[i].empty()) line += " & " + SearchTerm(terms[i], match_case).text();
  }
  return line;
}

bool SearchRecords(TDatabaseFile& database, const SearchCriteria& criteria,
                   const std::function<bool(const SearchProgress&)>& step) {
  const Matcher matcher(criteria);
  const TRecordPosition position = database.SavePosition();
  RecordList& hits = database.search_results();
  hits.clear();

  const bool read_all = Walk(database, [&](const RangeWalk& walk) {
    if (matcher.Matches(database)) UpdateRecordList(hits, database.current_reference(), true);
    return step({walk.done(), walk.total(), std::ssize(hits)});
  });
  if (ProgramSettings.fast_search) database.Unlock();
  database.RestorePosition(position);
  return read_all;
}

}  // namespace quorvel
