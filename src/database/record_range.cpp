#include "database/record_range.h"

#include "database/database_file.h"

namespace quorvel {

RangeWalk::RangeWalk(TDatabaseFile& database, RecordRange range) : database_(database), range_(range) {
  if (range == RecordRange::kTagged) {
    tagged_.assign(database.tag_list().begin(), database.tag_list().end());
    total_ = std::ssize(tagged_);
  } else if (range == RecordRange::kAll) {
    total_ = database.RecordCount();
    ended_ = failed_ = !EngineOK();
  }
}

bool RangeWalk::Next() {
  if (ended_) return false;
  if (range_ == RecordRange::kCurrent) {
    ended_ = true;
    done_ = 1;
    return true;
  }
  ended_ = !(range_ == RecordRange::kTagged ? NextTagged() : NextOfAll());
  return !ended_;
}

bool RangeWalk::NextTagged() {
  while (done_ < total_ && !failed_) {
    if (database_.ReadByRef(tagged_[static_cast<std::size_t>(done_++)])) return true;
    failed_ = !EngineOK();
  }
  return false;
}

bool RangeWalk::NextOfAll() {
  bool wrapped = false;
  const bool moved = done_ == 0 ? database_.First() : database_.Next(false, wrapped);
  failed_ = !moved && EngineErrorClass() != ErrorClass::kNotFound;
  if (!moved || wrapped) return false;
  ++done_;
  return true;
}

}  // namespace quorvel
