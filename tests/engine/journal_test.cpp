// Save mode with the plain operations, where the journal alone has to do the work.

#include "people.h"

namespace quorvel::test {
namespace {

using Files = std::map<std::string, std::string>;
using Operation = std::function<bool(TFileblock*)>;

class JournalTest : public EngineTest {
 protected:
  JournalTest() : EngineTest(NetworkType::kNone, kMinPageBuffers) {}

  /// What the files hold that matters: the headers, the records, and the keys of index 1.
  std::string Contents() {
    TFileblock* fileblock = Open(kSaveMode);
    std::string contents = "error " + std::to_string(ErrorOf(fileblock));
    IndexKey key;
    // Starts before the first key and ends when there is no next one. The close below comes before
    // the files are read, so that they are complete.
    for (RecordRef ref = 0; NextKey(fileblock, 1, ref, key);) contents += key.view();
    CloseFileblock(fileblock);
    for (const auto& [ref, record] : StoredRecords(paths_.data)) contents += std::to_string(ref) + record;
    // 21 bytes take in the data header up to its defect mark at offset 20, and 28 bytes are the
    // whole header of index 1.
    return contents + ReadBytes(paths_.data).substr(0, 21) + ReadBytes(paths_.index).substr(0, 28) + FindDefect(paths_);
  }

  /// Fails each write and commit of the operation, and crashes at it. Leaves the operation done.
  void ExpectAllOrNothing(const Operation& operation, int undone) {
    const std::string before = Contents();
    const Files start = ReadFolder();
    // Each round starts from the same files and moves the fault one call further. The first round
    // in which it no longer fires has the operation done and ends the loop.
    for (int nth = 1; !HasFailure(); ++nth) {
      SCOPED_TRACE(nth);
      WriteFolder(start);
      TFileblock* fileblock = Open(kSaveMode);
      std::optional<Files> at_crash;
      int calls = 0;
      bool journal_cut = false;
      const auto filter = [&](const host::Call& call) {
        if (!ChangingCalls()(call) && !IsCommit(call)) return false;
        // Once the journal is cut, a crash leaves the change made.
        if (++calls == nth && !journal_cut) at_crash = ReadFolder();
        journal_cut = journal_cut || call.kind == host::CallKind::kTruncate;
        return true;
      };
      const Fault fault({.nth = nth, .filter = filter, .tear = true, .skip_commits = true});
      const int error = ErrorOf(operation(fileblock));
      // Read before the close, whose own calls must not decide whether the operation was hit.
      const bool fired = fault.fired();
      const SkipCommits undisturbed;
      ASSERT_TRUE(CloseFileblock(fileblock));
      ASSERT_EQ(error, fired ? undone : 0);
      ASSERT_EQ(ReadBytes(paths_.dialog).size(), 1U);
      if (!fired) return;
      ASSERT_EQ(Contents(), before);
      // No copy exists when the call came after the cut. A failure there is still undone, but a
      // crash is not.
      if (!at_crash) continue;
      // Contents opens in save mode, and that open has to replay the journal found in the copy.
      WriteFolder(*at_crash);
      ASSERT_EQ(Contents(), before);
    }
  }

  /// The journal as it stands when the operation is about to cut it.
  std::string JournalOf(const Operation& operation) {
    TFileblock* fileblock = Open(kSaveMode);
    std::string journal;
    const ScopedInterceptor watch([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
      // Read before the call proceeds, since afterwards the journal is gone.
      if (call.kind == host::CallKind::kTruncate) journal = ReadBytes(paths_.dialog);
      return proceed(call);
    });
    EXPECT_TRUE(operation(fileblock) && CloseFileblock(fileblock));
    return journal;
  }

