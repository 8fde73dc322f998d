#include "platform/install/library_file.h"

#include "platform/install/untrusted_bytes.h"

namespace quorvel::install {
namespace {

constexpr std::uint64_t kHeaderOffsetAt = 0x3C;
constexpr std::uint64_t kVersionType = 16;

// The resource table is a shift count, then for each type {type, count, 4 unused bytes} and that many
// {offset, size, 8 other bytes}, up to a type of 0. Offsets and sizes are in units of 2^shift bytes.
namespace ne {

constexpr std::uint64_t kResourceTableAt = 0x24;
constexpr std::uint64_t kNextTableAt = 0x26;
constexpr std::uint64_t kNumberedType = 0x8000;
constexpr std::uint64_t kTypeSize = 8;
constexpr std::uint64_t kResourceSize = 12;
constexpr std::uint64_t kMaxShift = 16;

ByteView Find(ByteView file, ByteView header) {
  // A library without resources has a table of no length.
  if (WordAt(header, kResourceTableAt) == WordAt(header, kNextTableAt)) return {};
  const ByteView table = Slice(header, WordAt(header, kResourceTableAt));
  const std::uint64_t shift = WordAt(table, 0);
  if (shift > kMaxShift) return {};
  for (ByteView type = Slice(table, 2); WordAt(type, 0) != 0;) {
    const ByteView resources = Slice(type, kTypeSize, WordAt(type, 2) * kResourceSize);
    if (WordAt(type, 0) == (kNumberedType | kVersionType)) {
      return Slice(file, WordAt(resources, 0) << shift, WordAt(resources, 2) << shift);
    }
    type = Slice(type, kTypeSize + resources.size());
  }
  return {};
}

}  // namespace ne

// The resources are a tree of three levels: type, name, language. A directory is a header and {id, offset} entries,
// and a leaf is {address, size}. Addresses are those of the loaded library, which its sections map onto the file.
namespace pe {

constexpr std::uint64_t kSectionCountAt = 6;
constexpr std::uint64_t kOptionalHeaderSizeAt = 20;
constexpr std::uint64_t kOptionalHeaderAt = 24;
constexpr std::uint64_t k64BitMagic = 0x20B;
constexpr std::uint64_t kResourceAddressAt32 = 112;
constexpr std::uint64_t kResourceAddressAt64 = 128;

constexpr std::uint64_t kSectionSize = 40;
constexpr std::uint64_t kSectionAddressAt = 12;
constexpr std::uint64_t kSectionLengthAt = 16;
constexpr std::uint64_t kSectionOffsetAt = 20;

constexpr std::uint64_t kNamedCountAt = 12;
constexpr std::uint64_t kNumberedCountAt = 14;
constexpr std::uint64_t kEntriesAt = 16;
constexpr std::uint64_t kEntrySize = 8;
constexpr std::uint64_t kDirectoryFlag = 0x8000'0000;

ByteView AtAddress(ByteView file, ByteView header, std::uint64_t address) {
  ByteView sections = Slice(header, kOptionalHeaderAt + WordAt(header, kOptionalHeaderSizeAt),
                            WordAt(header, kSectionCountAt) * kSectionSize);
  for (; !sections.empty(); sections = Slice(sections, kSectionSize)) {
    const std::uint64_t start = LongAt(sections, kSectionAddressAt);
    const ByteView data = Slice(file, LongAt(sections, kSectionOffsetAt), LongAt(sections, kSectionLengthAt));
    if (address >= start && address - start < data.size()) return Slice(data, address - start);
  }
  return {};
}

ByteView EntriesOf(ByteView directory) {
  const std::uint64_t count = WordAt(directory, kNamedCountAt) + WordAt(directory, kNumberedCountAt);
  return Slice(directory, kEntriesAt, count * kEntrySize);
}

/// What the first of `entries` leads to.
ByteView Follow(ByteView tree, ByteView entries) {
  return entries.empty() ? ByteView() : Slice(tree, LongAt(entries, 4) & ~kDirectoryFlag);
}

ByteView Find(ByteView file, ByteView header) {
  const ByteView optional = Slice(header, kOptionalHeaderAt, WordAt(header, kOptionalHeaderSizeAt));
  const std::uint64_t address_at = WordAt(optional, 0) == k64BitMagic ? kResourceAddressAt64 : kResourceAddressAt32;
  const ByteView tree = AtAddress(file, header, LongAt(optional, address_at));

  ByteView types = EntriesOf(tree);
  while (!types.empty() && LongAt(types, 0) != kVersionType) types = Slice(types, kEntrySize);
  const ByteView names = EntriesOf(Follow(tree, types));
  const ByteView languages = EntriesOf(Follow(tree, names));
  const ByteView leaf = Follow(tree, languages);
  return Slice(AtAddress(file, header, LongAt(leaf, 0)), 0, LongAt(leaf, 4));
}

}  // namespace pe
}  // namespace

VersionResource FindVersionResource(ByteView file) {
  if (!AsText(file).starts_with("MZ")) return {};
  const ByteView header = Slice(file, LongAt(file, kHeaderOffsetAt));
  if (AsText(header).starts_with("NE")) return {ne::Find(file, header), false};
  if (AsText(header).starts_with("PE")) return {pe::Find(file, header), true};
  return {};
}

}  // namespace quorvel::install
