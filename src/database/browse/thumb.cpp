/*
 * Converts between rows and thumb positions on top of the engine's estimates. KeyPosition widens
 * the scale by a margin that depends on the row count, then shifts and clamps the estimate.
 * PositionAtThumb searches directly for the two ends and otherwise bisects, measuring each row it
 * meets with KeyPosition so that both directions agree.
 */
#include "database/browse/thumb.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace quorvel {
namespace {

/// The engine places a row in the middle of its share of the scale. On a scale that is wider by this much, shifted back
/// by half, the first and the last row reach the ends.
int Margin(int scale, std::int32_t count) {
  // The count must not be 0; KeyPosition calls this only for two rows or more.
  const int share = scale / count;
  if (share > 33) return 4 * scale;
  if (share > 25) return 2 * scale;
  if (share > 20) return scale;
  constexpr struct {
    int up_to_share;
    int about;
  } kMargins[] = {{0, 2}, {1, 4}, {2, 8}, {4, 10}, {10, 25}, {20, 50}};
  // The share is 20 at most by now, so an entry is found.
  const int about = std::ranges::find_if(kMargins, [&](const auto& row) { return share <= row.up_to_share; })->about;
  // Made even so that half of it is a whole number: scale 100 with 15 rows has a share of 6, and
  // 25 becomes 24.
  return std::max(2, scale / std::max(1, scale / about)) & ~1;
}

// `probe` is what the engine was asked for, `position` what KeyPosition says of the row it gave.
struct Candidate {
  RowPlace place;
  int probe = 0;
  int position = 0;
};

RowResult Bisect(TFileblockRowModel& source, int wanted, int scale, RowPlace& place) {
  Candidate lower{RowPlace::BeforeAll(), 0, 0};
  Candidate upper{RowPlace::AfterAll(), scale, scale};
  Candidate last{.probe = scale / 2};
  for (;;) {
    RowResult result =
        source.RelPosToRow(static_cast<std::uint16_t>(last.probe), static_cast<std::uint16_t>(scale), last.place);
    if (result == kRowOk) result = KeyPosition(source, last.position, scale, last.place);
    if (result != kRowOk) return result;
    place = last.place;
    if (last.position == wanted) return kRowOk;

    (wanted < last.position ? upper : lower) = last;
    if (lower.place == upper.place || lower.position == upper.position) return kRowOk;
    const int probe = (lower.probe + upper.probe) / 2;
    // No probe is left between the two. Halving gets here after at most seven probes on a scale of
    // 100.
    if (probe == lower.probe || probe == upper.probe) break;
    last.probe = probe;
  }
  const auto distance = [wanted](const Candidate& candidate) { return std::abs(candidate.position - wanted); };
  // On a tie the row read last wins, as it comes first in the array.
  place = std::ranges::min(std::array{last, lower, upper}, {}, distance).place;
  return kRowOk;
}

}  // namespace

RowResult KeyPosition(TFileblockRowModel& source, int& position, int scale, const RowPlace& place) {
  position = 0;
  std::int32_t count = 0;
  if (const RowResult counted = source.CountRows(count); counted != kRowOk || count <= 1) return counted;
  const int margin = Margin(scale, count);
  std::uint16_t widened = 0;
  // Even the greatest scale, 10,000, with the widest margin makes 50,000, which fits 16 bits.
  const RowResult result = source.RowToRelPos(widened, static_cast<std::uint16_t>(scale + margin), place);
  if (result == kRowOk) position = std::clamp(widened - margin / 2, 0, scale);
  return result;
}

RowResult PositionAtThumb(TFileblockRowModel& source, int position, int scale, RowPlace& place) {
  if (position <= 0) return source.SearchRow(place = RowPlace::BeforeAll(), ScanDirection::kForward);
  if (position >= scale) return source.SearchRow(place = RowPlace::AfterAll(), ScanDirection::kBackward);
  return Bisect(source, position, scale, place);
}

}  // namespace quorvel
