#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale. Blanks around a number are ignored; any other surplus fails it.

namespace quorvel::text {

/// Decimal with an optional sign, or hexadecimal with a trailing "H" or a leading "0x".
std::optional<std::int32_t> ParseInteger(std::string_view text);

/// A finite number with an optional sign, decimal point and exponent.
std::optional<double> ParseReal(std::string_view text);

/// Fixed notation with 0 to 15 decimals. Halves round away from zero, and a zero has no sign.
std::string FormatFixed(double value, int decimals);

}  // namespace quorvel::text
