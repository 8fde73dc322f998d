// Extracting any archive, which must never touch anything outside its folder.

#include <filesystem>
#include <set>

#include "fuzz/support/target.h"
#include "platform/install/support/archives.h"
#include "platform/install/zip_extraction.h"
#include "platform/text/lines.h"
#include "support/faults.h"

namespace quorvel::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "product.zip";

/// A name inside an archive cannot change its length and leave the archive whole. So an input may be a list of names.
constexpr const char* kListName = "names.txt";

void PackList(const test::TempFolder& folder) {
  std::string list = test::ReadBytes(folder / kListName);
  // The packer would refuse two names that are one in its own encoding.
  std::erase_if(list, [](char c) { return c == '\0' || static_cast<unsigned char>(c) >= 0x80; });
  const std::vector<std::string> lines = text::SplitIncomingLines(list);
  std::vector<test::PackedFile> files;
  for (const std::string& name : std::set(lines.begin(), lines.end())) {
    if (!name.empty()) files.push_back({name, "x", 0, false});
  }
  test::WriteArchive(folder / kName, files);
}

/// Replaces or keeps files as the choices say, and cancels a file that is too large to be worth the time.
class Events : public install::ZipEvents {
 public:
  explicit Events(const Input& input) : choose_(input.Chooser()) {}

  bool Replace(const std::string& /*target*/) override { return !choose_.ConsumeBool(); }
  void Extracting() override {}

  bool Status(const install::ZipEntry& entry, std::uint64_t bytes_done) override {
    EXPECT_LE(bytes_done, entry.size);
    return bytes_done < 100'000;
  }

 private:
  FuzzedDataProvider choose_;
};

bool IsInside(const std::string& folder, std::string_view path) {
  std::error_code leads_nowhere;
  const fs::path relative =
      fs::weakly_canonical(fs::path(path).parent_path(), leads_nowhere).lexically_relative(folder);
  return leads_nowhere || (!relative.empty() && *relative.begin() != "..");
}

}  // namespace

std::vector<Input> Seeds() {
  const std::vector<test::PackedFile> archives[] = {
      {{"program", "text", 0100755, false}, {"docs/", "", 0040755}, {"docs/read me.txt", std::string(70'000, 'x')}},
      {{"OLD.TXT", "new", 0}, {"a\\.b\\c", "", 0, false}, {"old.txu", "twin"}},
      {{"shortcut", "..", 0120777, false}},
  };
  std::vector<Input> seeds;
  for (const char* list :
       {"a/./b\nA\\c/\nOld.txt", "./LINK/a", "a/../../b", "C:a", "\\a", "a/b\nA//B", "link\nlink.a/b"}) {
    seeds.push_back({"", {{kListName, list}}});
  }
  for (const std::vector<test::PackedFile>& files : archives) {
    const test::TempFolder folder;
    test::WriteArchive(folder / kName, files);
    seeds.push_back(Input::Of(folder));
  }
  return seeds;
}

void Run(const Input& input) {
  const test::TempFolder folder;
  input.WriteTo(folder);
  if (input.files.contains(kListName)) PackList(folder);
  const std::unique_ptr<install::ZipArchive> archive = install::ZipArchive::Open(folder / kName);
  if (!archive) return;

  const std::string destination = fs::canonical(folder.path()) / "product";
  fs::create_directory(destination);
  fs::create_directory_symlink("..", destination + "/link");
  test::WriteBytes(destination + "/old.txt", "old");

  // The check comes before the call, so a run that fails has done no harm.
  const test::ScopedInterceptor guard([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
    for (const std::string_view path : {call.path, call.new_path}) {
      EXPECT_TRUE(path.empty() || !test::ChangingCalls()(call) || IsInside(destination, path)) << path;
    }
    return test::IsCommit(call) ? host::Error::kNone : proceed(call);
  });
  Events events(input);
  EXPECT_NE(install::ZipResultText(install::ExtractAll(*archive, destination, events)), "");
}

}  // namespace quorvel::fuzz
