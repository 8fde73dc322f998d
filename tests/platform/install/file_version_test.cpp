/*
 * Builds small libraries with LibraryWithVersion and checks what version text is read back,
 * through a file on disk or straight from bytes. A sound library has to give its text and another
 * kind of file an empty one, while a damaged one is only held to limits.
 */
#include "platform/install/file_version.h"

#include <gmock/gmock.h>

#include "platform/install/support/libraries.h"
#include "support/temp_folder.h"

namespace quorvel::install {
namespace {

using enum test::LibraryFormat;

TEST(FileVersionTest, ReadsTheTextOfTheFirstLanguageFromEachKindOfLibrary) {
  const test::TempFolder folder;
  for (const test::LibraryFormat format : {k16Bit, k32Bit, k64Bit}) {
    test::WriteBytes(folder / "shared.dll", test::LibraryWithVersion(format, "2.31.000"));
    // Written in lower case and asked for in upper case, so the lookup has to ignore case.
    EXPECT_EQ(GetFileVersionText(folder / "SHARED.DLL"), "2.31.000");
  }
}

TEST(FileVersionTest, IsEmptyForAnyOtherFile) {
  EXPECT_EQ(GetFileVersionText("/no/such/file"), "");
  EXPECT_EQ(GetFileVersionText("/bin/sh"), "");
  for (const std::string key : {"Translation", "040904E4", "NE"}) {
    std::string library = test::LibraryWithVersion(k16Bit, "1.0");
    // One changed letter hides the key from a reader. The 16-bit form keeps its text in single
    // bytes, so find() can locate the key.
    library[library.find(key)] = 'x';
    EXPECT_EQ(VersionTextOf(AsBytes(library)), "") << key;
  }
}

TEST(FileVersionTest, StaysInsideADamagedLibrary) {
  for (const test::LibraryFormat format : {k16Bit, k32Bit}) {
    const std::string sound = test::LibraryWithVersion(format, "1.0");
    for (std::size_t i = 0; i < sound.size(); ++i) {
      // A vector ends where its memory ends, which lets the sanitizer see a read beyond it.
      const std::vector<std::uint8_t> truncated(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_THAT(VersionTextOf(truncated), ::testing::AnyOf("", "1.0")) << i;
      for (const std::uint8_t byte : {0x00, 0x01, 0xFF}) {
        std::vector<std::uint8_t> damaged(sound.begin(), sound.end());
        damaged[i] = byte;
        // Damage may alter the text itself, so only its length is bounded.
        EXPECT_LT(VersionTextOf(damaged).size(), sound.size()) << i;
      }
    }
  }
}

}  // namespace
}  // namespace quorvel::install
