// Places on a scroll bar's scale. Those of keys are estimated from the root and the level below it, whose pages are
// taken to be three quarters full.

#include <algorithm>
#include <bit>

#include "engine/engine.h"
#include "engine/fileblock/call_frame.h"

namespace quorvel {

using namespace engine;

namespace {

using Number = std::uint64_t;

constexpr int kPrecision = 31;

/// A value's significant bits, and one for its sign.
int SignedWidth(Number value) { return value == 0 ? 0 : static_cast<int>(std::bit_width(value)) + 1; }

/// How many bits the product of two values has beyond the precision of the estimates.
int ExcessBits(Number a, Number b) { return std::max(SignedWidth(a) + SignedWidth(b) - kPrecision, 0); }

// Gives 3 for 5, 2 for 4 and 0 for 0. Applied to a quotient that was doubled beforehand, it rounds
// to the nearest whole number.
Number HalfRoundedUp(Number value) { return value - value / 2; }

// The quarter taken off is rounded down: 62 items per page give 62 - 15 = 47.
Number AssumedFill(const Index& index) {
  const auto items = static_cast<Number>(index.header().items_per_page);
  return items - items / 4;
}

Number CountOf(const IndexPage& page) { return static_cast<Number>(page.count()); }

bool CheckScale(std::uint16_t scale) { return scale > 0 || FailWith(ErrorNumber::kInvalidScale); }

bool CheckPosition(std::uint16_t position, std::uint16_t scale) {
  return (scale > 0 && position <= scale) || FailWith(ErrorNumber::kInvalidPosition);
}

// Turns the place of a key into a rank among the assumed keys, then into a position. With 62 items
// per page a band is 48; a root of 3 items makes a total of 4 * 48 = 192. A key at item 10 of 40
// in the child behind root item 1 has rank 48 + 12 = 60, which on a scale of 100 is 60 * 101 / 192
// = 31.
bool EstimatePosition(Index& index, const Target& target, std::uint16_t scale, std::uint16_t& position) {
  if (index.header().root == 0) return FailWith(ErrorNumber::kNoPositionInEmptyIndex);
  const std::optional<CachedPage> root = index.FetchPage(index.header().root);
  if (!root) return false;
  const IndexPage::Place in_root = root->Search(target);
  const Number band = AssumedFill(index) + 1;  // A root item and the child behind it.

  Number rank = band * static_cast<Number>(in_root.item);
  // A key found in the root, or a root without children, is placed by its root item alone. For a
  // leaf the band cancels out, as the total contains it too.
  if (!in_root.found && !root->is_leaf()) {
    const std::optional<CachedPage> child = index.FetchPage(root->child(in_root.item));
    if (!child) return false;
    const auto item = static_cast<Number>(child->Search(target).item);
    // The very first key gets rank 1 whatever the child's count, because a thinly filled child
    // would otherwise move it further up the scale.
    rank += item == 1 && in_root.item == 0 ? 1 : HalfRoundedUp(item * band * 2 / CountOf(*child));
  }
  const Number total = (CountOf(*root) + 1) * band;
  // The last item of the last child has a rank equal to the total, which would come out as scale +
  // 1 without the limit.
  position = static_cast<std::uint16_t>(std::min<Number>(rank * (scale + Number{1}) / total, scale));
  return true;
}

// The way back from EstimatePosition. With the same tree and a scale of 100, position 31 gives
// rank 31 * 192 / 101 + 1 = 59, hence root item 1 and place 11 in its band. In a child of 40 items
// that is item 9, close to the 10 it came from.
std::optional<Item> EstimateItem(Index& index, std::uint16_t position, std::uint16_t scale) {
  if (index.header().root == 0) return NothingBecause(ErrorNumber::kNoKeyInEmptyIndex);
  const std::optional<CachedPage> root = index.FetchPage(index.header().root);
  if (!root) return std::nullopt;
  // In a root that is a leaf each item is a band of its own, so in_band is 0 and the code never
  // goes on to look for a child.
  const Number fill = root->is_leaf() ? 0 : AssumedFill(index);
  const Number total = (CountOf(*root) + 1) * (fill + 1);
  // Adds half a step to aim at the middle of the keys that share a position, and stays below the
  // total so that in_root remains an item of the root.
  const Number rank = std::min(position * total / (scale + Number{1}) + HalfRoundedUp(total / scale), total - 1);
  const auto in_root = static_cast<int>(rank / (fill + 1));
  const Number in_band = rank % (fill + 1);
  // The start of a band is the root item itself. Rank 0 lies before the first key and yields an
  // empty item, which counts as success.
  if (in_band == 0) return in_root == 0 ? Item{} : root->item(in_root);

  const std::optional<CachedPage> child = index.FetchPage(root->child(in_root));
  if (!child) return std::nullopt;
  const Number item = in_band == 2 && in_root == 0 ? 2 : HalfRoundedUp(in_band * CountOf(*child) * 2 / fill);
  // The estimate may round to 0 in a thinly filled child, whose items start at 1.
  return child->item(std::clamp(static_cast<int>(item), 1, child->count()));
}

}  // namespace

bool RecToRelPos(TFileblock* fileblock, std::uint16_t& position, std::uint16_t scale, RecordRef ref) {
  return RunCall(fileblock, kReading, [&] {
    if (!CheckScale(scale)) return false;
    const RecordRef slots = fileblock->data.slot_count() + 1;
    const auto record = static_cast<Number>(std::clamp(ref, 0, slots));
    const Number steps = scale + Number{1};
    // Low bits are dropped from the record and the slot count alike, which keeps their ratio. For
    // 101 steps and record 5000000 the widths are 8 + 24, one over the precision, so both lose one
    // bit. The slot count is never below the record, so the divisor does not become 0.
    const int shift = ExcessBits(steps, record);
    const Number step = steps * (record >> shift) / (static_cast<Number>(slots) >> shift);
    // A scale of 65535 makes 65536 steps, one more than a position can hold.
    position = static_cast<std::uint16_t>(std::min<Number>(step, UINT16_MAX));
    return true;
  });
}

bool RelPosToRec(TFileblock* fileblock, std::uint16_t position, std::uint16_t scale, RecordRef& ref) {
  return RunCall(fileblock, kReading, [&] {
    if (!CheckPosition(position, scale)) return false;
    const Number slots = static_cast<Number>(fileblock->data.slot_count()) + 1;
    const Number steps = scale + Number{1};
    const Number band = slots / steps;
    // Multiplying first is more exact and is done while the product fits the precision; otherwise
    // the rounded band is multiplied. For 1000 slots, scale 100 and position 50 the start is 495,
    // and half the band of 9 leads to record 500.
    const Number start = ExcessBits(position, slots) == 0 ? position * slots / steps : position * band;
    ref = static_cast<RecordRef>(start + HalfRoundedUp(band));
    return true;
  });
}

bool KeyToRelPos(TFileblock* fileblock, int key_number, std::uint16_t& position, std::uint16_t scale,
                 const IndexKey& key, RecordRef ref) {
  return RunCall(fileblock, WithKey(kReading, key_number), [&] {
    Index& index = fileblock->indexes[key_number];
    return CheckScale(scale) && EstimatePosition(index, index.TargetOf(key, ref), scale, position);
  });
}

bool RelPosToKey(TFileblock* fileblock, int key_number, std::uint16_t position, std::uint16_t scale, IndexKey& key,
                 RecordRef& ref) {
  return RunCall(fileblock, WithKey(kReading, key_number), [&] {
    if (!CheckPosition(position, scale)) return false;
    const std::optional<Item> item = EstimateItem(fileblock->indexes[key_number], position, scale);
    if (!item) return false;
    key = item->key;
    ref = item->ref;
    return true;
  });
}

}  // namespace quorvel
