/*
 * Assembles Windows libraries byte by byte, with just the headers and tables that lead to a
 * version resource. VersionResource makes the resource, in single-byte or two-byte text, and
 * SixteenBitLibrary or LaterLibrary wraps it in the tables of its format. Offsets are written as
 * plain numbers, so a change to the size of one part means changing the numbers that point past
 * it.
 */
#include "platform/install/support/libraries.h"

namespace quorvel::test {
namespace {

// Low byte first, and higher bits are dropped: 0409h becomes 09 04. Long relies on this for its
// lower half.
std::string Word(std::size_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }
std::string Long(std::size_t value) { return Word(value) + Word(value >> 16); }
std::string Zeros(std::size_t count) { return std::string(count, '\0'); }
// The unsigned negation wraps, which gives the distance to the next multiple for a unit that is a
// power of two: 5 bytes with unit 4 get 3 zeros, 8 bytes get none.
std::string PaddedTo(std::size_t unit, const std::string& bytes) { return bytes + Zeros(-bytes.size() % unit); }

std::string VersionResource(bool wide, const std::string& version) {
  const auto text = [wide](const std::string& plain) {
    std::string encoded;
    for (const char c : plain + '\0') encoded += wide ? Word(c) : std::string(1, c);
    return encoded;
  };
  // A node begins with its own length, which is known only at the end, so two zero bytes hold the
  // place. The padding after the node is not counted. The length of a value counts characters for
  // wide text and bytes otherwise: "1.0" with its end mark gives 4 either way.
  const auto node = [&](const std::string& key, const std::string& value, const std::string& children, bool is_text) {
    const std::string head = Word(0) + Word(value.size() / (wide && is_text ? 2 : 1)) + (wide ? Word(is_text) : "");
    std::string bytes = PaddedTo(4, head + text(key)) + value;
    if (!children.empty()) bytes = PaddedTo(4, bytes) + children;
    return PaddedTo(4, bytes.replace(0, 2, Word(bytes.size())));
  };
  const auto table = [&](const std::string& name, const std::string& file_version) {
    return node(name, "", node("Comments", text("odd"), "", true) + node("FileVersion", text(file_version), "", true),
                true);
  };
  // 0409 04E4 is listed first although its table comes second, so a reader that simply takes the
  // first table gets "other".
  const std::string languages = Word(0x0409) + Word(0x04E4) + Word(0x0407) + Word(0x04B0);
  return node("VS_VERSION_INFO", Zeros(52),
              node("StringFileInfo", "", table("040704B0", "other") + table("040904E4", version), true) +
                  node("VarFileInfo", "", node("Translation", languages, "", false), true),
              false);
}

/// The file's head, with `header` at 40h; what follows starts at 200h.
std::string Head(const std::string& header) { return PaddedTo(0x200, "MZ" + Zeros(0x3A) + Long(0x40) + header); }

std::string SixteenBitLibrary(const std::string& resource) {
  const std::string data = PaddedTo(16, resource);
  // Two empty entries of another type, which a reader has to step over to reach the version.
  const std::string icons = Word(0x8003) + Word(2) + Zeros(4 + 2 * 12);
  // Offset and length count units of 16 bytes, as the shift of 4 at the head of the table says:
  // 20h * 16 = 200h, where Head ends.
  const std::string versions = Word(0x8010) + Word(1) + Zeros(4) + Word(0x20) + Word(data.size() / 16) + Zeros(8);
  const std::string table = Word(4) + icons + versions + Word(0);
  return Head("NE" + Zeros(0x22) + Word(0x40) + Word(0x40 + table.size()) + Zeros(0x18) + table) + data;
}

std::string LaterLibrary(bool is_64_bit, const std::string& resource) {
  constexpr std::size_t kAddress = 0x3000;
  constexpr std::size_t kDirectory = 0x8000'0000;
  const auto directory = [](const std::string& entries) { return Zeros(14) + Word(entries.size() / 8) + entries; };
  // Three levels of directories, where the high bit marks an offset to a further directory. They
  // take 32, 24 and 24 bytes, hence the offsets 32, 56 and 80. The 16 bytes at 80 describe the
  // data, which starts at 96. That last place is given as an address, not as an offset in the
  // tree.
  const std::string tree = directory(Long(3) + Long(kDirectory) + Long(16) + Long(kDirectory | 32)) +
                           directory(Long(1) + Long(kDirectory | 56)) + directory(Long(0x409) + Long(80)) +
                           Long(kAddress + 96) + Long(resource.size()) + Zeros(8) + resource;

  const std::string optional =
      (is_64_bit ? Word(0x20B) + Zeros(126) : Word(0x10B) + Zeros(110)) + Long(kAddress) + Long(tree.size());
  const auto section = [](std::size_t address, std::size_t size, std::size_t offset) {
    return Zeros(8) + Long(size) + Long(address) + Long(size) + Long(offset) + Zeros(16);
  };
  // The resource lies in the second section, so a reader has to search the sections to turn
  // address 3000h into file offset 200h. The headers must fit below 200h, or Head pads to a later
  // multiple and that offset is wrong.
  return Head("PE" + Zeros(4) + Word(2) + Zeros(12) + Word(optional.size()) + Zeros(2) + optional +
              section(0x1000, 0x10, 0x100) + section(kAddress, tree.size(), 0x200)) +
         tree;
}

}  // namespace

std::string LibraryWithVersion(LibraryFormat format, const std::string& version) {
  if (format == LibraryFormat::k16Bit) return SixteenBitLibrary(VersionResource(false, version));
  return LaterLibrary(format == LibraryFormat::k64Bit, VersionResource(true, version));
}

}  // namespace quorvel::test
