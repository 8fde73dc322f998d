// Damaged files end in an error number: never in a crash, a hang or a report of the sanitizers.

#include <random>

#include "engine/variable_records.h"
#include "people.h"

namespace quorvel::test {
namespace {

using Files = std::map<std::string, std::string>;

// SetUp builds one healthy set of files. UseMutationsOf then damages a fresh copy of it in each
// round, runs Read and Change on it and rebuilds it, so a round never inherits earlier damage.
class DamageTest : public EngineTest {
 protected:
  // Four items of 21 bytes behind a page head of 6 bytes: 6 + 4 * 21 = 90. Two levels of such
  // pages hold at most 4 + 5 * 4 = 24 keys, so the people here need a deeper tree.
  static constexpr std::size_t kPageSize = 90;

  DamageTest() : EngineTest(NetworkType::kMicrosoft, kMinPageBuffers) {}

  void SetUp() override {
    MakeSmallPages();
    People people;
    ASSERT_TRUE(people.Open(name_, {}));
    for (int i = 1; i <= 45; ++i) people.Add(Person(NameFor(i), NameFor(i % 5)));
    // Leaves 30 records in use and 15 free slots, with slot 45 at the head of their chain because
    // it was freed last.
    for (int i = 31; i <= 45; ++i) people.Delete(i, people.Read(i));
  }

  /// Changes a few bytes, with a liking for headers and for numbers that look right, or cuts the file.
  void Mutate(std::string& bytes) {
    // The remainder is below the size, so a cut removes at least one byte. The bytes must not be
    // empty on entry, or this divides by zero.
    if (random_() % 20 == 0) return bytes.resize(random_() % bytes.size());
    for (auto changes = 1 + random_() % 6; changes > 0; --changes) {
      const std::size_t offset =
          random_() % (random_() % 8 == 0 ? std::min<std::size_t>(bytes.size(), 28) : bytes.size());
      // Clipped at the end of the file, so that a change never makes it longer: four bytes wanted
      // at two before the end become two.
      const std::size_t length = std::min<std::size_t>(random_() % 3 == 0 ? 4 : 1, bytes.size() - offset);
      const std::uint64_t values[] = {0,        0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, random_() % 5U, random_() % 20U,
                                      random_()};
      // A change of one byte takes the lowest byte of the number, so 0x7FFFFFFF writes FF and
      // 0x80000000 writes 0.
      bytes.replace(offset, length, Longs({static_cast<std::int32_t>(values[random_() % std::size(values)])}), 0,
                    length);
    }
  }

  static void Read(People& people) {
    TFileblock* const fileblock = people.fileblock();
    people.Walk(2);
    IndexKey key = "\xFF";
    RecordRef ref = 0;
    for (bool more = FindKeyAndRef(fileblock, 1, ref, key, ScanDirection::kBackward); more;) {
      more = PrevKey(fileblock, 1, ref, key);
    }
    std::string record(50, '\0');
    std::size_t length = 0;
    for (ref = 0; NextUsedRec(fileblock, ref);) GetVarRec(fileblock, ref, Writable(record), length);
    for (std::uint16_t position = 0, back = 0; position <= 10; position += 5) {
      if (RelPosToKey(fileblock, 1, position, 10, key, ref)) KeyToRelPos(fileblock, 1, back, 10, key, ref);
      if (RelPosToRec(fileblock, position, 10, ref)) RecToRelPos(fileblock, back, 10, ref);
    }
  }

  static void Change(People& people) {
    for (int i = 1; i <= 14; ++i) {
      // Zero has to come with an error number and a reference with none, however damaged the file
      // is.
      const bool added = people.Add(Person(NameFor(100 + i), NameFor(i % 2))) != 0;
      EXPECT_EQ(added, EngineError() == ErrorNumber::kNone);
    }
    for (RecordRef ref = 1; ref <= 30; ++ref) {
      if (const std::string person = people.Read(ref); !person.empty()) people.Delete(ref, person);
    }
  }

  void UseMutationsOf(const std::string& path, const Files& start, int count) {
    for (int round = 0; round < count; ++round) {
      Files files = start;
      Mutate(files[path]);
      WriteFolder(files);
      People people;
      // Of every eight rounds the first two run on a network, and even rounds use save mode, so
      // all four combinations occur.
      if (people.Open(name_, {.save_mode = round % 2 == 0, .network = round % 8 < 2})) {
        // The header may now state another length, while the buffer in Read and the records in
        // Change are made for People::kLength.
        if (people.RecordLength() != People::kLength) continue;
        Read(people);
        Change(people);
      } else {
        ASSERT_NE(EngineError(), ErrorNumber::kNone);
      }
      if (people.Reorganize(name_)) {
        ASSERT_EQ(DefectOfPeople(), "") << round;
      }
    }
  }

