/*
 * Lets several stations, some in this process and some in child processes, use the same files at
 * once and checks what each of them sees, on two kinds of network. The StationsTest cases have one
 * station act, fail or die while another looks on. In CrowdTest eight children work on one file
 * and report events over a channel. Follow turns the events into expected counts and records, so
 * ExpectNoUpdateLost can compare them with the files only after RunCrowd has returned.
 */
#include <list>
#include <set>

#include "people.h"
#include "platform/host/clock.h"
#include "platform/host/file.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

using namespace std::chrono_literals;

// Two opens in one process exclude each other just as two processes do.
class StationsTest : public EngineTest, public testing::WithParamInterface<NetworkType> {
 protected:
  StationsTest() : EngineTest(GetParam()) { MakePeople(3); }

  /// Holds every station number but these, so that a test knows which slots are whose.
  host::File HoldAllStationsBut(const std::set<int>& free) {
    // The result of opening the dialog file below is used unchecked, so one open and close of the
    // fileblock goes first to have the file there.
    TFileblock* first = Open(kNetwork);
    CloseFileblock(first);
    host::File dialog = std::move(*host::File::Open(paths_.dialog, host::Access::kReadWrite, host::Sharing::kShared));
    for (int station = 1; station <= 250; ++station) {
      // Station n is the single byte at 0x7FFFFFFF - n, so station 250 is 0x7FFFFF05. The locks
      // last while the returned file is open, so the caller has to keep it.
      EXPECT_TRUE(free.contains(station) || dialog.Lock({static_cast<std::uint64_t>(0x7FFFFFFF - station), 1}));
    }
    return dialog;
  }

  // The child blocks in Receive with its lock held and its fileblock open, and neither unlocks nor
  // closes. The 0 from Send tells the parent that the work is done, and `child` then goes out of
  // scope.
  void DieAfter(OpenMode mode, const std::function<void(People&)>& work) {
    ChildProcess child([&](Channel& parent) {
      People people;
      ASSERT_TRUE(people.Open(name_, mode) && people.Lock());
      work(people);
      parent.Send();
      parent.Receive();
    });
    ASSERT_EQ(child.Receive(), 0);
  }
};

TEST_P(StationsTest, AWriterAnnouncesExactlyTheHeadersThatItChanged) {
  const host::File others = HoldAllStationsBut({250});
  // The writer gets 250, the one number left, so a second open finds none. The 249 held locks
  // count as active stations too.
  TFileblock* const writer = Open(kNetwork);
  EXPECT_EQ(ErrorOf(Open(kNetwork)), 10306);
  EXPECT_EQ(CountActiveStations(writer), 250);
  // Four bytes precede the slots, so station n has the byte at 3 + n and this writer the last one,
  // 253. The zeros are chars because a "\0" literal would add nothing.
  const std::string head = '\0' + Words({2000}) + '\0';
  WriteBytes(paths_.dialog, head + std::string(250, '\0'));

  ASSERT_TRUE(LockFileblock(writer) && UnlockFileblock(writer));
  EXPECT_EQ(ReadBytes(paths_.dialog), head + std::string(250, '\0'));

  RecordRef ref = 0;
  EXPECT_EQ(ErrorOf(AddRec(writer, ref, AsBytes(Person("new")))), 10398);
  ASSERT_TRUE(LockFileblock(writer) && AddRec(writer, ref, AsBytes(Person("new"))) && AddKey(writer, 2, ref, "town"));
  EXPECT_EQ(ReadBytes(paths_.data)[20], 1);
  // Stepping down to a read lock has to complete the change: the flag that was 1 must be 0 again
  // for FindDefect. No key builder is passed, so a new record with a key in index 2 alone is no
  // defect.
  ASSERT_TRUE(ReadLockFileblock(writer));
  EXPECT_TRUE(IsFileblockReadLocked(writer) && !IsFileblockLocked(writer));
  // The writer marks the slots of the other 249 and leaves its own at 0.
  EXPECT_EQ(ReadBytes(paths_.dialog), head + std::string(249, 0b1101) + '\0');
  EXPECT_EQ(FindDefect(paths_), "");

  // The last station has no slots behind its own to lock for a repair.
  ASSERT_TRUE(UnlockFileblock(writer));
  // Cut to one byte, the file no longer tells what the others have missed. The next read restores
  // the head and sets all the bits in their slots.
  WriteBytes(paths_.dialog, std::string(1, '\0'));
  EXPECT_EQ(UsedRecs(writer), 4);
  EXPECT_EQ(ReadBytes(paths_.dialog), head + std::string(249, '\xFF') + '\0');
}

