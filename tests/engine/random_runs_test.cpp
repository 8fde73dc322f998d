// Long random runs against an in-memory model.

#include <map>
#include <random>
#include <set>

#include "people.h"

namespace quorvel::test {
namespace {

using Entry = std::pair<std::string, RecordRef>;

// Drives the key functions directly and repeats each change on a std::set, whose order by key and
// then by reference is the one expected of the index. No records are stored behind the keys. The
// fixed seed makes a run repeat the same steps.
class RandomKeys : public EngineTest, public testing::WithParamInterface<std::tuple<int, bool>> {
 protected:
  RandomKeys() : EngineTest(NetworkType::kNone, std::get<0>(GetParam())) {}

  /// Among duplicates few keys with many references; otherwise the key decides the reference.
  Entry RandomEntry() {
    const auto number = static_cast<int>(random_() % 20000);
    const int key = duplicates_ ? number % 300 : number;
    // Number 0 gives the empty key. The first byte wraps, so neighbouring numbers lie apart in the
    // index: 7 gives 259 % 256 = 3. The digits keep keys distinct where that byte coincides, as
    // for 1 and 257.
    return {key == 0 ? "" : std::string(1, static_cast<char>(key * 37)) + std::to_string(key), number + 1};
  }

  void Add() {
    const Entry entry = RandomEntry();
    // The model takes a pair only if it is new, so its answer tells whether 10230 is due.
    ASSERT_EQ(ErrorOf(AddKey(fileblock_, 1, entry.second, entry.first)), model_.insert(entry).second ? 0 : 10230);
  }

  void Delete(bool for_certain) {
    Entry entry = RandomEntry();
    // One of the first 90 entries is sure to exist; a random pair may be missing, and then 10220
    // is due.
    if (for_certain && !model_.empty())
      entry = *std::next(model_.begin(), random_() % std::min<std::size_t>(model_.size(), 90));
    ASSERT_EQ(ErrorOf(DeleteKey(fileblock_, 1, entry.second, entry.first)), model_.erase(entry) == 1 ? 0 : 10220);
  }

  /// Finds a place, and steps on from it in either direction while the index changes in between.
  void Wander() {
    const Entry start = RandomEntry();
    IndexKey key = start.first;
    RecordRef ref = start.second;
    ASSERT_EQ(KeyExists(fileblock_, 1, ref, key), model_.contains(start));
    auto expected = model_.lower_bound(start);
    bool found = FindKeyAndRef(fileblock_, 1, ref, key, ScanDirection::kForward);
    for (int step = 0; step < 8; ++step) {
      ASSERT_EQ(found, expected != model_.end());
      if (!found) return;
      const Entry here{key.view(), ref};
      ASSERT_EQ(here, *expected);
      if (random_() % 4 == 0) Add();
      // Erasing invalidates `expected`, so both branches below look their place up again from
      // `here`. That also takes in an entry which Add has just put beside it.
      if (random_() % 8 == 0 && model_.erase(here) == 1) {
        ASSERT_TRUE(DeleteKey(fileblock_, 1, ref, key));
      }
      if (random_() % 2 == 0) {
        expected = model_.upper_bound(here);
        found = NextKey(fileblock_, 1, ref, key);
      } else {
        // The predecessor stands just before the first entry not below `here`, whether `here`
        // still exists or not. If there is none, end() matches a PrevKey that finds nothing.
        expected = model_.lower_bound(here) == model_.begin() ? model_.end() : std::prev(model_.lower_bound(here));
        found = PrevKey(fileblock_, 1, ref, key);
      }
    }
  }

  void ReopenAndCompare() {
    ASSERT_TRUE(CloseFileblock(fileblock_));
    ASSERT_EQ(FindDefect(paths_), "");
    deepest_ = std::max(deepest_, TreeDepth(paths_, 1));
    ASSERT_TRUE(fileblock_ = Open({.save_mode = random_() % 4 == 0}));
    std::vector<Entry> entries;
    IndexKey key;
    // References start at 1, so an empty key with reference 0 lies before every entry.
    for (RecordRef ref = 0; NextKey(fileblock_, 1, ref, key);) entries.emplace_back(key.view(), ref);
    ASSERT_TRUE(std::ranges::equal(entries, model_));
  }

