#include "database/record_list.h"

#include <string>

namespace quorvel {

bool DecimalTextOrder::operator()(RecordRef a, RecordRef b) const { return std::to_string(a) < std::to_string(b); }

void UpdateRecordList(RecordList& list, RecordRef reference, bool add) {
  if (add) {
    list.insert(reference);
  } else {
    list.erase(reference);
  }
}

}  // namespace quorvel