TEST_P(StationsTest, EveryKindOfReaderSeesAWritersChanges) {
  People writer, reader, read_only, unlocked;
  ASSERT_TRUE(writer.Open(name_, kNetworkSaveMode) && reader.Open(name_, kNetwork));
  ASSERT_TRUE(read_only.Open(name_, {.read_only = true, .network = true}));
  ASSERT_TRUE(unlocked.Open(name_, {.no_lock = true, .network = true}));
  EXPECT_EQ(CountActiveStations(reader.fileblock()), 3);
  EXPECT_EQ(unlocked.Walk().size(), 3U);
  EXPECT_EQ(ErrorOf(Open()), 10140);

  RecordRef ref = 0;
  IndexKey key;
  ASSERT_TRUE(reader.NextKey(1, ref, key) && read_only.Walk().size() == 3);
  // The new name is an existing one plus a letter, so it sorts directly behind the key where the
  // reader stands. The reader gets record 4 next only if it notices that its earlier read is out
  // of date.
  ASSERT_EQ(writer.Add(Person(NameFor(1) + "b")), 4);
  ASSERT_TRUE(reader.NextKey(1, ref, key));
  EXPECT_EQ(ref, 4);
  EXPECT_FALSE(reader.IsReadLocked());
  EXPECT_EQ(read_only.Walk().size(), 4U);
  ASSERT_EQ(reader.Add(Person("fifth")), 5);
  EXPECT_EQ(writer.UsedKeys(2), 5);
}

TEST_P(StationsTest, OpensAndReadsKeepOffTheSlotsOfOtherReaders) {
  const host::File others = HoldAllStationsBut({7});
  // A file server refuses to read what another station has locked. Here stations 6 and 8 are reading.
  const ScopedInterceptor server([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
    // The reader can only be station 7, whose slot is byte 10. Bytes 9 and 11 are refused, so a
    // read of its own slot passes but one of the whole table fails.
    const host::ByteRange read{call.offset, call.length};
    const bool locked = call.path == paths_.dialog && (read.Overlaps({3 + 6, 1}) || read.Overlaps({3 + 8, 1}));
    return call.kind == host::CallKind::kRead && locked ? host::Error::kLockViolation : proceed(call);
  });
  People reader;
  ASSERT_TRUE(reader.Open(name_, kNetwork));
  EXPECT_EQ(reader.Walk().size(), 3U);
}

TEST_P(StationsTest, AConflictWaitsItsTimeAndKeepsItsCause) {
  People writer, reader;
  ASSERT_TRUE(writer.Open(name_, kNetwork) && reader.Open(name_, kNetwork));
  ASSERT_TRUE(writer.Lock());
  const auto start = host::MonotonicTime();
  EXPECT_EQ(ErrorOf(UsedRecs(reader.fileblock())), 10399);
  EXPECT_GE(host::MonotonicTime() - start, 700ms);
  EXPECT_EQ(EngineDosError(), GetParam() == NetworkType::kNovell ? 0x81FF : 33);
  EXPECT_EQ(EngineDosFunction(), GetParam() == NetworkType::kNovell ? 0xBC01 : 0x5C00);
  EXPECT_EQ(ErrorOf(reader.ReadLock()), 8100);
  // Two calls have failed but one is reported, as UsedRecs was called on the fileblock itself and
  // not through People.
  EXPECT_EQ(reader.reported, std::vector{ErrorNumber::kTooManyRetries});

  ClearEngineError();
  ASSERT_TRUE(writer.Unlock());
  EXPECT_TRUE(reader.ReadLock() && writer.ReadLock());
}

