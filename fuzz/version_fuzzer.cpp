// Finding the version text in any file that is taken for a Windows library.

#include "fuzz/support/target.h"
#include "platform/install/file_version.h"
#include "platform/install/support/libraries.h"
#include "platform/text/code_page.h"

namespace quorvel::fuzz {

std::vector<Input> Seeds() {
  using enum test::LibraryFormat;
  std::vector<Input> seeds;
  for (const test::LibraryFormat format : {k16Bit, k32Bit, k64Bit}) {
    seeds.push_back({"", {{"shared.dll", test::LibraryWithVersion(format, "2.31.000")}}});
  }
  return seeds;
}

void Run(const Input& input) {
  for (const auto& [name, contents] : input.files) {
    // In a buffer of its exact size, so that the sanitizer sees a read of one byte too many.
    const std::vector<std::uint8_t> file(contents.begin(), contents.end());
    EXPECT_TRUE(text::IsValidUtf8(install::VersionTextOf(file)));
  }
}

}  // namespace quorvel::fuzz
