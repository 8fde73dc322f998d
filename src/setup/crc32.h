#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel {

/// The CRC-32 of IEEE 802.3 over a whole file; nothing when the file cannot be read to its end.
std::optional<std::uint32_t> FileCrc32(std::string_view name);

}  // namespace quorvel
