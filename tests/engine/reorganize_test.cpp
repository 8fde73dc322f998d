/*
 * Checks what reorganizing, restructuring and index rebuilding leave on disk, after success,
 * refusal, a stop or a failure. Most tests start from closed files, run one operation and compare
 * bytes, file names and error numbers. Progress callbacks look at the files halfway or stop the
 * work, while interceptors and faults act at a chosen host call. The save file, which holds the
 * old data while a new data file is written, is at the centre of many cases. A second fixture
 * covers records stored as chains of sections.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/variable_records.h"
#include "people.h"
#include "support/child_process.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

// Starts with nine records without gaps. The header takes the room of one record, so the data file
// has 40 * (1 + 9) = 400 bytes.
class ReorganizeTest : public EngineTest {
 protected:
  ReorganizeTest() { MakePeople(9); }

  const IndexPlan plan_{People::kKeys, People::KeyOf};
};

TEST_F(ReorganizeTest, ClosesTheGapsAndReportsEveryRecord) {
  People people;
  ASSERT_TRUE(people.Open(name_, kSaveMode));
  // Leaves records 3 and 8, which must become 1 and 2.
  for (const RecordRef ref : {1, 2, 4, 5, 6, 7, 9}) ASSERT_TRUE(people.Delete(ref, people.Read(ref)));
  const std::vector<std::string> kept = people.Walk();
  ASSERT_TRUE(people.Close());

  std::string steps;
  ASSERT_TRUE(ReorganizeFileblock(name_, People::kLength, plan_, [&](const RebuildProgress& progress) {
    // Packs a report into one number: 82 means key 0, eight records read, two written. Key 0 is
    // the pass over the data file, where deleted records count as read; 111 and 122 are the two
    // kept records going into key 1.
    steps += std::to_string(progress.key_number * 100 + progress.records_read * 10 + progress.records_written) + " ";
    // Other work may run meanwhile.
    SetFileExtensions({"LDB", "LIX", "LDI", "LSV", "LMG"});
    return KeyCount(nullptr) == 0;
  }));
  EXPECT_EQ(steps, "10 20 31 41 51 61 71 82 92 111 122 211 222 ");
  // Ten longs fill the 40 bytes of the header, and the kept records follow without a gap.
  EXPECT_EQ(ReadBytes(paths_.data), Longs({-1, 0, 2, 40, 2, 0, 0, 0, 0, 0}) + kept[0] + kept[1]);
  EXPECT_EQ(DefectOfPeople(), "");
  EXPECT_THAT(folder_.Names(), ElementsAre("my people.v2.dat", "my people.v2.ix"));
}

TEST_F(ReorganizeTest, ARefusalTouchesNothing) {
  // The map holds paths as well as bytes, so a stray new file would also show.
  const auto before = ReadFolder();
  EXPECT_EQ(ErrorOf(ReorganizeFileblock(name_, 41, plan_)), 10215);
  EXPECT_EQ(ErrorOf(ReorganizeFileblock(name_, 40, {{{31}}})), 10055);
  EXPECT_EQ(ErrorOf(ReorganizeFileblock(folder_ / "missing", 40, plan_)), 10410);
  EXPECT_EQ(ErrorOf(RestructureDataFile(name_, {40, 65536})), 10412);
  EXPECT_EQ(ErrorOf(RestructureDataFile(name_, {40, 20})), 10020);
  TFileblock* fileblock = Open();
  EXPECT_EQ(ErrorOf(ReorganizeFileblock(name_, 40, plan_)), 10399);
  ASSERT_TRUE(CloseFileblock(fileblock));
  EXPECT_EQ(ReadFolder(), before);

  bool log_written = false;
  // Overwrites the first two longs of the header. The rebuild must refuse before it touches the
  // old index.
  Patch(paths_.data, 0, Longs({3, 1}));
  EXPECT_EQ(ErrorOf(RebuildIndex(name_, plan_, log_written)), 10215);
  EXPECT_EQ(ReadBytes(paths_.index), before.at(paths_.index));
}

TEST_F(ReorganizeTest, WorkThatIsStoppedLeavesTheRecordsAndAsksForARebuild) {
  const std::string records = ReadBytes(paths_.data).substr(People::kLength);
  // Goes on while the key number is below `key`: 0 stops at the first report on the data file, 2
  // lets the data file and key 1 finish first.
  const auto stop_at_key = [](int key) { return [key](const RebuildProgress& now) { return now.key_number < key; }; };
  const DataConversion failing{40, 50,
                               [](ByteView, ByteSpan, std::size_t&) { return FailWith(ErrorNumber::kOutOfMemory); }};
  // The comma sets the engine's error and then returns an empty key; the error is what must end
  // the work.
  const IndexPlan keyless{People::kKeys, [](ByteView, int) { return FailWith(ErrorNumber::kOutOfMemory), IndexKey(); }};
  const std::pair<std::function<bool()>, int> cases[] = {
      {[&] {
         return RestructureFileblock(name_, {40, 50}, plan_, stop_at_key(0));
       },
       10460},
      {[&] { return RestructureFileblock(name_, failing, plan_); }, 10475},
      {[&] { return ReorganizeFileblock(name_, 40, plan_, stop_at_key(2)); }, 10460},
      {[&] { return ReorganizeFileblock(name_, 40, keyless); }, 10470},
  };
  // The cases share one folder, so each later one starts from what the last one left: whole
  // records that cannot be opened until a rebuild.
  for (const auto& [work, error] : cases) {
    EXPECT_EQ(ErrorOf(work()), error);
    EXPECT_EQ(ReadBytes(paths_.data).substr(People::kLength), records);
    EXPECT_EQ(InspectSaveFile(name_), SaveFileState::kAbsent);
    EXPECT_EQ(ErrorOf(Open()), 10010);
  }
}

TEST_F(ReorganizeTest, ASaveFileCountsOnlyWithoutAWholeDataFile) {
  const std::string data = ReadBytes(paths_.data);
  ASSERT_TRUE(ReorganizeFileblock(name_, 40, plan_, [&](const RebuildProgress& progress) {
    // The save file must be gone before key 1 is built. A wrong state returns false, which stops
    // the work and so fails the assertion.
    return InspectSaveFile(name_) == (progress.key_number == 0 ? SaveFileState::kInUse : SaveFileState::kAbsent);
  }));

  WriteBytes(paths_.save, data);
  EXPECT_EQ(InspectSaveFile(name_), SaveFileState::kLeftOver);
  EXPECT_EQ(ErrorOf(UndoStoppedRestructure(name_)), 10465);
  EXPECT_EQ(ErrorOf(ReorganizeFileblock(name_, 40, plan_)), 10465);

  // Now the save file is the sole holder of the records. A stopped run must leave it alone in the
  // folder, and a finished run must restore the data file from it.
  std::filesystem::remove(paths_.data);
  EXPECT_EQ(InspectSaveFile(name_), SaveFileState::kHoldsData);
  EXPECT_EQ(ErrorOf(ReorganizeFileblock(name_, 40, plan_, [](const RebuildProgress&) { return false; })), 10460);
  EXPECT_THAT(folder_.Names(), ElementsAre("my people.v2.sav"));
  ASSERT_TRUE(ReorganizeFileblock(name_, 40, plan_));
  EXPECT_EQ(ReadBytes(paths_.data), data);
}

TEST_F(ReorganizeTest, TheFileThatHoldsTheRecordsIsToldFromACopyOfIt) {
  using enum SaveFileState;
  const std::string whole = ReadBytes(paths_.data);
  const std::string cut = whole.substr(0, 300);
  // Puts a header of six longs over the first 24 bytes and cuts the file to `size`. Nine slots
  // agree with 400 bytes, since 40 * (9 + 1) = 400; no slots with 200 bytes mark a copy that was
  // never finished.
  const auto without_keys = [&](int slots, int changed, std::size_t size) {
    return Longs({-1, 0, slots, 40, 0, changed}) + whole.substr(24, size - 24);
  };
  const struct {
    const char* what;
    std::string data;
    std::string save;
    SaveFileState state;
  } cases[] = {
      {"half a copy", without_keys(0, 1, 200), whole, kHoldsData},
      {"half a copy of a file that has lost its end", without_keys(0, 1, 200), cut, kHoldsData},
      {"half a copy that another program left unmarked", without_keys(0, 0, 200), whole, kHoldsData},
      {"the same, of a file without keys", without_keys(0, 0, 200), without_keys(9, 0, 400), kHoldsData},
      {"half a move back from another drive", cut, whole, kHoldsData},
      {"half a move to another drive", whole, cut, kLeftOver},
      {"the same, of a file awaiting its rebuild", without_keys(9, 1, 400), without_keys(9, 1, 200), kLeftOver},
      {"the start of that move", without_keys(9, 1, 400), "", kLeftOver},
      {"an old save file beside a file without keys", without_keys(9, 0, 400), without_keys(4, 0, 200), kLeftOver},
  };
  for (const auto& [what, data, save, state] : cases) {
    // WriteFolder empties the folder first, so no case sees the files of another.
    WriteFolder({{paths_.data, data}, {paths_.save, save}});
    EXPECT_EQ(InspectSaveFile(name_), state) << what;
  }
}

TEST_F(ReorganizeTest, NoOtherStationMayDiscardTheCopyWhileTheSaveFileGoes) {
  std::optional<SaveFileState> state;
  const ScopedInterceptor rival([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
    // Looks at the state just before the delete goes through, when a whole data file and the save
    // file stand side by side. If no such delete came, `state` would stay empty and the check
    // below would fail too.
    if (call.kind == host::CallKind::kDelete && call.path == paths_.save) state = InspectSaveFile(name_);
    return proceed(call);
  });
  ASSERT_TRUE(ReorganizeFileblock(name_, 40, plan_));
  EXPECT_EQ(state, SaveFileState::kInUse);
}

TEST_F(ReorganizeTest, TheDataFileIsNeverSavedAwayFromAStationThatHasItOpen) {
  // The child waits twice: before it opens the file, and again until the reorganize has failed.
  // Its last answer shows that the file it holds can still be used.
  ChildProcess other([&](Channel& test) {
    test.Receive();
    TFileblock* fileblock = Open();
    test.Send(fileblock != nullptr);
    test.Receive();
    test.Send(UsedRecs(fileblock));
  });
  // It opens just after the check that nobody has the file open, and before the move.
  const ScopedInterceptor let_in([&, due = true](const host::Call& call, const auto& proceed) mutable {
    // The flag is tested last, so only the rename of the data file spends it. A repeated rename
    // must not signal the child again, as that would use up the message meant for later.
    if (call.kind == host::CallKind::kRename && call.path == paths_.data && std::exchange(due, false)) {
      other.Send();
      EXPECT_EQ(other.Receive(), 1);
    }
    return proceed(call);
  });
  EXPECT_FALSE(ReorganizeFileblock(name_, 40, plan_));
  EXPECT_TRUE(std::filesystem::exists(paths_.data));
  EXPECT_FALSE(std::filesystem::exists(paths_.save));
  other.Send();
  EXPECT_EQ(other.Receive(), 9);
  EXPECT_EQ(other.Wait(), 0);
}

TEST_F(ReorganizeTest, ASaveFileOnAnotherDriveIsCopiedThereAndBack) {
  const TempFolder other_drive;
  FileblockName name = name_;
  name.save = other_drive / "old";
  const std::string data = ReadBytes(paths_.data);
  // Refuses every rename as one between drives, so the files can only be moved by copying.
  const ScopedInterceptor drives([](const host::Call& call, const host::Interceptor::Proceed& proceed) {
    return call.kind == host::CallKind::kRename ? host::Error::kNotSameDevice : proceed(call);
  });
  EXPECT_FALSE(RestructureDataFile(name, {40, 50}, [&](const RebuildProgress&) {
    // The copy must be complete by the first report, before anything is converted.
    EXPECT_EQ(ReadBytes(other_drive / "old.sav"), data);
    return false;
  }));
  EXPECT_EQ(ReadBytes(paths_.data), data);
  // Zeros pad the records to 40000 bytes and are cut off again, so the round trip must give the
  // same bytes.
  EXPECT_TRUE(RestructureDataFile(name, {40, 40000}) && RestructureFileblock(name, {40000, 40}, plan_));
  EXPECT_EQ(ReadBytes(paths_.data), data);
  EXPECT_TRUE(other_drive.Names().empty());
}

TEST_F(ReorganizeTest, ADuplicateIsLoggedAndOnRequestDeleted) {
  // Records 8 and 9 share their towns with 1 and 2.
  const auto records = StoredRecords(paths_.data);
  // Towns are made unique here, which turns records 8 and 9 into duplicates. Key 3 is the note,
  // empty in all nine records, so it has to allow duplicates.
  IndexPlan unique_towns{{{12}, {12}, {12, true}}, People::KeyOf};
  const auto line = [](int ref) {
    return "Key:<town " + std::to_string(ref - 7) + "> KeyNr: 2 Ref: " + std::to_string(ref) + " not added\r\n";
  };
  const auto dump = [&](int ref) { return "Data record deleted - Dump follows\r\n" + records.at(ref) + "\r\n\r\n"; };
  bool log_written = false;

  unique_towns.delete_duplicates = false;
  ASSERT_TRUE(RebuildIndex(name_, unique_towns, log_written) && log_written);
  EXPECT_EQ(ReadBytes(paths_.log), line(8) + line(9));

  unique_towns.delete_duplicates = true;
  {
    // The second write of text to the log fails. No record may be deleted then, as its dump might
    // not be in the log.
    const Fault fault({.nth = 2,
                       .filter = [&](const host::Call& call) { return call.path == paths_.log && !call.data.empty(); },
                       .error = host::Error::kDiskFull});
    EXPECT_EQ(ErrorOf(RebuildIndex(name_, unique_towns, log_written)), 9539);
    EXPECT_EQ(StoredRecords(paths_.data), records);
  }
  ASSERT_TRUE(RebuildIndex(name_, unique_towns, log_written));
  // The log holds this run alone; nothing of the earlier ones is left in it.
  EXPECT_EQ(ReadBytes(paths_.log), line(8) + dump(8) + line(9) + dump(9));
  EXPECT_EQ(StoredRecords(paths_.data).size(), 7U);
  EXPECT_EQ(DefectOfPeople(), "");

  // With towns allowed to repeat there is nothing to log, and the old log must go.
  ASSERT_TRUE(RebuildIndex(name_, plan_, log_written));
  EXPECT_FALSE(log_written || std::filesystem::exists(paths_.log));
}

// Works on records that span several sections. A section ends in a 2-byte count and the 4-byte
// reference of the next one, and those after the first begin with a byte 1. Sections of 100 bytes
// thus hold 94 bytes at first and 93 in each further one.
class VariableRecords : public EngineTest {
 protected:
  /// Makes a data file of sections of this length, through a conversion that gives each record its text.
  void Store(int section_length, const std::vector<std::string>& records) {
    WriteBytes(paths_.data, Longs({-1, 0, 0, 24, 0, 0}));
    // Each offset is the current end of the file, so Patch appends one small placeholder per
    // record.
    for (std::size_t i = 0; i < records.size(); ++i) Patch(paths_.data, 24 * (i + 1), Section(Longs({0}), 24, 4, 0));
    auto next = records.begin();
    const auto convert = [&](ByteView, ByteSpan target, std::size_t& length) {
      // Ignores the placeholder and hands out the next text, so it must run exactly once per
      // placeholder, in order.
      return CopyUsedRecord(AsBytes(*next++), target, length);
    };
    ASSERT_TRUE(RestructureDataFile(name_, {24, section_length, convert, true, -65535}));
  }

  static std::string Section(std::string bytes, std::size_t length, std::int16_t count, RecordRef next) {
    bytes.resize(length - 6);
    return bytes + Words({count}) + Longs({next});
  }

  static std::string Record(std::size_t length, char letter) { return Longs({0}) + std::string(length - 4, letter); }

  /// The record, or the error number.
  static std::string Get(TFileblock* fileblock, RecordRef ref, std::size_t capacity = 70000) {
    std::string buffer(capacity, '\0');
    std::size_t length = 0;
    const int error = ErrorOf(GetVarRec(fileblock, ref, Writable(buffer), length));
    return error == 0 ? buffer.substr(0, length) : std::to_string(error);
  }

  // The key is the last byte of the whole record, its letter, and must be unique: a second record
  // with the same letter is a duplicate.
  const IndexPlan by_letter_{.keys = {{1}},
                             .build_key = [](ByteView record, int) { return ByteToKey(record.back()); },
                             .variable_length = true};
};

TEST_F(VariableRecords, AreChainsOfSections) {
  Store(100, {Record(94, 'a'), Record(95, 'b'), Record(300, 'c')});
  // Skips the header, which fills one section. The 95 bytes of the second record split into 94 and
  // 1, so it takes sections 2 and 3.
  EXPECT_EQ(ReadBytes(paths_.data).substr(100, 300),
            Section(Record(94, 'a'), 100, 94, 0) + Section(Record(94, 'b'), 100, 94, 3) + Section("\1b", 100, 1, 0));

  TFileblock* const fileblock = Open(kSaveMode);
  EXPECT_TRUE(ReserveVarRecBuffer(100));
  EXPECT_EQ(Get(fileblock, 4), Record(300, 'c'));
  // A buffer that is too small gets the start of the record, without an error.
  EXPECT_EQ(Get(fileblock, 4, 10), Record(10, 'c'));
  // Section 5 lies inside the chain that starts at 4, and only the start of a chain can be
  // deleted.
  EXPECT_EQ(ErrorOf(DeleteVarRec(fileblock, 5)), 10135);
  ASSERT_TRUE(DeleteVarRec(fileblock, 4));
  EXPECT_EQ(UsedRecs(fileblock), 3);
  const Fault header_locked({.error = host::Error::kLockViolation});
  EXPECT_EQ(Get(fileblock, 1), "10205");
}

TEST_F(VariableRecords, TheLongestSurvivesAReorganizeInTheShortestSections) {
  Store(21, {Record(65535, 'a'), Record(40, 'a'), Record(5, 'b')});
  ASSERT_TRUE(ReorganizeFileblock(name_, 21, by_letter_));
  TFileblock* const fileblock = Open();
  RecordRef ref = 0;
  EXPECT_TRUE(FindKey(fileblock, 1, ref, "a") && Get(fileblock, ref) == Record(65535, 'a'));
  EXPECT_TRUE(FindKey(fileblock, 1, ref, "b") && Get(fileblock, ref) == Record(5, 'b'));
  // Sections of 21 bytes hold 15 and then 14, so the 40 bytes of the second 'a' took 15 + 14 + 11,
  // three sections.
  EXPECT_EQ(FileLenInRecs(fileblock) - 1 - UsedRecs(fileblock), 3);  // The duplicate's whole chain.
}

TEST_F(VariableRecords, ABrokenChainIsReportedAndLeftOutOfAReorganize) {
  // What stands at the end of the first record's second section.
  const std::pair<std::string, const char*> cases[] = {
      {Words({5}) + Longs({1}), "10415"},  {Words({0}) + Longs({2}), "10415"},  {Words({94}) + Longs({0}), "10415"},
      {Words({5}) + Longs({-3}), "10415"}, {Words({5}) + Longs({99}), "10070"},
  };
  for (const auto& [trailer, error] : cases) {
    Store(100, {Record(99, 'a'), Record(99, 'b')});
    // Section 2 starts at 200 and its trailer at 294; a sound one would hold 5 and 0. The cases
    // lead back to section 1, to itself, claim 94 bytes where 93 fit, or point below zero or past
    // the end.
    Patch(paths_.data, 294, trailer);
    TFileblock* fileblock = Open();
    EXPECT_EQ(Get(fileblock, 1), error);
    EXPECT_FALSE(DeleteVarRec(fileblock, 1));
    // A refused deletion must not release the part of the chain before the break.
    EXPECT_EQ(UsedRecs(fileblock), 4);
    ASSERT_TRUE(CloseFileblock(fileblock) && ReorganizeFileblock(name_, 100, by_letter_));
    // The broken record is dropped, so the sound one moves up to reference 1.
    EXPECT_EQ(Get(fileblock = Open(), 1), Record(99, 'b'));
    CloseFileblock(fileblock);
  }
}

}  // namespace
}  // namespace quorvel::test
