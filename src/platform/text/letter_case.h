#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Letter case of stored text. Index keys are upper-cased with this table, so it is part of the file format.

namespace quorvel::text {

using CaseTable = std::array<char, 256>;

extern const CaseTable kUpperCaseTable;
extern const CaseTable kLowerCaseTable;

/// Only ü ä å æ ç ö ñ have capitals of their own; every other accented small letter becomes the plain capital.
inline char UpperCase(char stored) { return kUpperCaseTable[static_cast<std::uint8_t>(stored)]; }
inline char LowerCase(char stored) { return kLowerCaseTable[static_cast<std::uint8_t>(stored)]; }

std::string UpperCase(std::string_view stored);
std::string LowerCase(std::string_view stored);

}  // namespace quorvel::text
