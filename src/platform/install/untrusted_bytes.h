#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/host/bytes.h"

// Reading at offsets that a foreign file supplies. What lies beyond the end is empty, or zero.

namespace quorvel::install {

constexpr ByteView Slice(ByteView bytes, std::uint64_t offset, std::uint64_t size = UINT64_MAX) {
  if (offset >= bytes.size()) return {};
  return bytes.subspan(offset, std::min<std::uint64_t>(size, bytes.size() - offset));
}

template <std::unsigned_integral T>
constexpr std::uint64_t LoadOrZero(ByteView bytes, std::uint64_t offset) {
  return Slice(bytes, offset).size() < sizeof(T) ? 0 : LoadLittleEndian<T>(bytes, offset);
}

constexpr std::uint64_t WordAt(ByteView bytes, std::uint64_t offset) {
  return LoadOrZero<std::uint16_t>(bytes, offset);
}

constexpr std::uint64_t LongAt(ByteView bytes, std::uint64_t offset) {
  return LoadOrZero<std::uint32_t>(bytes, offset);
}

}  // namespace quorvel::install
