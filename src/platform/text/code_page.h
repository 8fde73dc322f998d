#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Stored text (field values, field names, keys) is one byte a character in code page 437. All other text is UTF-8.

namespace quorvel::text {

char32_t ToUnicode(char stored);

/// Nothing when the code page lacks the character.
std::optional<char> ToStoredChar(char32_t character);

std::string ToUtf8(std::string_view stored);
void AppendAsUtf8(std::string& utf8, std::string_view stored);

struct StoredText {
  std::string text;
  std::size_t lost = 0;  ///< Characters that the code page lacks; each became "?".
};

/// Typographic quotes and dashes become the plain ones and do not count as lost.
StoredText FromUtf8(std::string_view utf8);

bool IsValidUtf8(std::string_view bytes);

/// Text that comes in from a file, as UTF-8: taken as UTF-8 where it is valid, else as code page 437.
std::string IncomingToUtf8(std::string_view bytes);

std::string_view WithoutByteOrderMark(std::string_view bytes);

}  // namespace quorvel::text
