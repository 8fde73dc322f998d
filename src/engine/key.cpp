#include "engine/key.h"

namespace quorvel {
namespace {

/// The low `length` bytes of `bits`, the most significant first.
IndexKey BigEndianKey(std::uint64_t bits, std::size_t length) {
  std::array<char, sizeof bits> bytes{};
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(bits >> (8 * (length - 1 - i)));
  return std::string_view(bytes.data(), length);
}

}  // namespace

IndexKey ByteToKey(std::uint8_t value) { return BigEndianKey(value, 1); }

IndexKey IntToKey(std::int16_t value) { return BigEndianKey(static_cast<std::uint16_t>(value) ^ 0x8000U, 2); }

IndexKey LongToKey(std::int32_t value) { return BigEndianKey(static_cast<std::uint32_t>(value) ^ 0x80000000U, 4); }

IndexKey RealToKey(std::array<std::uint8_t, 6> real) {
  constexpr std::uint64_t kPositive = std::uint64_t{1} << 47;
  constexpr std::uint8_t kSignBit = 0x80;

  // The exponent, then the 39 bits of the mantissa.
  std::uint64_t magnitude = (std::uint64_t{real[0]} << 7) | (real[5] % kSignBit);
  for (std::size_t i = 4; i >= 1; --i) magnitude = (magnitude << 8) | real[i];

  const bool negative = real[5] >= kSignBit;
  return BigEndianKey(negative ? kPositive - 1 - magnitude : kPositive + magnitude, real.size());
}

}  // namespace quorvel
