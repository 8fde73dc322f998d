// What needs no fileblock: error texts and classes, numeric keys, file names.

#include <algorithm>

#include "people.h"

namespace quorvel::test {
namespace {

using namespace std::string_view_literals;

TEST(Errors, HaveTextsAndClasses) {
  // The numbers sit at the edges of their ranges. From 9500 to 9899 the text carries the number
  // less 9500, so 9899 gives 399. A number without a text still has a class.
  const struct {
    std::int16_t number;
    std::string_view text;
    int error_class;
  } cases[] = {
      {0, "", 0},
      {-1, "", 4},
      {8100, "", 4},
      {9499, "", 4},
      {9500, "DOS error code <0>", 4},
      {9899, "DOS error code <399>", 4},
      {9900, "Invalid path name", 2},
      {9903, "File not found", 1},
      {10000, "Page buffer is smaller than MaxHeight", 4},
      {10001, "Serious I/O error occurred while in save mode", 3},
      {10009, "Serious I/O error occurred while in save mode", 3},
      {10010, "File defect, that can be corrected by reindexing", 4},
      {10205, "Data record is currently locked", 1},
      {10299, "", 1},
      {10341, "Fileblock unlock attempt failed", 4},
      {10397, "A lock prevents the operation", 2},
      {10410, "Data file not found", 1},
      {10451, "", 4},
  };
  for (const auto& [number, text, error_class] : cases) {
    EXPECT_EQ(EngineErrorText(ErrorNumber{number}), text) << number;
    EXPECT_EQ(static_cast<int>(ClassOf(ErrorNumber{number})), error_class) << number;
    EXPECT_EQ(EngineErrorText(ErrorNumber{number}, TextLanguage::kNone), "");
  }
}

TEST(NumericKeys, HaveTheirExactBytesAndSoTheOrderOfTheNumbers) {
  EXPECT_EQ(ByteToKey(200).view(), "\xC8");
  // The sign bit is flipped and the high byte comes first: 256 is 01 00 and becomes 81 00, while
  // -1 is FF FF and becomes 7F FF. The suffix keeps the zero byte in the expected text.
  EXPECT_EQ(IntToKey(256).view(), "\x81\0"sv);
  EXPECT_EQ(IntToKey(-1).view(), "\x7F\xFF");
  EXPECT_EQ(LongToKey(-2).view(), "\x7F\xFF\xFF\xFE");
  EXPECT_EQ(LongToKey(0x01020304).view(), "\x81\2\3\4");

  // A real has its exponent first and its sign in the top bit of the last byte. The key is a
  // flipped sign bit, the exponent and the mantissa from its high end, so 1 gives C0 80. A
  // negative number has all bits of the positive key inverted, so -1 gives 3F 7F.
  const std::pair<std::array<std::uint8_t, 6>, std::string_view> ascending[] = {
      {{0x82, 0, 0, 0, 0, 0x80}, "\x3E\xFF\xFF\xFF\xFF\xFF"},  // -2
      {{0x81, 0, 0, 0, 0, 0x80}, "\x3F\x7F\xFF\xFF\xFF\xFF"},  // -1
      {{0, 0, 0, 0, 0, 0x80}, "\x7F\xFF\xFF\xFF\xFF\xFF"},     // -0
      {{0, 0, 0, 0, 0, 0}, "\x80\0\0\0\0\0"sv},
      {{0x81, 0, 0, 0, 0, 0}, "\xC0\x80\0\0\0\0"sv},   // 1
      {{0x81, 1, 2, 3, 4, 0x40}, "\xC0\xC0\4\3\2\1"},  // Just over 1.5
      {{0x82, 0, 0, 0, 0, 0}, "\xC1\0\0\0\0\0"sv},     // 2
  };
  for (const auto& [real, key] : ascending) EXPECT_EQ(RealToKey(real).view(), key);
  EXPECT_TRUE(std::ranges::is_sorted(ascending, {}, [](const auto& entry) { return RealToKey(entry.first); }));
}

TEST(FileNames, TakeTheirExtensionsAndSplitOnlyOnRequest) {
  const ScopedEngine engine;
  EXPECT_EQ(MakeFileName("DATA.X", "DAT"), "DATA.DAT");
  EXPECT_EQ(MakeFileName(R"(C:\A.B\DATA)", "IX"), R"(C:\A.B\DATA.IX)");
  // A plain name is not split, so the semicolon stays. Just the last extension is replaced.
  EXPECT_EQ(PathsOf("/A; b/x.y.DAT").index, "/A; b/x.y.ix");

  SetFileExtensions({"LDB", "LIX", "LDI", "LSV", "LMG"});
  // The first part serves the data, dialog, save and log files, the second the index. Blanks
  // around the semicolon go, the one inside the name stays.
  const FileblockPaths two = PathsOf(SplitFileblockName("my data ; /i/b"));
  EXPECT_EQ(std::vector({two.data, two.index, two.dialog, two.save, two.log}),
            (std::vector<std::string>{"my data.ldb", "/i/b.lix", "my data.ldi", "my data.lsv", "my data.lmg"}));
  EXPECT_EQ(PathsOf(SplitFileblockName("a;b;c")).save, "c.lsv");
}

}  // namespace
}  // namespace quorvel::test
