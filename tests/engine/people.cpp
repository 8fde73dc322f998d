/*
 * Makes and inspects the fileblocks that the engine tests work on. Records are plain 40-byte
 * strings: Person lays them out, FieldOf cuts a field out again, and the index keys are those same
 * fields. EngineTest builds its files through a People object and closes it, so that tests can
 * open, patch or compare the files as bytes.
 */
#include "people.h"

#include <filesystem>

namespace quorvel::test {
namespace {

constexpr std::size_t kFieldLength = 12;

template <typename T>
std::string LittleEndian(std::initializer_list<T> values) {
  std::string bytes;
  for (const T value : values) {
    bytes.resize(bytes.size() + sizeof value);
    // The view is taken anew for each value, because the resize may have moved the buffer.
    StoreLittleEndian<T>(Writable(bytes), bytes.size() - sizeof value, value);
  }
  return bytes;
}

}  // namespace

// Each text may have at most 12 characters, as the padding is an unsigned difference. A 4-byte
// header and three fields give 4 + 3 * 12 = 40, the length in People::kLength.
std::string Person(std::string_view name, std::string_view town, std::string_view note) {
  std::string record(kRecordHeaderSize, '\0');
  for (const std::string_view field : {name, town, note})
    record.append(field).append(kFieldLength - field.size(), '\0');
  return record;
}

// Fields count from 1, so field 2 starts at 4 + 12 = 16. A text that fills its field has no zero
// and is returned whole. The view points into `person`.
std::string_view FieldOf(std::string_view person, int number) {
  const auto field =
      person.substr(kRecordHeaderSize + static_cast<std::size_t>(number - 1) * kFieldLength, kFieldLength);
  return field.substr(0, field.find('\0'));
}

// 100042 loses its leading 1; the width holds up to number 99999.
std::string NameFor(int number) { return "P" + std::to_string(100000 + number).substr(1); }

bool People::Create(const FileblockName& name, OpenMode mode) {
  return TFileblockObject::Create(name, kLength, kKeys, mode);
}

bool People::Reorganize(const FileblockName& name, OpenMode mode, bool add_empty_keys) {
  return TFileblockObject::Reorganize(name, kLength, kKeys, add_empty_keys, mode);
}

bool People::Resize(const FileblockName& name, int old_length, int new_length, OpenMode mode) {
  return Restructure(name, old_length, new_length, kKeys, true, mode);
}

bool People::ConvertRec(ByteView source, ByteSpan target) {
  std::size_t length = 0;
  return CopyUsedRecord(source, target, length);
}

RecordRef People::Add(const std::string& person) {
  RecordRef ref = 0;
  return AddRecord(ref, AsBytes(person)) ? ref : 0;
}

bool People::Modify(RecordRef ref, const std::string& from, const std::string& to) {
  return ModifyRecord(ref, AsBytes(from), AsBytes(to));
}

std::string People::Read(RecordRef ref) {
  std::string record(kLength, '\0');
  return ReadRecord(ref, Writable(record)) ? record : std::string();
}

std::vector<std::string> People::Walk(int key_number) {
  std::vector<std::string> records;
  RecordRef ref = 0;
  IndexKey key;
  for (bool more = SearchKey(key_number, ref, key); more; more = NextKey(key_number, ref, key)) {
    // A failed read adds an empty string, so the entry keeps its place.
    records.push_back(Read(ref));
  }
  return records;
}

void EngineTest::MakePeople(int count) {
  People people;
  ASSERT_TRUE(people.Create(name_));
  for (int i = 1; i <= count; ++i) ASSERT_EQ(people.Add(Person(NameFor(i), "town " + std::to_string(i % 7))), i);
  ASSERT_TRUE(people.Close());
}

void EngineTest::MakeSmallPages() {
  // Four items of a 12-byte key and 9 more bytes, plus 6 for the page: 4 * 21 + 6 = 90.
  constexpr int kPageSize = 4 * (kFieldLength + 9) + 6;
  MakePeople(0);
  std::string index;
  for (const KeyDescription& key : People::kKeys) {
    index += Longs({-1, 0, 0, kPageSize, 0}) + Words({key.duplicates}) + Longs({0}) + Words({4});
    // The values above take 20 + 2 + 4 + 2 = 28 bytes; zeros fill the page.
    index.append(kPageSize - 28, '\0');
  }
  WriteBytes(paths_.index, index);
}

std::map<std::string, std::string> EngineTest::ReadFolder() const {
  std::map<std::string, std::string> files;
  for (const std::string& name : folder_.Names()) files[folder_ / name] = ReadBytes(folder_ / name);
  return files;
}

void EngineTest::WriteFolder(const std::map<std::string, std::string>& files) const {
  for (const std::string& name : folder_.Names()) std::filesystem::remove(folder_ / name);
  for (const auto& [path, bytes] : files) WriteBytes(path, bytes);
}

TFileblock* EngineTest::Open(OpenMode mode) const {
  TFileblock* fileblock = nullptr;
  OpenFileblock(fileblock, name_, mode);
  return fileblock;
}

std::string Longs(std::initializer_list<std::int32_t> values) { return LittleEndian(values); }
std::string Words(std::initializer_list<std::int16_t> values) { return LittleEndian(values); }

// An offset equal to the file's size appends; one beyond it throws.
void Patch(const std::string& path, std::size_t offset, std::string_view bytes) {
  WriteBytes(path, ReadBytes(path).replace(offset, bytes.size(), bytes));
}

}  // namespace quorvel::test
