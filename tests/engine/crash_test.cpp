// One day's work, with every file call failing in turn, the process stopped at every write, and the power cut.

#include <set>

#include "people.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

using host::CallKind;
using Files = std::map<std::string, std::string>;

/// An add has no `before`, a delete no `after`. No two changes concern the same record.
struct Change {
  RecordRef ref;
  std::string before;
  std::string after;
};

enum class Outcome { kNotMade, kMade, kUnknown };

struct Setting {
  NetworkType network_type;
  OpenMode mode;
};

class CrashTest : public EngineTest, public testing::WithParamInterface<Setting> {
 protected:
  static constexpr int kWiderLength = 48;

  CrashTest() : EngineTest(GetParam().network_type, kMinPageBuffers) {}

  // The adds split pages up to the root and take several from the free chain at once; the deletes merge them again.
  void SetUp() override {
    MakeSmallPages();
    People people;
    ASSERT_TRUE(people.Open(name_, {}));
    for (int i = 1; i <= 40; ++i) ASSERT_EQ(people.Add(Resident(i)), i);
    for (int i = 40; i > 21; --i) ASSERT_TRUE(people.Delete(i, Resident(i)));
    for (int i = 1; i <= 21; ++i) residents_.insert(Resident(i));
    ASSERT_TRUE(people.Close());
    start_ = ReadFolder();

    // A delete comes first, since it changes the indexes before the data file has had a commit.
    changes_.push_back({21, Resident(21), ""});
    for (int i = 50; i < 55; ++i) changes_.push_back({0, "", Resident(i)});
    // Within the half of the record that a torn write reaches: a rewrite is not journaled.
    changes_.push_back({9, Resident(9), Person("moved", "z 9")});
    for (int i = 1; i <= 4; ++i) changes_.push_back({i, Resident(i), ""});
  }

  static std::string Resident(int number) { return Person(NameFor(number), "t " + std::to_string(number % 10)); }

  /// Tells `done` the outcome of each change, and returns whether everything succeeded.
  bool Work(const std::function<void(bool)>& done) {
    People people;
    if (!people.Open(name_, GetParam().mode)) return false;
    bool all_well = true;
    for (const Change& change : changes_) {
      const bool made = change.before.empty()  ? people.Add(change.after) != 0
                        : change.after.empty() ? people.Delete(change.ref, change.before)
                                               : people.Modify(change.ref, change.before, change.after);
      EXPECT_EQ(made, EngineError() == ErrorNumber::kNone);
      done(made);
      all_well = all_well && made;
    }
    if (!people.Close()) return false;
    const bool was_sound = FindDefect(paths_, People::KeyOf).empty();
    EXPECT_TRUE(was_sound || !all_well);
    return was_sound && people.Resize(name_, People::kLength, kWiderLength, GetParam().mode) && people.Close() &&
           all_well;
  }

  /// Does what a user would do next, and expects a sound fileblock with the right records.
  void ExpectRecovery(std::vector<Outcome> outcomes) {
    outcomes.resize(changes_.size(), Outcome::kNotMade);
    if (InspectSaveFile(name_) != SaveFileState::kAbsent) {
      ASSERT_EQ(InspectSaveFile(name_), SaveFileState::kHoldsData);
      ExpectRecords(paths_.save, outcomes);
      ASSERT_TRUE(UndoStoppedRestructure(name_));
    }
    People people;
    if (!people.Open(name_, GetParam().mode)) {
      ASSERT_EQ(EngineError(), ErrorNumber::kNeedsReindexing);
      const int length = ReadRecordLength(paths_.data).value();
      ASSERT_TRUE(people.Resize(name_, length, length, GetParam().mode));
    }
    ASSERT_EQ(people.NumberOfKeys(), 2);
    ASSERT_TRUE(people.Close());
    ASSERT_EQ(DefectOfPeople(), "");
    ExpectRecords(paths_.data, outcomes);
  }

  void ExpectRecords(const std::string& path, const std::vector<Outcome>& outcomes) const {
    std::multiset<std::string> stored;
    for (const auto& [ref, record] : StoredRecords(path)) stored.insert(record.substr(0, People::kLength));
    std::multiset<std::string> expected = residents_;
    for (std::size_t i = 0; i < changes_.size(); ++i) {
      const Change& change = changes_[i];
      const bool shows = change.after.empty() ? !stored.contains(change.before) : stored.contains(change.after);
      if (outcomes[i] == Outcome::kNotMade || (outcomes[i] == Outcome::kUnknown && !shows)) continue;
      expected.erase(change.before);
      if (!change.after.empty()) expected.insert(change.after);
    }
    ASSERT_EQ(stored, expected);
  }

