#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/fileblock_object.h"
#include "engine/support/scoped_engine.h"
#include "engine/support/structure_check.h"
#include "support/temp_folder.h"

namespace quorvel::test {

inline constexpr OpenMode kSaveMode{.save_mode = true};
inline constexpr OpenMode kNetwork{.network = true};
inline constexpr OpenMode kNetworkSaveMode{.save_mode = true, .network = true};

/// A record of three texts of 12 characters: a unique name, a town that may repeat, and a note without an index.
std::string Person(std::string_view name, std::string_view town = "", std::string_view note = "");
std::string_view FieldOf(std::string_view person, int number);

/// "P00042": in the order of the numbers.
std::string NameFor(int number);

/// A fileblock object for such records, which notes the errors that reach its hook.
class People : public TFileblockObject {
 public:
  static constexpr int kLength = 40;
  static inline const TKeyDescriptions kKeys{{12, false}, {12, true}};

  static IndexKey KeyOf(ByteView record, int key_number) { return FieldOf(AsText(record), key_number); }

  using TFileblockObject::Open;
  bool Create(const FileblockName& name, OpenMode mode = {});
  bool Reorganize(const FileblockName& name, OpenMode mode = {}, bool add_empty_keys = true);

  /// Rewrites the records with another length, cut or padded with zeros.
  bool Resize(const FileblockName& name, int old_length, int new_length, OpenMode mode = {});

  /// 0 when it failed.
  RecordRef Add(const std::string& person);
  bool Modify(RecordRef ref, const std::string& from, const std::string& to);
  bool Delete(RecordRef ref, const std::string& person) { return DeleteRecord(ref, AsBytes(person)); }

  /// Empty when it failed.
  std::string Read(RecordRef ref);

  /// The records in the order of an index, as far as they can be read.
  std::vector<std::string> Walk(int key_number = 1);

  std::vector<ErrorNumber> reported;

 protected:
  IndexKey BuildKey(ByteView record, int key_number) const override { return KeyOf(record, key_number); }
  bool RecordsEqual(ByteView a, ByteView b) const override { return AsText(a) == AsText(b); }
  bool ConvertRec(ByteView source, ByteSpan target) override;
  void ErrorHook() override { reported.push_back(EngineError()); }
};

/// A running engine, and the name of a fileblock in a fresh folder.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(NetworkType network_type = NetworkType::kNone, int page_buffers = 32)
      : engine_(network_type, page_buffers) {}

  /// Makes a closed fileblock of people with the names 1 to `count`, who live in seven towns.
  void MakePeople(int count);

  /// Makes an empty one whose pages hold four items, as another program might: a few records then make deep trees.
  void MakeSmallPages();

  /// The files of the folder by their paths, and back.
  std::map<std::string, std::string> ReadFolder() const;
  void WriteFolder(const std::map<std::string, std::string>& files) const;

  std::string DefectOfPeople() const { return FindDefect(paths_, People::KeyOf); }

  /// Null when it failed.
  TFileblock* Open(OpenMode mode = {}) const;

  TempFolder folder_;
  SkipCommits skip_commits_;
  ScopedEngine engine_;
  const FileblockName name_ = folder_ / "my people.v2.dat";
  const FileblockPaths paths_ = PathsOf(name_);
};

inline ByteSpan Writable(std::string& text) { return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()}; }

/// The little-endian bytes of numbers.
std::string Longs(std::initializer_list<std::int32_t> values);
std::string Words(std::initializer_list<std::int16_t> values);

void Patch(const std::string& path, std::size_t offset, std::string_view bytes);

/// The error number that a call left; 0 after success.
template <typename Result>
int ErrorOf(const Result&) {
  return static_cast<int>(EngineError());
}

}  // namespace quorvel::test