  // The fixed seed repeats the same damage in each run, so a failing round can be reproduced.
  std::mt19937 random_{3};
};

TEST_F(DamageTest, InTheDataFile) { UseMutationsOf(paths_.data, ReadFolder(), 400); }

TEST_F(DamageTest, InTheIndexFile) { UseMutationsOf(paths_.index, ReadFolder(), 800); }

TEST_F(DamageTest, InTheDialogFile) {
  TFileblock* fileblock = Open(kNetworkSaveMode);
  const Files with_slots = ReadFolder();
  ASSERT_TRUE(LockFileblock(fileblock));
  Files with_journal;
  {
    const ScopedInterceptor watch([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
      const bool longest = ReadBytes(paths_.dialog).size() > with_journal[paths_.dialog].size();
      // The copy is taken before the truncation goes ahead, while the journal is still whole. Of
      // the journals of the 30 deletes, the longest is kept.
      if (call.kind == host::CallKind::kTruncate && longest) with_journal = ReadFolder();
      return proceed(call);
    });
    for (int i = 1; i <= 30; ++i) ASSERT_TRUE(DeleteKey(fileblock, 1, i, NameFor(i)));
  }
  AbandonFileblock(fileblock);
  UseMutationsOf(paths_.dialog, with_slots, 50);
  UseMutationsOf(paths_.dialog, with_journal, 400);
}

// A station may have to find its place anew from its key before every step, which then leads it back.
TEST_F(DamageTest, KeysOutOfOrderEndAWalkInEitherDirection) {
  MakePeople(5);
  // The keys now read 1, 2, 3, 2, 5. Forward, 3 is followed by a smaller key; backward, the second
  // 2 is followed by a larger one.
  Patch(paths_.index, ReadBytes(paths_.index).find(NameFor(4)), NameFor(2));
  TFileblock* const fileblock = Open(kNetwork);
  for (const auto& [step, start] : {std::pair{&NextKey, 1}, std::pair{&PrevKey, 5}}) {
    RecordRef ref = 0;
    IndexKey key = NameFor(start);
    ASSERT_TRUE(FindKey(fileblock, 1, ref, key));
    int steps = 0;
    while (steps < 10 && step(fileblock, 1, ref, key)) ++steps;
    EXPECT_EQ(EngineError(), ErrorNumber::kConsistencyEndangered);
  }
}

TEST_F(DamageTest, EachKindHasItsNumber) {
  const Files start = ReadFolder();
  const std::string root = ReadBytes(paths_.index).substr(16, 4);
  // A reference counts index records, and each of them holds one page of both indexes, so
  // reference 3 would begin at 3 * 180 = 540.
  const std::size_t root_at = LoadLittleEndian<std::uint32_t>(AsBytes(root)) * 2 * kPageSize;
  // From offset 0 the data header holds the first free slot, the number of free slots, the number
  // of slots, the record length and the number of keys, then the defect mark at 20. Slot 45 with a
  // link to 45 makes a chain that runs in a circle.
  const struct {
    const std::string& path;
    std::size_t offset;
    std::string bytes;
    int error;
  } cases[] = {
      {paths_.data, 20, "\1", 10010},
      {paths_.data, 16, Longs({101}), 10060},
      {paths_.data, 12, Longs({0}), 10020},
      {paths_.data, 8, Longs({20}), 10010},
      {paths_.data, 8, Longs({46}), 10010},
      {paths_.data, 0, Longs({46}), 10170},
      {paths_.data, 0, Longs({3}), 10170},
      {paths_.data, 45 * People::kLength, Longs({45}), 10170},
      {paths_.index, 26, Words({63}), 10122},
      {paths_.index, 12, Longs({91}), 10120},
      {paths_.index, 12, Longs({4 * 40 + 6}), 10121},
      {paths_.index, 12, Longs({kPageSize + (1 << 30)}), 10121},
      {paths_.index, 8, Longs({1000}), 10010},
      {paths_.index, 16, Longs({-5}), 10010},
      {paths_.index, root_at, Words({5}), 10170},
      {paths_.index, root_at + 2, root, 10170},
      {paths_.index, root_at + 14, "\x0D", 10170},
  };
  for (const auto& [path, offset, bytes, error] : cases) {
    WriteFolder(start);
    Patch(path, offset, bytes);
    People people;
    // Open and Add share one check, so the number may come from whichever of them meets the damage
    // first.
    EXPECT_EQ(ErrorOf(people.Open(name_, {}) && people.Add(Person("Ada"))), error) << path.back() << " at " << offset;
  }
}

}  // namespace
}  // namespace quorvel::test
