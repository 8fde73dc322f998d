/*
 * Runs the small text helpers over tables of inputs and expected results: box titles, file names,
 * dates, times, numbers and key lines. The helpers share no state here, so each row stands alone,
 * except in the last test, where one variable is carried from call to call.
 */
#include <gtest/gtest.h>

#include "shared/date_text.h"
#include "shared/file_names.h"
#include "shared/messages.h"
#include "shared/progress.h"
#include "shared/string_helpers.h"

namespace quorvel {
namespace {

// Rank decides, not position: Error beats Warning, and Warning beats Confirm, wherever they stand
// in the title. A title with no known word, such as "info", gets the Error box.
TEST(MessagesTest, TheFirstKnownWordOfTheTitleChoosesTheBox) {
  const std::pair<const char*, const char*> cases[] = {
      {" Error! ", "Error"},          {" Information ", "Information"}, {"Confirm", "Confirm"},
      {"Confirm Warning", "Warning"}, {"Warning Error", "Error"},       {"info", "Error"},
  };
  for (const auto& [title, caption] : cases) EXPECT_EQ(CaptionOf(BoxTypeOf(title)), caption) << title;
}

TEST(FileNamesTest, BuildFileName) {
  // A name is cut to eight characters, not bytes, and its spaces become underscores: "my data
  // base" turns into "my_data_". A drive or leading slash in the name overrides the folder, and
  // with several dots only the last extension survives.
  const struct {
    const char *name, *folder, *expected;
  } cases[] = {
      {"my data base", "C:\\APP", "C:\\APP\\my_data_.dat"},
      {"A:NAME", "C:\\APP", "A:NAME.dat"},
      {"NAME", "C:\\V1.0", "C:\\V1.0\\NAME.dat"},
      {"A.B.C", "C:\\X", "C:\\X\\A.C"},
      {"/Other Folder/v1.0/name", "/data/", "/Other Folder/v1.0/name.dat"},
      {"sub/größenwahn.text", "/data", "/data/sub/größenwa.text"},
      {"", "/data", ""},
  };
  for (const auto& [name, folder, expected] : cases) EXPECT_EQ(BuildFileName(name, folder, ".dat"), expected);
}

TEST(FileNamesTest, ExtensionsAndSeparators) {
  // Only the last extension goes, and a dot in a folder name does not count. A drive without a
  // backslash gains one.
  EXPECT_EQ(PathWithoutExt("C:ADDR.DAT"), "C:\\ADDR");
  EXPECT_EQ(PathWithoutExt("/v1.0/addr.old.dat"), "/v1.0/addr.old");
  EXPECT_EQ(PathWithoutExt("/v1.0/"), "/v1.0/");
  EXPECT_EQ(StripBackslashZ("C:\\"), "C:");
  EXPECT_EQ(StripBackslashZ("/"), "/");
  EXPECT_EQ(ShortenFileName("/Long Folder/longfilename.text"), "/Long Folder/longfile.tex");
  // A name without an extension ends in a bare dot.
  EXPECT_EQ(ShortenFileName("longfilename"), "longfile.");
}

TEST(DateTextTest, ParseDateText) {
  // Numeric dates put the month first, those with a month name the day. Two-digit years fall in
  // either century: 26 becomes 2026 and 50 becomes 1950.
  const std::pair<const char*, text::Date> dates[] = {
      {"1/5/96", {1996, 1, 5}},     {"01-05-1996", {1996, 1, 5}}, {"15-JAN-96", {1996, 1, 15}},
      {"1/15/1996", {1996, 1, 15}}, {"12.26.26", {2026, 12, 26}}, {"26-Dec-26", {2026, 12, 26}},
      {"2/29/00", {2000, 2, 29}},   {"1/1/50", {1950, 1, 1}},
  };
  for (const auto& [input, date] : dates) EXPECT_EQ(ParseDateText(input), text::ToDayNumber(date)) << input;
  for (const char* input :
       {"0/5/96", "2/30/96", "1/5/xx", "1/5/9", "xx-Jan-96", "15-Jan-1996", "1996-01-05", "12011996", ""}) {
    EXPECT_EQ(ParseDateText(input), text::kNoDate) << input;
  }
}

TEST(DateTextTest, ParseTimeText) {
  // Without AM or PM, 12:30 stays half past noon, while 12:30 AM becomes 0:30. A lone colon reads
  // as midnight, but digits without a colon are refused.
  const std::pair<const char*, text::Time> times[] = {
      {"2:30 pm", {14, 30}}, {"14:30", {14, 30}},       {"12:30", {12, 30}},
      {"12:30 AM", {0, 30}}, {"9:05:07PM", {21, 5, 7}}, {":", {0, 0}},
  };
  for (const auto& [input, time] : times) EXPECT_EQ(ParseTimeText(input), text::ToTimeOfDay(time)) << input;
  for (const char* input : {"1430", "25:00", "10:75 pm", "see: note"})
    EXPECT_EQ(ParseTimeText(input), text::kNoTime) << input;
}

TEST(StringHelpersTest, CutsAndFormats) {
  EXPECT_EQ(LeftStr("abc", 5) + RightStr("abc", 2) + RightStr("x", 9), "abcbcx");
  EXPECT_EQ(DeleteSubstring("a-b-c", "-"), "ab-c");
  EXPECT_EQ(FormatThousands(1234567), "1,234,567");
  EXPECT_EQ(FormatThousands(-123), "-123");
  EXPECT_EQ(PercentDone(1, 3), 33);
  // A hundred times this count does not fit in 32 bits. The exact share is 95.2 percent, cut down
  // to 95.
  EXPECT_EQ(PercentDone(2'000'000'000, 2'100'000'000), 95);
  EXPECT_EQ(PercentDone(5, 0), 0);
}

TEST(StringHelpersTest, ScansARange) {
  // Positions count from 1 and the last two arguments bound the search. The semicolons stand at 2
  // and 4, so from 3 to 5 the first match is 4 and a second gives 0.
  EXPECT_EQ(PosOfNthChar("a;b;c", ';', 2, 0, 255), 4);
  EXPECT_EQ(PosOfNthChar("a;b;c", ';', 1, 3, 5), 4);
  EXPECT_EQ(PosOfNthChar("a;b;c", ';', 2, 3, 5), 0);
  // Case is ignored here, so both capital letters count.
  EXPECT_EQ(CountCharInRange("AbAb", 'a', 1, 4), 2);
  EXPECT_EQ(CountCharInRange(" a b ", ' ', 2, 4), 1);
}

TEST(StringHelpersTest, AKeyWithoutAUsableValueLeavesTheOldOne) {
  std::int16_t number = 1;
  // The result says whether the key matched, not whether a value was stored. "10h" is hexadecimal
  // and gives 16; 40000 exceeds the 16-bit limit of 32767, so 16 stays.
  EXPECT_TRUE(ReadKeyInteger("Len=", "Len=10h", number));
  EXPECT_TRUE(ReadKeyInteger("Len=", "Len=40000", number));
  EXPECT_FALSE(ReadKeyInteger("Len=", "len=3", number));
  EXPECT_EQ(number, 16);

  std::string value = "old";
  // The flag decides whether an empty value may replace the old one; the key counts as found
  // either way.
  EXPECT_TRUE(ReadKeyString("Name=", "Name=", false, value));
  EXPECT_EQ(value, "old");
  EXPECT_TRUE(ReadKeyString("Name=", "Name=", true, value));
  EXPECT_EQ(value, "");
}

}  // namespace
}  // namespace quorvel