TEST_P(StationsTest, AWriterThatDiedOutsideSaveModeStopsTheOthers) {
  People survivor;
  ASSERT_TRUE(survivor.Open(name_, kNetwork));
  DieAfter(kNetwork, [](People& people) { people.Add(Person("last words")); });
  EXPECT_EQ(ErrorOf(survivor.UsedKeys(1)), 10010);
  EXPECT_EQ(ErrorOf(survivor.Add(Person("too late"))), 10010);
  EXPECT_FALSE(survivor.IsLocked());
  // A fresh open fails even after the survivor has closed, so the damage is noted in the files and
  // not just in its memory.
  ASSERT_TRUE(survivor.Close());
  EXPECT_EQ(ErrorOf(Open(kNetwork)), 10010);
  ASSERT_TRUE(survivor.Reorganize(name_, kNetwork));
  // Three records from the start and the one from the dead station, whose last words are kept.
  EXPECT_EQ(survivor.UsedKeys(1), 4);
}

TEST_P(StationsTest, AWriterThatDiedInSaveModeIsMendedByTheNextToLock) {
  People survivor;
  ASSERT_TRUE(survivor.Open(name_, kNetworkSaveMode) && survivor.Walk().size() == 3);
  DieAfter(kNetworkSaveMode, [&](People& people) {
    people.Add(Person("whole"));
    // The disk fills up during the next change, so the child leaves one whole change and one half
    // done. There is no record 9, so a key left behind for it would be a defect.
    const Fault fault(FullDisk(3));
    EXPECT_EQ(ErrorOf(AddKey(people.fileblock(), 1, 9, "half")), 10180);
  });
  // A newcomer is refused until a station that is already open has mended the files. The Walk
  // below does that, so this check has to come first.
  EXPECT_EQ(ErrorOf(Open(kNetwork)), 10360);
  EXPECT_EQ(survivor.Walk().size(), 4U);
  EXPECT_EQ(DefectOfPeople(), "");
  EXPECT_TRUE(Open(kNetwork));
}

// Tests defined further down are included too, since googletest expands the suite when the program
// starts.
INSTANTIATE_TEST_SUITE_P(Networks, StationsTest, testing::Values(NetworkType::kNovell, NetworkType::kMicrosoft));

TEST_P(StationsTest, AStationNumberThatCannotBeGivenBackFailsTheCloseButClosesTheFiles) {
  TFileblock* fileblock = Open(kNetwork);
  {
    // Ends with the block, so the checks after it run without the fault.
    const Fault fault({.filter = CallsOf({host::CallKind::kUnlock})});
    EXPECT_EQ(ErrorOf(CloseFileblock(fileblock)), 10341);
    EXPECT_TRUE(fault.fired());
  }
  EXPECT_EQ(fileblock, nullptr);
  // No handle is left behind: a deny-all open succeeds.
  EXPECT_TRUE(host::File::Open(paths_.data, host::Access::kRead, host::Sharing::kDenyAll));
}

/// Eight processes count up in one shared record, and each adds and deletes records of its own.
class CrowdTest : public EngineTest, public testing::WithParamInterface<std::tuple<NetworkType, bool>> {
 protected:
  // Follow takes a negative number for the end of the channel, so these must not go below 0.
  enum Event { kReady, kCounted, kAdded, kDeleted, kConflict };
  static constexpr int kStations = 8;
  static constexpr int kTurns = 30;

