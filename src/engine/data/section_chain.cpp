#include "engine/data/section_chain.h"

#include <algorithm>

#include "engine/result_state.h"

namespace quorvel::engine {
namespace {

constexpr std::uint8_t kContinuationMark = 1;

std::size_t CountOffset(ByteView section) { return section.size() - 6; }
std::size_t NextOffset(ByteView section) { return section.size() - 4; }

/// The part of a section that can hold bytes of the record.
ByteSpan Room(ByteSpan section, bool is_first) { return section.first(CountOffset(section)).subspan(is_first ? 0 : 1); }

}  // namespace

bool WalkSectionChain(RecordRef first, ByteSpan section, const SectionReader& read, const SectionVisitor& visit) {
  const std::size_t max_sections = kMaxVarRecordLength / Room(section, false).size() + 1;
  std::size_t length = 0;
  RecordRef ref = first;
  for (std::size_t sections = 0; sections < max_sections && ref > 0; ++sections) {
    if (!read(ref, section)) return false;
    const bool is_first = sections == 0;
    const ByteView room = Room(section, is_first);
    const std::size_t count = LoadLittleEndian<std::uint16_t>(section, CountOffset(section));
    length += count;
    if (count > room.size() || length > kMaxVarRecordLength) break;
    if (!is_first && section[0] != kContinuationMark) break;

    if (!visit(ref, room.first(count)) || (is_first && !IsRecordInUse(section))) return true;
    ref = LoadLittleEndian<std::int32_t>(section, NextOffset(section));
    if (ref == 0 && length > 0) return true;
  }
  return FailWith(ErrorNumber::kBrokenChain);
}

ByteView FillSection(ByteSpan section, bool is_first, ByteView rest, RecordRef following) {
  std::ranges::fill(section, 0);
  if (!is_first) section[0] = kContinuationMark;
  const ByteSpan room = Room(section, is_first);
  const std::size_t count = std::min(room.size(), rest.size());
  std::ranges::copy(rest.first(count), room.begin());
  StoreLittleEndian<std::uint16_t>(section, CountOffset(section), static_cast<std::uint16_t>(count));
  StoreLittleEndian<std::int32_t>(section, NextOffset(section), count == rest.size() ? 0 : following);
  return rest.subspan(count);
}

}  // namespace quorvel::engine
