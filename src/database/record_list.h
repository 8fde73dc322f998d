#pragma once

#include <set>

#include "engine/types.h"

namespace quorvel {

/// The order of references written as decimal text: 10 and 100 come before 9.
struct DecimalTextOrder {
  bool operator()(RecordRef a, RecordRef b) const;
};

/// The tagged records, or those that a search found.
using RecordList = std::set<RecordRef, DecimalTextOrder>;

void UpdateRecordList(RecordList& list, RecordRef reference, bool add);

inline bool IsRecordInList(const RecordList& list, RecordRef reference) { return list.contains(reference); }

}  // namespace quorvel
