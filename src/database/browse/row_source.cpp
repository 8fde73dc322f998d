/*
 * Finds rows through engine searches and steps, and passes over those that the filter rejects.
 * FindRow, StepRow and FindRowBeyond each get a first candidate and hand it to SkipRejected, which
 * steps on until a row is accepted or the walk ends. Results come from the engine's error state,
 * not from the flags its calls return. WhileReading puts the read lock around such work.
 */
#include "database/browse/row_source.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace quorvel {
namespace {

using enum ScanDirection;
using namespace std::chrono_literals;

// At most 32 pauses lie between 33 tries, which makes 960 ms of waiting.
constexpr int kStepTries = 33;
constexpr auto kRetryPause = 30ms;

// The flag from `step` only ends the loop; the result is the error state that the last try left. A
// step that forgives an error must therefore clear it as well.
template <typename Step>
RowResult Retry(int tries, const Step& step) {
  while (!step() && EngineErrorClass() == ErrorClass::kConflict && --tries > 0) EngineDelay(kRetryPause);
  return EngineErrorClass();
}

/// A record that is locked is still there to be listed.
bool PassLockedRecord(bool found) {
  if (EngineError() == ErrorNumber::kLockPreventsScan) ClearEngineError();
  return found || EngineOK();
}

std::string_view CutTo(const IndexKey& key, const IndexKey& limit) { return key.view().substr(0, limit.size()); }

}  // namespace

RowPlace RowPlace::AfterAll() { return KeyLimits().Highest(); }

// With the limits "B" and "D", the key "Dover" is inside, because only its "D" is compared with
// the upper limit.
bool KeyLimits::Contain(const IndexKey& key) const {
  return CutTo(key, low) >= low.view() && CutTo(key, high) <= high.view();
}

RowPlace KeyLimits::Clamp(const RowPlace& place) const {
  if (Contain(place.key)) return place;
  return CutTo(place.key, low) < low.view() ? Lowest() : Highest();
}

// The padding puts this place behind longer keys that begin with the limit, such as "Dover" for
// "D", and the greatest reference puts it last among equal keys.
RowPlace KeyLimits::Highest() const {
  return {std::string(high.view()).append(kMaxKeyLength, '\xFF'), std::numeric_limits<RecordRef>::max()};
}

TFileblockRowModel::TFileblockRowModel(TFileblock* fileblock, int key_number)
    : key_nr(key_number),
      fileblock_(fileblock),
      shared_(IsNetFileblockQuiet(fileblock)),
      record_(static_cast<std::size_t>(RecLength(fileblock))),
      lock_(fileblock) {}

RowResult TFileblockRowModel::WhileReading(const std::function<RowResult()>& work) {
  if (const RowResult locked = lock_.Take(); locked != kRowOk) return locked;
  // The inner function ends the life of `boxes` before the lock is released.
  const RowResult result = [&] {
    const LockFreeBoxes boxes(lock_);
    return work();
  }();
  // Releasing the lock may change the engine's result, so that of the work is kept and put back. A
  // failed release is reported only when the work itself did not fail; kNoRow does not count as a
  // failure here.
  const EngineResult of_the_work = engine_result;
  if (const RowResult released = lock_.Release(); released != kRowOk && !IsFailure(result)) return released;
  engine_result = of_the_work;
  return result;
}

RowResult TFileblockRowModel::FindRow(RowPlace& place, ScanDirection direction) {
  return SkipRejected(SearchRow(place, direction), place, direction);
}

RowResult TFileblockRowModel::StepRow(RowPlace& place, ScanDirection direction) {
  return SkipRejected(StepOnce(place, direction), place, direction);
}

RowResult TFileblockRowModel::FindRowBeyond(RowPlace& place, ScanDirection direction) {
  // The engine steps from the index's own position, which anybody may have moved since.
  const RowPlace start = place;
  // The search sets the index position anew. If it lands on the starting row, one step leads
  // beyond it; if that row has gone, the search has already reached its neighbour.
  const RowResult found = SearchRow(place, direction);
  return found == kRowOk && place == start ? StepRow(place, direction) : SkipRejected(found, place, direction);
}

RowResult TFileblockRowModel::SearchRow(RowPlace& place, ScanDirection direction) {
  if (key_nr != 0)
    return Retry(kStepTries, [&] { return FindKeyAndRef(fileblock_, key_nr, place.ref, place.key, direction); });
  place.key = {};
  // Brings the outermost places into the file: reference 0 becomes 1 and, with a file length of
  // 50, the greatest reference becomes 49.
  if (direction == kForward) place.ref = std::max(place.ref, 1);
  if (direction == kBackward) place.ref = std::min(place.ref, FileLenInRecs(fileblock_) - 1);
  return Retry(kStepTries, [&] { return PassLockedRecord(ScanUsedRec(fileblock_, place.ref, direction)); });
}

RowResult TFileblockRowModel::StepOnce(RowPlace& place, ScanDirection direction) {
  const bool forward = direction == kForward;
  return Retry(kStepTries, [&] {
    if (key_nr == 0) return PassLockedRecord((forward ? NextUsedRec : PrevUsedRec)(fileblock_, place.ref));
    return (forward ? NextKey : PrevKey)(fileblock_, key_nr, place.ref, place.key);
  });
}

RowResult TFileblockRowModel::SkipRejected(RowResult found, RowPlace& place, ScanDirection direction) {
  for (; found == kRowOk; found = StepOnce(place, direction)) {
    // Ends the walk instead of skipping the key, as keys further on in this direction are outside
    // too. That holds for a start within the limits, which TRowPager ensures by clamping.
    if (key_nr != 0 && !limits.Contain(place.key)) return kNoRow;
    const FilterVerdict verdict = filter ? filter(place.ref) : FilterVerdict::kAccept;
    // Rejected rows count too, so a long run of them does not keep the lock from being renewed.
    if (const RowResult renewed = lock_.CountRow(); renewed != kRowOk) return renewed;
    if (verdict == FilterVerdict::kAccept) return kRowOk;
    if (verdict == FilterVerdict::kGiveUp) return kNoRow;
  }
  return found;
}

RowResult TFileblockRowModel::ReadRowRecord(RecordRef ref) {
  const RowResult result = Retry(kStepTries, [&] { return GetRec(fileblock_, ref, record_); });
  // A record can be read and yet be deleted; its own content tells. Each read overwrites the
  // buffer behind record().
  return result == kRowOk && !IsRecordInUse(record_) ? kNoRow : result;
}

// This and the two conversions below try once only, so a lock conflict goes straight to the
// caller.
RowResult TFileblockRowModel::CountRows(std::int32_t& count) {
  count = key_nr != 0 ? UsedKeys(fileblock_, key_nr) : UsedRecs(fileblock_);
  return EngineErrorClass();
}

RowResult TFileblockRowModel::RelPosToRow(std::uint16_t position, std::uint16_t scale, RowPlace& place) {
  key_nr != 0 ? RelPosToKey(fileblock_, key_nr, position, scale, place.key, place.ref)
              : RelPosToRec(fileblock_, position, scale, place.ref);
  return EngineErrorClass();
}

RowResult TFileblockRowModel::RowToRelPos(std::uint16_t& position, std::uint16_t scale, const RowPlace& place) {
  key_nr != 0 ? KeyToRelPos(fileblock_, key_nr, position, scale, place.key, place.ref)
              : RecToRelPos(fileblock_, position, scale, place.ref);
  return EngineErrorClass();
}

}  // namespace quorvel