  static bool AddSomebody(TFileblock* fileblock) {
    RecordRef ref = 0;
    return AddRec(fileblock, ref, AsBytes(Person("new", "town", "a long note")));
  }
};

TEST_F(JournalTest, AKeyChangeIsMadeWholeOrNotAtAll) {
  MakeSmallPages();
  const auto add = [](int i) { return [i](TFileblock* fileblock) { return AddKey(fileblock, 1, i, NameFor(i)); }; };
  for (int i = 1; i <= 25; ++i) ExpectAllOrNothing(add(i), 10003);
  EXPECT_EQ(TreeDepth(paths_, 1), 3);
  for (int i = 1; i <= 25; ++i) {
    // 7 and 25 have no common factor, so each name is deleted once, in a scattered order: 8, 15,
    // 22, 4 and so on.
    ExpectAllOrNothing([i](TFileblock* fileblock) { return DeleteKey(fileblock, 1, 0, NameFor(i * 7 % 25 + 1)); },
                       10004);
  }
  // Now the splits take their pages from the free chain, up to three at once.
  for (int i = 1; i <= 25; ++i) ExpectAllOrNothing(add(i), 10003);
}

TEST_F(JournalTest, ARecordChangeIsMadeWholeOrNotAtAll) {
  MakePeople(5);
  for (const RecordRef ref : {2, 4}) {
    ExpectAllOrNothing([ref](TFileblock* fileblock) { return DeleteRec(fileblock, ref); }, 10002);
  }
  // The first two adds take the free slots 4 and 2, and the third makes the file longer.
  for (int i = 0; i < 3; ++i) ExpectAllOrNothing(AddSomebody, 10001);
}

TEST_F(JournalTest, ARepairThatFailsIsTriedAgainBeforeAnythingElse) {
  MakePeople(5);
  TFileblock* fileblock = Open(kSaveMode);
  {
    const Fault fault(FullDisk(3));
    EXPECT_EQ(ErrorOf(AddKey(fileblock, 1, 9, "half")), 10180);
    // The disk is still full, so even a call that just reads fails while the repair is pending.
    // The close fails too and leaves the fileblock open.
    EXPECT_EQ(ErrorOf(UsedKeys(fileblock, 1)), 10180);
    EXPECT_EQ(ErrorOf(CloseFileblock(fileblock)), 10180);
  }
  // With the disk working again, this call first completes the repair, and the half-made key is
  // gone.
  EXPECT_FALSE(KeyExists(fileblock, 1, 0, "half"));
  EXPECT_TRUE(EngineOK());
  EXPECT_EQ(DefectOfPeople(), "");
}

TEST_F(JournalTest, RecordsHaveTheirExactBytes) {
  MakePeople(2);
  const std::string filler(1, '\0');
  // Index record 1 begins behind the header record, at 2 * 1308. Its page has 6 bytes of head and
  // then items of 21 bytes, so this takes the two existing keys.
  const std::string items = ReadBytes(paths_.index).substr(2 * 1308 + 6, 2 * 21);
  EXPECT_EQ(JournalOf([](TFileblock* fileblock) { return AddKey(fileblock, 1, 3, "key"); }),
            filler + Words({1000, 1}) + Longs({-1, 0, 1, 1308, 1}) + Words({0}) + Longs({2}) + Words({62}) +
                Longs({-2}) + Words({2, 1, 0}) + items + Longs({1, 0}));
  // The entry is the data header before the change and one number for the slot. That is -2 for a
  // slot added at the end, and below it is 1, the link that the reused slot 2 held.
  EXPECT_EQ(JournalOf(AddSomebody), filler + Words({1000, 0}) + Longs({-1, 0, 2, 40, 2, 0, 0, -2}));

  JournalOf([](TFileblock* fileblock) { return DeleteRec(fileblock, 1) && DeleteRec(fileblock, 2); });
  EXPECT_EQ(JournalOf(AddSomebody), filler + Words({1000, 0}) + Longs({2, 2, 3, 40, 2, 0, 0, 1}));
}

TEST_F(JournalTest, AnOpenReplaysWhatItFindsOrSaysWhyNot) {
  MakePeople(3);
  const Files start = ReadFolder();
  // The old header counts two records, so replaying it takes the third one away. The whole entry
  // has 1 + 4 + 32 = 37 bytes.
  const std::string undo_add = '\0' + Words({1000, 0}) + Longs({-1, 0, 2, 40, 2, 0, 0, -2});
  // Whole entries are replayed even if a slot marker or a torn entry follows. An entry cut at 30
  // of its 37 bytes is ignored, and one that cannot be right makes the open fail with the records
  // untouched.
  const struct {
    std::string dialog;
    OpenMode mode;
    int error;
    int records;
  } cases[] = {
      {undo_add, {}, 0, 2},
      {undo_add + Words({2000, 77}), kSaveMode, 0, 2},
      {undo_add + Words({5, 1}) + "cut short", kSaveMode, 0, 2},
      {undo_add.substr(0, 30), kSaveMode, 0, 3},
      {"", kSaveMode, 0, 3},
      {'\0' + Words({2000}) + "slots of the wrong size", kSaveMode, 0, 3},
      {undo_add, {.read_only = true}, 10440, 3},
      {undo_add + Words({63}), {}, 10180, 3},
      {undo_add + Words({1000, 3}) + std::string(32, '\0'), {}, 10180, 3},
      {'\0' + Words({1000, 0}) + Longs({-1, 0, 0, 40, 2, 0, 0, -2}), {}, 10180, 3},  // It would cut off records.
  };
  for (const auto& [dialog, mode, error, records] : cases) {
    SCOPED_TRACE(testing::PrintToString(dialog));
    WriteFolder(start);
    WriteBytes(paths_.dialog, dialog);
    TFileblock* fileblock = Open(mode);
    EXPECT_EQ(ErrorOf(fileblock), error);
    CloseFileblock(fileblock);
    EXPECT_EQ(std::ssize(StoredRecords(paths_.data)), records);
    // A failed open keeps the dialog byte for byte, so that a later one can still repair. A
    // successful one leaves a single zero byte in save mode and nothing otherwise.
    EXPECT_EQ(ReadBytes(paths_.dialog), error != 0 ? dialog : std::string(mode.save_mode ? 1 : 0, '\0'));
  }
}

TEST_F(JournalTest, AnAddCommitsThreeTimesForTheRecordAndForEachKey) {
  People people;
  ASSERT_TRUE(people.Create(name_, kSaveMode));
  int commits = 0;
  const ScopedInterceptor count([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
    commits += IsCommit(call) ? 1 : 0;
    return proceed(call);
  });
  ASSERT_EQ(people.Add(Person("Ada")), 1);
  // One record and two keys are three steps of three commits each. Counting begins after Create,
  // so its commits are left out.
  EXPECT_EQ(commits, 9);
}

}  // namespace
}  // namespace quorvel::test
