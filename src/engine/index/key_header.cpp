#include "engine/index/key_header.h"

#include "engine/result_state.h"

namespace quorvel::engine {
namespace {

constexpr std::size_t kPageSizeAt = 12;
constexpr std::size_t kRootAt = 16;
constexpr std::size_t kDuplicatesAt = 20;
constexpr std::size_t kKeyCountAt = 22;
constexpr std::size_t kItemsPerPageAt = 26;

// A smaller page might not hold this header, and its halves could run empty.
constexpr int kMinItemsPerPage = 4;

}  // namespace

std::optional<KeyHeader> KeyHeader::Load(ByteView bytes) {
  int items = LoadLittleEndian<std::uint16_t>(bytes, kItemsPerPageAt);
  if (items == 0) items = kMaxItemsPerPage;
  if (items > kMaxItemsPerPage) return NothingBecause(ErrorNumber::kTooManyItemsPerPage);

  const std::int64_t room = std::int64_t{LoadLittleEndian<std::int32_t>(bytes, kPageSizeAt)} - IndexPage::kHeadSize;
  if (items < kMinItemsPerPage || room % items != 0) return NothingBecause(ErrorNumber::kPageSizeIncompatible);
  const std::int64_t key_length = room / items - IndexPage::kItemOverhead;
  if (key_length < 1 || key_length > kMaxKeyLength) return NothingBecause(ErrorNumber::kKeyLengthIncompatible);

  return KeyHeader{.usage = SlotUsage::Load(bytes),
                   .root = LoadLittleEndian<std::int32_t>(bytes, kRootAt),
                   .key_count = LoadLittleEndian<std::int32_t>(bytes, kKeyCountAt),
                   .items_per_page = items,
                   .description = {static_cast<int>(key_length), bytes[kDuplicatesAt] != 0}};
}

HeaderImage KeyHeader::Image() const {
  HeaderImage image{};
  usage.Store(image);
  StoreLittleEndian<std::int32_t>(image, kPageSizeAt, static_cast<std::int32_t>(page_size()));
  StoreLittleEndian<std::int32_t>(image, kRootAt, root);
  image[kDuplicatesAt] = description.duplicates ? 1 : 0;
  StoreLittleEndian<std::int32_t>(image, kKeyCountAt, key_count);
  StoreLittleEndian<std::int16_t>(image, kItemsPerPageAt, static_cast<std::int16_t>(items_per_page));
  return image;
}

bool KeyHeader::IsPlausibleFor(const KeyHeader& other) const {
  if (items_per_page != other.items_per_page || page_size() != other.page_size() || !usage.IsPlausible()) return false;
  if (root == 0) return key_count == 0;
  return usage.Contains(root) && key_count > 0 && key_count <= std::int64_t{usage.slot_count} * items_per_page;
}

}  // namespace quorvel::engine