  const bool duplicates_ = std::get<1>(GetParam());
  std::mt19937 random_{7};
  std::set<Entry> model_;
  TFileblock* fileblock_ = nullptr;
  int deepest_ = 0;
};

TEST_P(RandomKeys, AgreeWithAModelWhileTheTreeGrowsToThreeLevelsAndShrinksToNothing) {
  ASSERT_TRUE(MakeFileblock(name_, 21, {{8, duplicates_}}));
  ASSERT_TRUE(fileblock_ = Open());
  for (const bool growing : {true, false, true}) {
    // Growing adds on 12 of 16 throws and tries a deletion on 3. Shrinking deletes on 15, on 7 of
    // them for certain, until the model is empty.
    for (int step = 1; growing ? model_.size() < 6000 : !model_.empty(); ++step) {
      const auto dice = random_() % 16;
      if (dice == 0) {
        Wander();
      } else if (growing && dice > 3) {
        Add();
      } else {
        Delete(!growing && dice % 2 == 0);
      }
      if (step % 2500 == 0) ReopenAndCompare();
      // A failed ASSERT in a helper leaves only that helper, so the loop has to ask.
      if (HasFatalFailure()) return;
    }
    ASSERT_NO_FATAL_FAILURE(ReopenAndCompare());
  }
  EXPECT_EQ(deepest_, 3);
}

INSTANTIATE_TEST_SUITE_P(BuffersAndDuplicates, RandomKeys, testing::Combine(testing::Values(8, 32), testing::Bool()));

struct RecordRun {
  NetworkType network_type;
  int page_buffers;
  OpenMode mode;
  int steps;
};

// Runs People against a map from references to records. The set names_ repeats the unique names in
// that map, so the two must change together.
class RandomRecords : public EngineTest, public testing::WithParamInterface<RecordRun> {
 protected:
  RandomRecords() : EngineTest(GetParam().network_type, GetParam().page_buffers) {}

  void ChangeSomething(People& people) {
    const std::string name = NameFor(static_cast<int>(random_() % 50000));
    const std::string person = Person(name, random_() % 9 == 0 ? "" : "town " + std::to_string(random_() % 40));
    const auto dice = random_() % 10;
    // Takes the first used reference at or above a random one. An empty model draws 0 and gets
    // end(), which turns the step into an Add.
    const auto victim = model_.lower_bound(static_cast<RecordRef>(random_() % (model_.size() + 1)));
    if (dice < 7 || victim == model_.end()) {
      const RecordRef ref = people.Add(person);
      ASSERT_EQ(ErrorOf(ref), names_.insert(name).second ? 0 : 10230);
      // A reference handed out must not belong to a record that still exists.
      ASSERT_TRUE(ref == 0 || model_.emplace(ref, person).second);
      return;
    }
    // A copy, because FieldOf returns a view into the record that is erased or overwritten below.
    const std::string old_name(FieldOf(victim->second, 1));
    if (dice == 7) {
      ASSERT_TRUE(people.Delete(victim->first, victim->second));
      model_.erase(victim);
      names_.erase(old_name);
      return;
    }
    // A record may keep its own name. Only the name of another one clashes, and then the stored
    // record must stay as it was.
    const bool clash = name != old_name && names_.contains(name);
    ASSERT_EQ(ErrorOf(people.Modify(victim->first, victim->second, person)), clash ? 10230 : 0);
    if (clash) return;
    victim->second = person;
    // Erasing comes first: in the other order an unchanged name would drop out of the set.
    names_.erase(old_name);
    names_.insert(name);
  }

  std::mt19937 random_{11};
  std::map<RecordRef, std::string> model_;
  std::set<std::string> names_;
};

TEST_P(RandomRecords, AgreeWithAModel) {
  People people;
  ASSERT_TRUE(people.Create(name_, GetParam().mode));
  for (int round = 0; round < 4; ++round) {
    for (int step = 0; step < GetParam().steps / 4; ++step) ASSERT_NO_FATAL_FAILURE(ChangeSomething(people));
    ASSERT_TRUE(people.Close());
    ASSERT_EQ(DefectOfPeople(), "");
    ASSERT_TRUE(StoredRecords(paths_.data) == model_);
    ASSERT_TRUE(people.Open(name_, GetParam().mode));
  }
  const std::vector<std::string> by_name = people.Walk();
  EXPECT_TRUE(std::ranges::equal(by_name, names_, {}, [](const std::string& person) { return FieldOf(person, 1); }));
  // Reorganizing may give records new references, so the result is compared in the order of names
  // and not with model_.
  ASSERT_TRUE(people.Reorganize(name_, GetParam().mode));
  EXPECT_TRUE(people.Walk() == by_name);
  EXPECT_EQ(DefectOfPeople(), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomRecords,
                         testing::Values(RecordRun{NetworkType::kNone, 8, {}, 10000},
                                         RecordRun{NetworkType::kNone, 32, {}, 10000},
                                         RecordRun{NetworkType::kNone, 8, kSaveMode, 3000},
                                         RecordRun{NetworkType::kNone, 32, kNetworkSaveMode, 1000},
                                         RecordRun{NetworkType::kMicrosoft, 8, kNetwork, 2000},
                                         RecordRun{NetworkType::kNovell, 32, kNetworkSaveMode, 2000}));

}  // namespace
}  // namespace quorvel::test
