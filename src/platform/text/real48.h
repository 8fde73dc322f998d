#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace quorvel::text {

/// The stored form of a number, good for 11 to 12 digits.
///
/// Byte 0 is the exponent e, biased by 129; e = 0 is zero whatever follows. Bytes 1 to 5 hold a 39-bit fraction f,
/// least significant byte first, under the sign in bit 7 of byte 5. The value is ±2^(e - 129) × (1 + f / 2^39).
using Real48 = std::array<std::uint8_t, 6>;

/// Exact: every Real48 is a double.
double FromReal48(const Real48& real);

/// Rounds to the nearest. A number too small becomes zero; one too large (about 1.7e38) or not finite gives nothing.
std::optional<Real48> ToReal48(double value);

}  // namespace quorvel::text
