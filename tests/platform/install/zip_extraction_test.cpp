/*
 * Packs archives with WriteArchive, extracts them into a temporary folder and checks the result
 * code together with what is on disk. The fixture is also the ZipEvents object that ExtractAll
 * reports to, so a test steers the extraction through members such as cancel_at_ and reads back
 * extracted_. The archive lies in a second folder, which keeps it out of the listing of extracted
 * files and provides a place outside that must stay untouched.
 */
#include "platform/install/zip_extraction.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/install/support/archives.h"
#include "support/faults.h"
#include "support/temp_folder.h"

namespace quorvel::install {
namespace {

namespace fs = std::filesystem;

using test::PackedFile;
using test::ReadBytes;
using test::WriteBytes;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ZipExtractionTest : public ::testing::Test, public ZipEvents {
 protected:
  // Declines one name, so that a test can show a file surviving its namesake in the archive.
  bool Replace(const std::string& target) override { return !target.ends_with("kept"); }
  void Extracting() override { ++extracted_; }
  // Returning false cancels. With the default limit, the largest 64-bit number, this does not
  // happen here.
  bool Status(const ZipEntry& /*entry*/, std::uint64_t bytes_done) override { return bytes_done < cancel_at_; }

  ZipResult Extract(const std::vector<PackedFile>& files) {
    test::WriteArchive(archive_, files);
    return Extract();
  }
  // The result of Open is dereferenced at once, so the archive has to be one that opens. The test
  // with damaged bytes checks this first.
  ZipResult Extract() { return ExtractAll(*ZipArchive::Open(archive_), folder_.path(), *this); }

  void ExpectOnlyTheOldProgram() {
    EXPECT_THAT(folder_.Names(), ElementsAre("program"));
    EXPECT_EQ(ReadBytes(folder_ / "program"), "old");
  }

  // archive_ is built from this member, which therefore has to be declared before it.
  const test::TempFolder elsewhere_;
  const test::TempFolder folder_;
  const std::string archive_ = elsewhere_ / "product.1";
  const std::string large_ = test::Noise(200'000);
  int extracted_ = 0;
  std::uint64_t cancel_at_ = UINT64_MAX;
};

TEST_F(ZipExtractionTest, WritesFilesAndFoldersWithTheirTimeAndOrdinaryPermissions) {
  WriteBytes(folder_ / "kept", "mine");
  WriteBytes(folder_ / "notes.txt", "old");
  // The modes carry set-id bits and a read-only mark, which are not to be taken over: 0755 and
  // 0644 are expected. A backslash separates folders like a slash, and two dots inside a longer
  // name are no step upwards.
  ASSERT_EQ(Extract({{"program", large_, 0106755},
                     {"NOTES.TXT", "new", 0100444},
                     {"kept", "theirs"},
                     {"empty/", "", 040755},
                     {"a\\b/Größe..txt", ""}}),
            ZipResult::kSuccess);

  EXPECT_THAT(folder_.Names(), ElementsAre("a", "empty", "kept", "notes.txt", "program"));
  // Five entries, less the one that Replace declines.
  EXPECT_EQ(extracted_, 4);
  // Compared inside EXPECT_TRUE, so a failure does not print 200,000 bytes.
  EXPECT_TRUE(ReadBytes(folder_ / "program") == large_);
  EXPECT_EQ(ReadBytes(folder_ / "kept"), "mine");
  EXPECT_EQ(ReadBytes(folder_ / "notes.txt"), "new");
  EXPECT_TRUE(fs::is_regular_file(folder_ / "a/b/Größe..txt"));
  EXPECT_EQ(fs::status(folder_ / "program").permissions(), fs::perms{0755});
  EXPECT_EQ(fs::status(folder_ / "notes.txt").permissions(), fs::perms{0644});
  EXPECT_EQ(host::GetInfo(folder_ / "program")->modified.time_since_epoch(), std::chrono::seconds(test::kPackedTime));
}

TEST_F(ZipExtractionTest, RefusesAnArchiveThatReachesOutsideBeforeWritingAnything) {
  const std::vector<PackedFile> attacks = {
      {elsewhere_ / "x", "!"}, {"\\x", "!"},          {"C:x", "!"},        {"c:\\x", "!"},         {"../x", "!"},
      {"a/../../x", "!"},      {"a\\..\\..\\x", "!"}, {"../", "", 040755}, {"x", "/etc", 0120777}, {"x", "", 010644}};
  for (const PackedFile& attack : attacks) {
    // The harmless entry comes first, so the folder stays empty only if the whole list is checked
    // before the first write. The last two bad entries have plain names but are a symbolic link
    // and a pipe by their modes.
    EXPECT_EQ(Extract({{"harmless", "."}, attack}), ZipResult::kBadStructure) << attack.name;
  }
  // Both names mean one file once case, separators and the leading "./" are set aside.
  EXPECT_EQ(Extract({{"a/twice", "1"}, {"./A\\TWICE", "2"}}), ZipResult::kNameRepeated);
  EXPECT_THAT(folder_.Names(), IsEmpty());
}

TEST_F(ZipExtractionTest, NeverFollowsALinkThatIsAlreadyInTheFolder) {
  WriteBytes(elsewhere_ / "victim", "safe");
  fs::create_directory_symlink(elsewhere_.path(), folder_ / "sub");
  fs::create_symlink(elsewhere_ / "victim", folder_ / "file");

  // A link in place of a folder stops the extraction, while a link in place of a file is replaced
  // by a real file. In both cases the link's target keeps its contents.
  EXPECT_EQ(Extract({{"SUB/victim", "!"}}), ZipResult::kFileSystemError);
  EXPECT_EQ(Extract({{"file", "new"}}), ZipResult::kSuccess);
  EXPECT_EQ(ReadBytes(folder_ / "file"), "new");
  EXPECT_EQ(ReadBytes(elsewhere_ / "victim"), "safe");
}

TEST_F(ZipExtractionTest, AFullDiskOrACancelKeepsTheOldFile) {
  WriteBytes(folder_ / "program", "old");
  test::WriteArchive(archive_, {{"program", large_}, {"later", "."}});
  {
    const test::Fault full(test::FullDisk(2));
    EXPECT_EQ(Extract(), ZipResult::kDiskFull);
  }
  ExpectOnlyTheOldProgram();
  // Cancels when the last byte of the first file is reported, the latest point at which its old
  // version must still be in place.
  cancel_at_ = large_.size();
  EXPECT_EQ(Extract(), ZipResult::kCancelled);
  ExpectOnlyTheOldProgram();
}

TEST_F(ZipExtractionTest, NoDamagedByteOrMissingEndGivesAWrongFile) {
  const std::string contents = "Some contents, and some more contents, and then some more contents.";
  const test::Fault quick({.nth = INT_MAX, .skip_commits = true});
  // Stored contents pass through no decompressor that might notice a change, so both forms are
  // tried.
  for (const bool compressed : {true, false}) {
    test::WriteArchive(archive_, {{"program", contents, 0100644, compressed}});
    const std::string sound = ReadBytes(archive_);
    for (std::size_t i = 0; i < sound.size(); ++i) {
      SCOPED_TRACE(i);
      WriteBytes(archive_, sound.substr(0, i));
      const std::unique_ptr<ZipArchive> truncated = ZipArchive::Open(archive_);
      EXPECT_TRUE(!truncated || truncated->entries().empty());

      // The exclusive or flips two bits, so the byte is sure to differ: 50h becomes 44h.
      WriteBytes(archive_, std::string(sound).replace(i, 1, 1, static_cast<char>(sound[i] ^ 0x14)));
      WriteBytes(folder_ / "program", "old");
      if (!ZipArchive::Open(archive_)) continue;
      const bool succeeded = Extract() == ZipResult::kSuccess;
      if (!succeeded) ExpectOnlyTheOldProgram();
      // A name has no checksum, so the right contents may land under a wrong one.
      for (const std::string& name : folder_.Names()) {
        EXPECT_THAT(ReadBytes(folder_ / name), AnyOf("old", contents));
        // Empties the folder, as a file under a damaged name would otherwise still be there in the
        // next round.
        fs::remove_all(folder_ / name);
      }
    }
  }
}

}  // namespace
}  // namespace quorvel::install
