/*
 * Reads a file block by block and carries a CRC over its bytes, from kStartValue to the final
 * inversion. A failure to open, read or close gives no value, rather than the CRC of a part.
 */
#include "setup/crc32.h"

#include <array>
#include <vector>

#include "platform/host/file.h"

namespace quorvel {
namespace {

constexpr std::uint32_t kPolynomial = 0xEDB8'8320;
constexpr std::uint32_t kStartValue = 0xFFFF'FFFF;
constexpr std::size_t kBlockSize = 64 << 10;

constexpr auto kTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t crc = byte;
    // Eight steps, lowest bit first, worked out ahead for each byte value, so that UpdateCrc32
    // needs one lookup for a byte.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? kPolynomial : 0);
    table[byte] = crc;
  }
  return table;
}();

std::uint32_t UpdateCrc32(std::uint8_t byte, std::uint32_t crc) { return kTable[(crc ^ byte) & 0xFF] ^ (crc >> 8); }

std::uint32_t FinishCrc32(std::uint32_t crc) { return ~crc; }

}  // namespace

std::optional<std::uint32_t> FileCrc32(std::string_view name) {
  host::Result<host::File> file = host::File::Open(name, host::Access::kRead, host::Sharing::kShared);
  if (!file) return std::nullopt;
  std::uint32_t crc = kStartValue;
  std::vector<std::uint8_t> block(kBlockSize);
  for (std::uint64_t offset = 0;;) {
    const host::Result<std::size_t> count = file->ReadAt(offset, block);
    if (!count) return std::nullopt;
    // A block that is not full does not end the loop; only a count of zero does.
    if (*count == 0) break;
    for (const std::uint8_t byte : ByteView(block).first(*count)) crc = UpdateCrc32(byte, crc);
    offset += *count;
  }
  if (!file->Close()) return std::nullopt;
  return FinishCrc32(crc);
}

}  // namespace quorvel
