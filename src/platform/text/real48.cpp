/*
 * Converts between double and the six stored bytes. Both ways work on a 40-bit whole mantissa
 * whose top bit is 1, and in storage the sign takes that bit's place.
 */
#include "platform/text/real48.h"

#include <cmath>

namespace quorvel::text {
namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
/// The place of the implied leading 1 is where the sign is stored.
constexpr std::uint64_t kTopBit = std::uint64_t{1} << kFractionBits;

}  // namespace

double FromReal48(const Real48& real) {
  if (real[0] == 0) return 0;
  std::uint64_t bits = 0;
  for (std::size_t i = real.size() - 1; i >= 1; --i) bits = bits << 8 | real[i];
  // 1.0 is stored as exponent 129 with all fraction bits zero: 2^39 scaled by 2^(129 - 129 - 39).
  const double magnitude = std::ldexp(static_cast<double>(bits | kTopBit), real[0] - kBias - kFractionBits);
  return (bits & kTopBit) != 0 ? -magnitude : magnitude;
}

std::optional<Real48> ToReal48(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0) return Real48{};

  int exponent = std::ilogb(value);
  auto mantissa = static_cast<std::uint64_t>(std::llround(std::ldexp(std::abs(value), kFractionBits - exponent)));
  if (mantissa == 2 * kTopBit) {  // Rounded up to the next power of two.
    mantissa = kTopBit;
    ++exponent;
  }
  // Both limits wait for the rounding, which can raise the exponent by one.
  if (exponent + kBias < 1) return Real48{};
  if (exponent + kBias > UINT8_MAX) return std::nullopt;

  // A negative number keeps the top bit as its sign and a positive one loses it: byte 5 is 0x80
  // for -1.0 and 0 for 1.0.
  const std::uint64_t bits = value < 0 ? mantissa : mantissa - kTopBit;
  Real48 real{static_cast<std::uint8_t>(exponent + kBias)};
  for (std::size_t i = 1; i < real.size(); ++i) real[i] = static_cast<std::uint8_t>(bits >> (8 * (i - 1)));
  return real;
}

}  // namespace quorvel::text