  CrowdTest() : EngineTest(std::get<0>(GetParam())) {}

  static std::string Counter(int count) { return Person("counter", std::to_string(count)); }
  static int CountIn(const std::string& counter) { return std::stoi(std::string(FieldOf(counter, 2))); }
  // As long as there are fewer than 100 turns, no two stations share a name: station 3 in turn 7
  // uses 307.
  static std::string Own(int station, int turn) { return Person(NameFor(station * 100 + turn), "crowd"); }

  /// Tries for as long as the others are in the way.
  static bool Insist(const std::function<bool()>& operation) {
    while (!operation()) {
      if (EngineError() != ErrorNumber::kTooManyRetries) return false;
    }
    return true;
  }

  // `counter` is what this station last saw in record 1, and Modify refuses if the file holds
  // something else. If it knows 41 and another has written 42, Modify fails, the record is read
  // again and the next try writes 43. The new value is worked out inside the lambda, so it follows
  // each fresh read.
  static bool CountUp(People& people, std::string& counter, Channel& parent) {
    while (!Insist([&] { return people.Modify(1, counter, Counter(CountIn(counter) + 1)); })) {
      if (EngineError() != ErrorNumber::kRecordModified) return false;
      parent.Send(kConflict);
      if (!Insist([&] { return !(counter = people.Read(1)).empty(); })) return false;
    }
    counter = Counter(CountIn(counter) + 1);
    // Sent after the write, so a station killed in between has counted once more than it reported.
    parent.Send(kCounted);
    return true;
  }

  /// Returns the counter as it stands before any station starts, once all are ready.
  std::string Join(People& people, Channel& parent) {
    EXPECT_TRUE(Insist([&] { return people.Open(name_, mode_); }));
    std::string counter = people.Read(1);
    parent.Send(kReady);
    parent.Receive();
    return counter;
  }

  bool Work(int station, int stop_at_write, Channel& parent) {
    People people;
    std::string counter = Join(people, parent);
    // Made after Join, so the changes made by opening do not bring the stop closer. With 0 there
    // is no stop.
    const Fault fault({.nth = stop_at_write, .filter = ChangingCalls(), .kind = FaultPlan::Kind::kStop});
    for (int turn = 0; turn < kTurns; ++turn) {
      RecordRef ref = 0;
      if (!CountUp(people, counter, parent) || !Insist([&] { return ref = people.Add(Own(station, turn)); }))
        return false;
      parent.Send(kAdded);
      if (turn % 3 == 0) {
        if (!Insist([&] { return people.Delete(ref, Own(station, turn)); })) return false;
        parent.Send(kDeleted);
      }
      host::Sleep(1ms);
    }
    return people.Close();
  }

  void RunCrowd(const std::function<void(int station, Channel& parent)>& work) {
    std::list<ChildProcess> children;
    for (int station = 0; station < kStations; ++station) {
      children.emplace_back([&](Channel& parent) { work(station, parent); });
      ASSERT_EQ(children.back().Receive(), kReady);
    }
    for (const ChildProcess& child : children) child.Send();
    for (int station = 0; ChildProcess & child : children) Follow(station++, child);
  }

  void Follow(int station, ChildProcess& child) {
    int added = 0;
    for (int event = child.Receive(); event >= 0; event = child.Receive()) {
      counted_ += event == kCounted ? 1 : 0;
      conflicts_ += event == kConflict ? 1 : 0;
      if (event == kAdded) expected_.insert(Own(station, added++));
      if (event == kDeleted) expected_.erase(Own(station, added - 1));
    }
    if (child.Wait() == 0) return;
    ASSERT_EQ(child.Wait(), ChildProcess::kKilled);
    ++killed_;
    // A station killed after reporting 5 records may have been deleting the one of turn 4 or
    // adding the one of turn 5. Either may or may not be stored, so both are left out of the
    // comparison.
    in_doubt_.insert({Own(station, added - 1), Own(station, added)});
  }

