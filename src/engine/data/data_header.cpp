#include "engine/data/data_header.h"

namespace quorvel::engine {
namespace {

constexpr std::size_t kRecordLengthAt = 12;
constexpr std::size_t kKeyCountAt = 16;

}  // namespace

DataHeader DataHeader::Load(ByteView bytes) {
  return {.usage = SlotUsage::Load(bytes),
          .record_length = LoadLittleEndian<std::int32_t>(bytes, kRecordLengthAt),
          .key_count = bytes[kKeyCountAt],  // The upper three bytes mean nothing.
          .changed = bytes[kChangedFlagAt] != 0};
}

std::optional<DataHeader> DataHeader::Read(EngineFile& file) {
  std::array<std::uint8_t, kSize> bytes;
  if (!file.ReadAt(0, bytes)) return std::nullopt;
  return Load(bytes);
}

HeaderImage DataHeader::Image() const {
  HeaderImage image{};
  usage.Store(image);
  StoreLittleEndian<std::int32_t>(image, kRecordLengthAt, record_length);
  StoreLittleEndian<std::int32_t>(image, kKeyCountAt, key_count);
  image[kChangedFlagAt] = changed ? 1 : 0;
  return image;
}

}  // namespace quorvel::engine
