#include "platform/text/code_page.h"

#include <cstdint>
#include <cstring>

namespace quorvel::text {
namespace {

constexpr char32_t kFirstNonAscii = 0x80;

constexpr std::u32string_view kUpperHalf =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kUpperHalf.size() == 128);

constexpr std::u32string_view kTypographicForms = U"‘’‚‛“”„‟‐‑‒–—―−";
constexpr std::string_view kPlainForms = R"(''''""""-------)";
static_assert(kTypographicForms.size() == kPlainForms.size());

void AppendUtf8(std::string& out, char32_t character) {
  const auto continuation = [&](int shift) { return static_cast<char>(0x80 | ((character >> shift) & 0x3F)); };
  if (character < kFirstNonAscii) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += {static_cast<char>(0xC0 | (character >> 6)), continuation(0)};
  } else {  // The code page has nothing that needs a fourth byte.
    out += {static_cast<char>(0xE0 | (character >> 12)), continuation(6), continuation(0)};
  }
}

/// Takes one character off the front of `bytes`; of an invalid sequence it takes one byte and returns nothing.
std::optional<char32_t> TakeCharacter(std::string_view& bytes) {
  const auto lead = static_cast<std::uint8_t>(bytes.front());
  bytes.remove_prefix(1);
  if (lead < kFirstNonAscii) return lead;
  if (lead < 0xC0 || lead > 0xF4) return std::nullopt;

  const std::size_t following = 1 + (lead >= 0xE0) + (lead >= 0xF0);
  if (bytes.size() < following) return std::nullopt;
  char32_t character = lead & (0x3F >> following);
  for (const char byte : bytes.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kSmallest[following] || character > 0x10FFFF || surrogate) return std::nullopt;
  bytes.remove_prefix(following);
  return character;
}

/// Takes the ASCII characters off the front, eight at a time: they are nearly all text, and the same in both encodings.
std::string_view TakeAscii(std::string_view& bytes) {
  std::size_t length = 0;
  for (std::uint64_t word = 0; length + sizeof word <= bytes.size(); length += sizeof word) {
    std::memcpy(&word, bytes.data() + length, sizeof word);
    if ((word & 0x8080808080808080) != 0) break;
  }
  while (length < bytes.size() && static_cast<std::uint8_t>(bytes[length]) < kFirstNonAscii) ++length;
  const std::string_view ascii = bytes.substr(0, length);
  bytes.remove_prefix(length);
  return ascii;
}

std::optional<char> ToStoredOrPlainChar(char32_t character) {
  if (const std::optional<char> stored = ToStoredChar(character)) return stored;
  const std::size_t index = kTypographicForms.find(character);
  if (index == std::u32string_view::npos) return std::nullopt;
  return kPlainForms[index];
}

}  // namespace

char32_t ToUnicode(char stored) {
  const char32_t code = static_cast<std::uint8_t>(stored);
  return code < kFirstNonAscii ? code : kUpperHalf[code - kFirstNonAscii];
}

std::optional<char> ToStoredChar(char32_t character) {
  if (character < kFirstNonAscii) return static_cast<char>(character);
  const std::size_t index = kUpperHalf.find(character);
  if (index == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(kFirstNonAscii + index);
}

void AppendAsUtf8(std::string& utf8, std::string_view stored) {
  for (utf8 += TakeAscii(stored); !stored.empty(); utf8 += TakeAscii(stored)) {
    AppendUtf8(utf8, ToUnicode(stored.front()));
    stored.remove_prefix(1);
  }
}

std::string ToUtf8(std::string_view stored) {
  std::string utf8;
  AppendAsUtf8(utf8, stored);
  return utf8;
}

StoredText FromUtf8(std::string_view utf8) {
  StoredText result;
  for (result.text += TakeAscii(utf8); !utf8.empty(); result.text += TakeAscii(utf8)) {
    const std::optional<char32_t> character = TakeCharacter(utf8);
    const std::optional<char> stored = character ? ToStoredOrPlainChar(*character) : std::nullopt;
    result.text += stored.value_or('?');
    if (!stored) ++result.lost;
  }
  return result;
}

bool IsValidUtf8(std::string_view bytes) {
  for (TakeAscii(bytes); !bytes.empty(); TakeAscii(bytes)) {
    if (!TakeCharacter(bytes)) return false;
  }
  return true;
}

std::string IncomingToUtf8(std::string_view bytes) { return IsValidUtf8(bytes) ? std::string(bytes) : ToUtf8(bytes); }

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return bytes.starts_with(kMark) ? bytes.substr(kMark.size()) : bytes;
}

}  // namespace quorvel::text