  void ExpectNoUpdateLost() {
    People people;
    if (!people.Open(name_, mode_)) {
      ASSERT_TRUE(killed_ > 0 && EngineError() == ErrorNumber::kNeedsReindexing && people.Reorganize(name_, mode_));
    }
    ASSERT_EQ(DefectOfPeople(), "");
    const int count = CountIn(people.Read(1));
    // A killed station can have written one count that it did not report. With 200 reported and 3
    // killed, 200 to 203 are right.
    EXPECT_TRUE(count >= counted_ && count <= counted_ + killed_) << count << " for " << counted_;
    std::set<std::string> stored;
    for (const std::string& record : people.Walk()) stored.insert(record);
    stored.erase(Counter(count));
    for (const std::string& record : in_doubt_) stored.erase(record), expected_.erase(record);
    EXPECT_EQ(stored, expected_);
  }

  void SetUp() override {
    MakeSmallPages();
    People people;
    // The counter has to be the first record, because the stations address it as record 1.
    ASSERT_TRUE(people.Open(name_, {}) && people.Add(Counter(0)) == 1);
  }

  const OpenMode mode_{.save_mode = std::get<1>(GetParam()), .network = true};
  int counted_ = 0;
  int conflicts_ = 0;
  int killed_ = 0;
  std::set<std::string> expected_;
  std::set<std::string> in_doubt_;
};

TEST_P(CrowdTest, LosesNoUpdate) {
  RunCrowd(
      [&](int station, Channel& parent) { EXPECT_TRUE(Work(station, 0, parent)) << static_cast<int>(EngineError()); });
  ExpectNoUpdateLost();
  EXPECT_EQ(counted_, kStations * kTurns);
  // All eight read the count 0 before any may start, so one gets in first and the other seven must
  // each meet a conflict.
  EXPECT_GE(conflicts_, kStations - 1);
}

TEST_P(CrowdTest, LosesNoUpdateWhenStationsAreKilled) {
  RunCrowd([&](int station, Channel& parent) {
    // Three of them, each in the middle of a change.
    if (Work(station, station < 3 ? 150 + 7 * station : 0, parent)) return;
    // A station that was not killed may still fail, but only because a death has left files that
    // need reorganizing.
    EXPECT_EQ(EngineError(), ErrorNumber::kNeedsReindexing);
  });
  ExpectNoUpdateLost();
  // Not three, because the first death can stop the other two before they reach their own.
  EXPECT_GE(killed_, 1);
}

TEST_P(CrowdTest, NobodyRevivesARecordThatAnotherHasDeleted) {
  RunCrowd([&](int /*station*/, Channel& parent) {
    People people;
    for (std::string counter = Join(people, parent); CountUp(people, counter, parent); host::Sleep(1ms)) {
      // Once the count is 30, a station tries to delete the record as it last saw it. If another
      // has counted to 31 meanwhile, that fails and it counts on. After a successful delete the
      // next CountUp fails for the deleter as well, which ends the loop.
      if (CountIn(counter) < kTurns || Insist([&] { return people.Delete(1, counter); })) continue;
      ASSERT_EQ(EngineError(), ErrorNumber::kRecordModified);
    }
    EXPECT_EQ(EngineError(), ErrorNumber::kRecordDeleted);
  });
  EXPECT_EQ(DefectOfPeople(), "");
  EXPECT_TRUE(StoredRecords(paths_.data).empty());
  // The free slot still shows how far they had counted.
  EXPECT_EQ(CountIn(ReadBytes(paths_.data).substr(People::kLength)), counted_);
}

INSTANTIATE_TEST_SUITE_P(NetworksAndSaveMode, CrowdTest,
                         testing::Combine(testing::Values(NetworkType::kNovell, NetworkType::kMicrosoft),
                                          testing::Bool()));

}  // namespace
}  // namespace quorvel::test
