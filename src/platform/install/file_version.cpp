#include "platform/install/file_version.h"

#include <array>
#include <cstdio>
#include <initializer_list>

#include "platform/host/ascii.h"
#include "platform/host/whole_file.h"
#include "platform/install/library_file.h"
#include "platform/install/untrusted_bytes.h"
#include "platform/text/code_page.h"

namespace quorvel::install {
namespace {

constexpr std::uint64_t kMaxLibrarySize = 256 << 20;

constexpr std::uint64_t Aligned(std::uint64_t offset) { return (offset + 3) / 4 * 4; }

/// A version resource is a tree of these:
///
///   length (2)   value length (2)   [is text (2), when wide]   key, ended by NUL   value   children
///
/// The value and each child start at a multiple of 4. The length of a wide text counts characters.
class Node {
 public:
  Node(ByteView bytes, bool wide) : bytes_(Slice(bytes, 0, WordAt(bytes, 0))), wide_(wide) {}

  /// A node that is missing has no value and no children.
  Node Find(std::initializer_list<std::string_view> keys) const {
    Node node = *this;
    for (const std::string_view key : keys) node = node.Child(key);
    return node;
  }

  ByteView Value() const {
    const bool counts_characters = wide_ && WordAt(bytes_, 4) == 1;
    return Slice(bytes_, ValueOffset(), WordAt(bytes_, 2) * (counts_characters ? 2 : 1));
  }

  std::string Text() const { return wide_ ? text::ToUtf8(TextOf(Value())) : text::IncomingToUtf8(TextOf(Value())); }

 private:
  Node Child(std::string_view key) const {
    for (ByteView rest = Slice(bytes_, Aligned(ValueOffset() + Value().size())); WordAt(rest, 0) != 0;) {
      const Node child(rest, wide_);
      if (EqualsIgnoringCase(child.Key(), key)) return child;
      rest = Slice(rest, Aligned(child.bytes_.size()));
    }
    return {{}, wide_};
  }

  /// One byte a character, up to the NUL.
  std::string TextOf(ByteView bytes) const {
    if (!wide_) return std::string(AsText(bytes).substr(0, AsText(bytes).find('\0')));
    std::string stored;
    for (; WordAt(bytes, 0) != 0; bytes = Slice(bytes, 2)) {
      stored += text::ToStoredChar(static_cast<char32_t>(WordAt(bytes, 0))).value_or('?');
    }
    return stored;
  }

  std::uint64_t KeyOffset() const { return wide_ ? 6 : 4; }
  std::string Key() const { return TextOf(Slice(bytes_, KeyOffset())); }
  std::uint64_t ValueOffset() const { return Aligned(KeyOffset() + (Key().size() + 1) * (wide_ ? 2 : 1)); }

  ByteView bytes_;
  bool wide_;
};

/// The language and the code page as four hexadecimal digits each.
std::string TableName(ByteView translation) {
  std::array<char, 9> name{};
  std::snprintf(name.data(), name.size(), "%04x%04x", LoadLittleEndian<std::uint16_t>(translation, 0),
                LoadLittleEndian<std::uint16_t>(translation, 2));
  return name.data();
}

}  // namespace

std::string GetFileVersionText(std::string_view name) {
  const host::Result<std::string> contents = host::ReadWholeFile(name, kMaxLibrarySize);
  return contents ? VersionTextOf(AsBytes(*contents)) : "";
}

std::string VersionTextOf(ByteView file) {
  const VersionResource resource = FindVersionResource(file);
  const Node root(resource.bytes, resource.wide);
  const ByteView translation = root.Find({"VarFileInfo", "Translation"}).Value();
  if (translation.size() < 4) return {};
  return root.Find({"StringFileInfo", TableName(translation), "FileVersion"}).Text();
}

}  // namespace quorvel::install
