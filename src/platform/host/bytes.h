#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace quorvel {

using ByteView = std::span<const std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

/// The little-endian integer at `offset`, which the caller has made sure lies within `bytes`.
template <std::integral T>
constexpr T LoadLittleEndian(ByteView bytes, std::size_t offset = 0) {
  assert(offset + sizeof(T) <= bytes.size());
  std::uint64_t value = 0;
#pragma GCC unroll 8
  for (std::size_t i = 0; i < sizeof(T); ++i) value |= std::uint64_t{bytes[offset + i]} << (8 * i);
  return static_cast<T>(value);
}

/// The width is always named by the caller, so that a format never depends on the type of an expression.
template <std::integral T>
constexpr void StoreLittleEndian(ByteSpan bytes, std::size_t offset, std::type_identity_t<T> value) {
  assert(offset + sizeof(T) <= bytes.size());
  const auto bits = static_cast<std::make_unsigned_t<T>>(value);
#pragma GCC unroll 8
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

}  // namespace quorvel
