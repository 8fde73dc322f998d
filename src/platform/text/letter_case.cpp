#include "platform/text/letter_case.h"

#include "platform/host/ascii.h"

namespace quorvel::text {
namespace {

constexpr CaseTable MakeTable(char (*ascii)(char), std::string_view from, std::string_view to) {
  CaseTable table{};
  for (std::size_t code = 0; code < table.size(); ++code) table[code] = ascii(static_cast<char>(code));
  for (std::size_t i = 0; i < from.size(); ++i) table[static_cast<std::uint8_t>(from[i])] = to[i];
  return table;
}

std::string Map(std::string_view stored, const CaseTable& table) {
  std::string result(stored);
  for (char& c : result) c = table[static_cast<std::uint8_t>(c)];
  return result;
}

}  // namespace

constexpr CaseTable kUpperCaseTable = MakeTable(AsciiUpper,
                                                "\x81\x84\x86\x87\x91\x94\xA4"  // ü ä å ç æ ö ñ
                                                "\x83\x85\xA0"                  // â à á
                                                "\x82\x88\x89\x8A"              // é ê ë è
                                                "\x8B\x8C\x8D\xA1"              // ï î ì í
                                                "\x93\x95\xA2"                  // ô ò ó
                                                "\x96\x97\xA3\x98",             // û ù ú ÿ
                                                "\x9A\x8E\x8F\x80\x92\x99\xA5"
                                                "AAAEEEEIIIIOOOUUUY");

constexpr CaseTable kLowerCaseTable = MakeTable(AsciiLower,
                                                "\x80\x8E\x8F\x90\x92\x99\x9A\xA5",  // Ç Ä Å É Æ Ö Ü Ñ
                                                "\x87\x84\x86\x82\x91\x94\x81\xA4");

std::string UpperCase(std::string_view stored) { return Map(stored, kUpperCaseTable); }

std::string LowerCase(std::string_view stored) { return Map(stored, kLowerCaseTable); }

}  // namespace quorvel::text