  void FailEveryCall(FaultPlan plan, Outcome of_failed_change) {
    plan.tear = plan.skip_commits = true;
    for (bool fired = true; fired && !HasFailure(); ++plan.nth) {
      SCOPED_TRACE(plan.nth);
      WriteFolder(start_);
      std::vector<Outcome> outcomes;
      {
        const Fault fault(plan);
        const bool all_well = Work([&](bool made) { outcomes.push_back(made ? Outcome::kMade : of_failed_change); });
        fired = fault.fired();
        EXPECT_TRUE(all_well || fired);
      }
      ExpectRecovery(outcomes);
    }
    EXPECT_GT(plan.nth, 100);
  }

  Files start_;
  std::multiset<std::string> residents_;
  std::vector<Change> changes_;
};

TEST_P(CrashTest, AnyOneCallFails) {
  // On a network it may be the unlock that fails, with the change made.
  FailEveryCall({}, GetParam().mode.network ? Outcome::kUnknown : Outcome::kNotMade);
}

TEST_P(CrashTest, EveryCallFailsFromAnyOneOn) {
  // Not with a conflict, nor at a lock: those would be waited for, each time.
  FailEveryCall({.filter = [](const host::Call& call) { return call.kind != CallKind::kLock; },
                 .kind = FaultPlan::Kind::kFailFromThenOn,
                 .error = host::Error::kInvalidHandle},
                Outcome::kUnknown);
}

TEST_P(CrashTest, TheProcessStopsAtAnyWrite) {
  FaultPlan plan{.filter = ChangingCalls(), .kind = FaultPlan::Kind::kStop, .tear = true, .skip_commits = true};
  for (int status = ChildProcess::kKilled; status != 0 && !HasFailure(); ++plan.nth) {
    SCOPED_TRACE(plan.nth);
    WriteFolder(start_);
    ChildProcess child([&](Channel& parent) {
      const Fault fault(plan);
      EXPECT_TRUE(Work([&](bool) { parent.Send(); }));
    });
    std::vector<Outcome> outcomes;
    while (child.Receive() == 0) outcomes.push_back(Outcome::kMade);
    outcomes.push_back(Outcome::kUnknown);
    status = child.Wait();
    ASSERT_TRUE(status == 0 || status == ChildProcess::kKilled);
    ExpectRecovery(outcomes);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CrashTest,
                         testing::Values(Setting{NetworkType::kNone, {}}, Setting{NetworkType::kNone, kSaveMode},
                                         Setting{NetworkType::kMicrosoft, kNetwork},
                                         Setting{NetworkType::kNovell, kNetworkSaveMode}));

/// What is sure to be on disk: of a file its last commit, and of a new file nothing before its folder's commit.
class Disk {
 public:
  explicit Disk(Files files) : committed_(std::move(files)) {}

  void Note(const host::Call& call) {
    const std::string path(call.path);
    if (call.kind == CallKind::kCreate) unnamed_.insert(path);
    if (call.kind == CallKind::kCommitFolder) unnamed_.clear();
    if (call.kind == CallKind::kCommit) committed_[path] = ReadBytes(path);
    if (call.kind == CallKind::kRename) committed_[std::string(call.new_path)] = committed_[path];
    if (call.kind == CallKind::kRename || call.kind == CallKind::kDelete) committed_.erase(path);
  }

  /// Each file either as it is now or with what was not committed dropped.
  std::vector<Files> AfterAPowerCut(const Files& now) {
    std::vector<Files> states{now};
    for (const auto& [path, bytes] : now) {
      for (Files state : std::vector(states)) {
        state[path] = committed_[path];
        if (unnamed_.contains(path)) state.erase(path);
        states.push_back(std::move(state));
      }
    }
    return states;
  }

 private:
  Files committed_;
  std::set<std::string> unnamed_;
};

using PowerCutTest = CrashTest;

TEST_P(PowerCutTest, SaveModeLosesNothingThatSucceeded) {
  std::map<Files, std::size_t> changes_made_by_state;
  {
    Disk disk(start_);
    std::size_t made = 0;
    const ScopedInterceptor watch([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
      if (call.kind != CallKind::kRead) {
        for (const Files& state : disk.AfterAPowerCut(ReadFolder())) changes_made_by_state[state] = made;
      }
      const host::Error error = IsCommit(call) ? host::Error::kNone : proceed(call);
      if (error == host::Error::kNone) disk.Note(call);
      return error;
    });
    ASSERT_TRUE(Work([&](bool) { ++made; }));
  }
  for (const auto& [state, made] : changes_made_by_state) {
    WriteFolder(state);
    std::vector<Outcome> outcomes(made, Outcome::kMade);
    outcomes.push_back(Outcome::kUnknown);
    ASSERT_NO_FATAL_FAILURE(ExpectRecovery(outcomes)) << made;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, PowerCutTest, testing::Values(Setting{NetworkType::kNone, kSaveMode}));

}  // namespace
}  // namespace quorvel::test
