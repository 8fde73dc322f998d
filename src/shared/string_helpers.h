#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host/ascii.h"  // IsDigit

namespace quorvel {

/// The first or the last `count` characters of stored text; all of it when it is no longer.
std::string LeftStr(std::string_view text, std::size_t count);
std::string RightStr(std::string_view text, std::size_t count);

/// The text without the first occurrence of `part`.
std::string DeleteSubstring(std::string_view text, std::string_view part);

/// For stored text. A path is lower-cased with host::LowerCasePath.
std::string LowerCaseText(std::string_view stored);

/// 1234567 gives "1,234,567".
std::string FormatThousands(std::int64_t value);

/// Fixed notation, never cut however wide it is.
std::string RealToText(double value, int decimals);

/// Decimal, or hexadecimal with a trailing "H" or a leading "0x".
std::int32_t TextToLongDef(std::string_view text, std::int32_t fallback);

/// Whether the text, trimmed, is one or more digits.
bool IsAllDigits(std::string_view text);

/// Positions count from 1 and `first` to `last` includes both; an ASCII letter matches in either case.
/// Returns the position within the whole text of the nth match in that range, or 0.
int PosOfNthChar(std::string_view text, char wanted, int nth, int first, int last);
int CountCharInRange(std::string_view text, char wanted, int first, int last);

/// True when `line` begins with `key`, which carries its "=". The value then takes the rest of the line, unless that
/// is no 16-bit number (ReadKeyInteger) or is empty without `allow_empty` (ReadKeyString).
bool ReadKeyInteger(std::string_view key, std::string_view line, std::int16_t& value);
bool ReadKeyString(std::string_view key, std::string_view line, bool allow_empty, std::string& value);

}  // namespace quorvel
