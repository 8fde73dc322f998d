#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

inline constexpr int kMaxKeyLength = 30;
inline constexpr int kMaxKeyCount = 100;

/// The key of an index: a text that is cut to kMaxKeyLength bytes and needs no allocation.
/// Keys compare byte by byte as unsigned values; on a common prefix the shorter comes first.
class IndexKey {
 public:
  IndexKey() = default;
  IndexKey(std::string_view text) : size_(static_cast<std::uint8_t>(text.copy(bytes_.data(), bytes_.size()))) {}
  IndexKey(const std::string& text) : IndexKey(std::string_view(text)) {}
  IndexKey(const char* text) : IndexKey(std::string_view(text)) {}

  std::string_view view() const { return {bytes_.data(), size_}; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  friend bool operator==(const IndexKey& a, const IndexKey& b) { return a.view() == b.view(); }
  friend std::strong_ordering operator<=>(const IndexKey& a, const IndexKey& b) { return a.view() <=> b.view(); }

 private:
  std::array<char, kMaxKeyLength> bytes_{};
  std::uint8_t size_ = 0;
};

struct KeyDescription {
  int max_length = 0;       ///< 1 to kMaxKeyLength.
  bool duplicates = false;  ///< Equal keys are allowed, and ordered by record reference.
};

/// One description an index; the first is that of key number 1.
using TKeyDescriptions = std::vector<KeyDescription>;

// Numbers as keys of a fixed length whose byte order is the numeric order.

IndexKey ByteToKey(std::uint8_t value);
IndexKey IntToKey(std::int16_t value);
IndexKey LongToKey(std::int32_t value);

/// Takes a 6-byte real as it is stored: the exponent, then the mantissa from its low end, the sign in the last bit.
IndexKey RealToKey(std::array<std::uint8_t, 6> real);

}  // namespace quorvel
