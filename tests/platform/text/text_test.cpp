/*
 * Checks the text layer: conversion between UTF-8 and the one-byte stored code page, case mapping
 * on stored bytes, number parsing and formatting, the six-byte real format and the Boyer-Moore
 * search. The tests share no state. Most compare a small table of inputs with results written out
 * by hand, while the search test draws random texts and takes std::string::find as its reference.
 * Stored turns readable UTF-8 literals into stored bytes for the case-mapping tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/text/code_page.h"
#include "platform/text/letter_case.h"
#include "platform/text/numbers.h"
#include "platform/text/real48.h"
#include "platform/text/search.h"

namespace quorvel::text {
namespace {

std::string Stored(std::string_view utf8) { return FromUtf8(utf8).text; }

TEST(CodePageTest, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(Stored(ToUtf8(all)), all);
  EXPECT_EQ(ToUtf8("\x80\x9C\xE1\xFD"), "Ç£ß²");
}

TEST(CodePageTest, TypographyBecomesPlainAndTheRestIsCountedAsLost) {
  // The euro sign, the emoji and the lone lead byte \xC3 each become one question mark, so three
  // are counted as lost. Curly quotes and the dash have plain equivalents and are not counted.
  const StoredText result = FromUtf8("“it’s” – 5€ 😀\xC3");
  EXPECT_EQ(result.text, "\"it's\" - 5? ??");
  EXPECT_EQ(result.lost, 3U);
}

TEST(CodePageTest, IncomingTextIsUtf8WhereItIsValid) {
  EXPECT_EQ(IncomingToUtf8("Müller"), "Müller");
  // A lone 0x81 cannot start a UTF-8 character, so the whole text is read as stored bytes, where
  // 0x81 is ü.
  EXPECT_EQ(IncomingToUtf8("M\x81ller"), "Müller");
  // In order: an overlong form, a surrogate, a value above U+10FFFF and a sequence cut short.
  for (const char* invalid : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
    EXPECT_FALSE(IsValidUtf8(invalid));
  }
}

TEST(LetterCaseTest, FollowsTheCountryTable) {
  EXPECT_EQ(UpperCase(Stored("az üäåçæöñ âàá éêëè ïîìí ôòó ûùúÿ Éß")), Stored("AZ ÜÄÅÇÆÖÑ AAA EEEE IIII OOO UUUY Éß"));
  EXPECT_EQ(LowerCase(Stored("AZ ÇÄÅÉÆÖÜÑ Σ")), Stored("az çäåéæöüñ Σ"));
}

TEST(NumbersTest, ParsesWholeTextsOnly) {
  const std::pair<const char*, std::optional<int>> integers[] = {
      {"42  ", 42}, {"-7", -7}, {"+7", 7},   {"1Fh", 31}, {"0x1f", 31},       {"", {}},
      {"h", {}},    {"4x", {}}, {"+-7", {}}, {"1.5", {}}, {"2147483648", {}},
  };
  for (const auto& [text, value] : integers) EXPECT_EQ(ParseInteger(text), value) << text;

  const std::pair<const char*, std::optional<double>> reals[] = {
      {" -12.5 ", -12.5}, {".5", 0.5}, {"+1e3", 1000}, {"1,5", {}}, {"nan", {}}, {"inf", {}}, {"1e999", {}}, {"", {}},
  };
  for (const auto& [text, value] : reals) EXPECT_EQ(ParseReal(text), value) << text;
}

TEST(NumbersTest, FormatsAsPeopleRound) {
  EXPECT_EQ(FormatFixed(1234.5, 2), "1234.50");
  // Halves go away from zero, so 2.5 gives 3 and not the even 2. A result that rounds to zero
  // loses its minus sign, and negative decimals count as none.
  EXPECT_EQ(FormatFixed(2.5, 0), "3");
  EXPECT_EQ(FormatFixed(-0.125, 2), "-0.13");
  EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
  EXPECT_EQ(FormatFixed(1e20, -3), "100000000000000000000");
}

TEST(Real48Test, HasTheStoredForm) {
  // The first byte is the exponent, 0x81 for 1. The top bit of the last byte is the sign, so -1.5
  // ends in 0x80 + 0x40 = 0xC0. The smallest step above 1, 2^-39, sets the lowest bit of the
  // second byte.
  const std::pair<double, Real48> cases[] = {
      {0, {}},
      {1, {0x81, 0, 0, 0, 0, 0}},
      {-1.5, {0x81, 0, 0, 0, 0, 0xC0}},
      {1 + std::ldexp(1, -39), {0x81, 1, 0, 0, 0, 0}},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(ToReal48(value), bytes) << value;
    EXPECT_EQ(FromReal48(bytes), value);
  }
  // A zero exponent byte means zero, whatever the other five bytes hold.
  EXPECT_EQ(FromReal48({0, 1, 2, 3, 4, 0xFF}), 0);
}

TEST(Real48Test, RoundsAndKnowsItsLimits) {
  // The fraction just below 2 is all ones, so rounding it must carry into the exponent.
  EXPECT_EQ(ToReal48(std::nextafter(2.0, 0)), ToReal48(2));
  EXPECT_EQ(FormatFixed(FromReal48(*ToReal48(123456789.01)), 2), "123456789.01");
  EXPECT_EQ(ToReal48(1e-40), Real48{});
  EXPECT_EQ(ToReal48(2e38), std::nullopt);
  EXPECT_EQ(ToReal48(NAN), std::nullopt);
}

TEST(SearchTest, AgreesWithTheStandardSearch) {
  std::mt19937 random(1);
  const auto make = [&](std::size_t length) {
    std::string text(length, ' ');
    for (char& c : text) c = "aAb\x84\x8E"[random() % 5];
    return text;
  };
  for (int round = 0; round < 3000; ++round) {
    const std::string buffer = make(random() % 600);
    // Every tenth round with a long enough buffer searches for 300 of its own characters, so a
    // long term that does occur is tried too.
    const std::string term = round % 10 == 0 && buffer.size() > 400 ? buffer.substr(99, 300) : make(1 + random() % 6);
    const std::size_t blind = UpperCase(buffer).find(UpperCase(term));
    ASSERT_EQ(SearchBoyerMoore(buffer, term, BuildSkipTable(term), true), buffer.find(term));
    // For a search blind to case the skip table is built from the upper-case term, while the term
    // itself is passed as it is.
    ASSERT_EQ(SearchBoyerMoore(buffer, term, BuildSkipTable(UpperCase(term)), false), blind);
  }
}

}  // namespace
}  // namespace quorvel::text
