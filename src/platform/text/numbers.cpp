/*
 * Reads and writes numbers through from_chars and to_chars, which take no notice of the locale.
 * Both parsers trim the text and leave it to one conversion that accepts it whole or not at all.
 * FormatFixed adjusts the value before its conversion and tidies the sign after it.
 */
#include "platform/text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/host/ascii.h"
#include "platform/text/trim.h"

namespace quorvel::text {
namespace {

template <typename T, typename... Format>
std::optional<T> ConvertWhole(std::string_view text, Format... format) {
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// from_chars knows no plus sign. In "+-5" it stays, so that the text fails instead of giving -5.
std::string_view WithoutPlus(std::string_view text) {
  return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

// Read as unsigned, so that all 32 bits can be given: "FFFFFFFFH" is -1.
std::optional<std::int32_t> ParseHexadecimal(std::string_view digits) {
  const std::optional<std::uint32_t> bits = ConvertWhole<std::uint32_t>(digits, 16);
  if (!bits) return std::nullopt;
  return static_cast<std::int32_t>(*bits);
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && AsciiUpper(text.back()) == 'H') return ParseHexadecimal(text.substr(0, text.size() - 1));
  if (EqualsIgnoringCase(text.substr(0, 2), "0x")) return ParseHexadecimal(text.substr(2));
  return ConvertWhole<std::int32_t>(WithoutPlus(text));
}

std::optional<double> ParseReal(std::string_view text) {
  const std::optional<double> value = ConvertWhole<double>(WithoutPlus(Trim(text)));
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatFixed(double value, int decimals) {
  constexpr int kMaxDecimals = 15;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  // The library sends an exact half to the even digit; people expect 2.5 to become 3.
  const double scaled = std::abs(value) * std::pow(10.0, decimals);
  // 1.45 to one decimal also scales to 14.5, though its double lies just below; one step away from
  // zero makes it 1.5.
  if (scaled - std::floor(scaled) == 0.5) value = std::nextafter(value, std::copysign(kInfinity, value));

  // Room for a sign, 309 digits, the point and 15 decimals.
  std::array<char, std::numeric_limits<double>::max_exponent10 + kMaxDecimals + 4> buffer{};
  char* const end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, decimals).ptr;
  std::string result(buffer.begin(), end);
  // -0.001 to two decimals comes out as "-0.00" and loses its minus here.
  if (result.front() == '-' && result.find_first_not_of("-0.") == std::string::npos) result.erase(0, 1);
  return result;
}

}  // namespace quorvel::text
