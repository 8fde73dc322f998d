// The plain operations on one station, and the bytes that they leave.

#include <gmock/gmock.h>

#include "people.h"
#include "platform/host/file.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Lifecycle = EngineTest;

TEST_F(Lifecycle, TheEngineRefusesCallsUntilItIsStartedAndClosesAllAtItsEnd) {
  MakePeople(1);
  TFileblock* const fileblock = Open();
  // The key may still be in a page buffer, and the exit procedure has to write it before it closes
  // the file.
  ASSERT_TRUE(AddKey(fileblock, 1, 7, "unwritten"));
  EXPECT_EQ(ErrorOf(InitEngine(NetworkType::kNone, 32)), 10450);
  EngineExitProc();
  EXPECT_EQ(FindDefect(paths_), "");

  host::File no_file;
  EXPECT_EQ(ErrorOf(UsedRecs(fileblock)), 10455);
  // Passes with a file that was never opened, because no network is active. After the start with a
  // network below, the same call fails.
  EXPECT_TRUE(NetLockRegion(no_file, {0, 1}));
  EXPECT_EQ(ErrorOf(InitEngine(NetworkType::kNone, 7)), 10451);
  EXPECT_EQ(ErrorOf(InitEngine(NetworkType{3}, 8)), 10310);
  EXPECT_EQ(InitEngine(NetworkType::kMicrosoft, 8), 8);
  // A fileblock from before the restart is refused with the same number as a null one.
  EXPECT_EQ(ErrorOf(UsedRecs(fileblock)), 10445);
  EXPECT_EQ(ErrorOf(UsedRecs(nullptr)), 10445);
  EXPECT_FALSE(NetLockRegion(no_file, {0, 1}));
}

TEST_F(Lifecycle, MakeChecksItsArgumentsBeforeItTouchesAnything) {
  MakePeople(1);
  EXPECT_EQ(ErrorOf(MakeFileblock(name_, 20, {})), 10020);
  // The limits are at least 21 bytes for a record, at most 100 keys, and 1 to 30 bytes for a key.
  // Each call here is one step outside.
  EXPECT_EQ(ErrorOf(MakeFileblock(name_, 21, TKeyDescriptions(101, {1}))), 10050);
  EXPECT_EQ(ErrorOf(MakeFileblock(name_, 21, {{0}})), 10055);
  EXPECT_EQ(ErrorOf(MakeFileblock(name_, 21, {{31}})), 10055);
  EXPECT_EQ(ErrorOf(MakeFileblock(folder_ / "missing/x", 21, {})), 9900);
  EXPECT_EQ(StoredRecords(paths_.data).size(), 1U);

  ASSERT_TRUE(MakeFileblock(name_, 21, {}));
  // Without keys there is no index file, and the one of the earlier fileblock has been removed.
  EXPECT_THAT(folder_.Names(), ElementsAre("my people.v2.dat"));
  const Fault fault(FullDisk(3));
  EXPECT_EQ(ErrorOf(MakeFileblock(name_, 100, TKeyDescriptions(100, {30}))), 10075);
  // A make that fails halfway removes what it has written, and the old data file has gone with it.
  EXPECT_THAT(folder_.Names(), IsEmpty());
}

TEST_F(Lifecycle, OpenKeepsADialogFileOnlyWhereOneIsNeeded) {
  EXPECT_EQ(ErrorOf(Open(kSaveMode)), 9903);
  EXPECT_EQ(EngineDosFunction(), 0x3D92);
  EXPECT_THAT(folder_.Names(), IsEmpty());
  MakePeople(1);
  // The order matters, because each open meets the dialog file that the one before left. Save mode
  // creates it, an open without locks leaves it alone, a network open adds its slots, and the last
  // open removes it.
  const struct {
    OpenMode mode;
    int error;
    std::string dialog;
  } in_turn[] = {
      {{.no_lock = true, .save_mode = true, .network = true}, 0, ""},
      {{.read_only = true, .network = true}, 10440, ""},
      {kSaveMode, 0, std::string(1, '\0')},
      {{.no_lock = true, .network = true}, 0, std::string(1, '\0')},
      {kNetwork, 0, '\0' + Words({2000}) + '\0'},
      {{}, 0, ""},
  };
  for (const auto& [mode, error, dialog] : in_turn) {
    TFileblock* fileblock = Open(mode);
    EXPECT_EQ(ErrorOf(fileblock), error);
    EXPECT_EQ(CountActiveStations(fileblock), error == 0 ? 1 : 0);
    EXPECT_EQ(ErrorOf(CloseFileblock(fileblock)), error == 0 ? 0 : 10445);
    EXPECT_EQ(ReadBytes(paths_.dialog), dialog);
  }
}

TEST_F(Lifecycle, TheIndexCanLieApartAndIsMissedWhenGone) {
  const TempFolder elsewhere;
  FileblockName name = name_;
  name.index = elsewhere / "keys";
  ASSERT_TRUE(MakeFileblock(name, 21, {{5}}));
  EXPECT_THAT(elsewhere.Names(), ElementsAre("keys.ix"));
  // The plain name looks for the index beside the data file, where there is none.
  EXPECT_EQ(ErrorOf(Open()), 10010);

  TFileblock* fileblock = nullptr;
  ASSERT_TRUE(OpenFileblock(fileblock, name, kSaveMode));
  EXPECT_EQ(ErrorOf(DeleteFileblock(name)), 10140);
  ASSERT_TRUE(CloseFileblock(fileblock) && DeleteFileblock(name));
  EXPECT_TRUE(folder_.Names().empty() && elsewhere.Names().empty());
}

using Records = EngineTest;

TEST_F(Records, FreeSlotsAreAStackAndTheFileHasItsExactBytes) {
  ASSERT_TRUE(MakeFileblock(name_, 24, {}));
  TFileblock* fileblock = Open();
  const auto add = [&](char letter) {
    RecordRef ref = 0;
    // The first four bytes of a record in use are zero. In a free slot they hold the link to the
    // next one.
    AddRec(fileblock, ref, AsBytes(Longs({0}) + std::string(20, letter)));
    return ref;
  };
  for (const char letter : {'a', 'b', 'c', 'd'}) add(letter);
  ASSERT_TRUE(DeleteRec(fileblock, 3) && DeleteRec(fileblock, 1) && DeleteRec(fileblock, 4));
  // Slots 3, 1 and 4 were freed in that order, so 4 is reused first. The length below is 5, since
  // the header takes up a slot of its own.
  EXPECT_EQ(add('e'), 4);
  EXPECT_EQ(UsedRecs(fileblock), 2);
  EXPECT_EQ(FileLenInRecs(fileblock), 5);
  EXPECT_EQ(ReadBytes(paths_.data)[20], 1);
  ASSERT_TRUE(CloseFileblock(fileblock));
  // The header names slot 1 as the first of two free ones among four. Slot 1 links to 3, and 3
  // ends the chain with -1. The rest of a deleted record keeps its old bytes.
  EXPECT_EQ(ReadBytes(paths_.data), Longs({1, 2, 4, 24, 0, 0}) + Longs({3}) + std::string(20, 'a') + Longs({0}) +
                                        std::string(20, 'b') + Longs({-1}) + std::string(20, 'c') + Longs({0}) +
                                        std::string(20, 'e'));
}

TEST_F(Records, WhatWouldHarmTheFileIsRefused) {
  MakePeople(3);
  TFileblock* fileblock = Open();
  ASSERT_TRUE(DeleteRec(fileblock, 2));
  // Read after the delete, so that the header change and the defect mark of that delete are
  // already part of the comparison.
  const std::string before = ReadBytes(paths_.data);
  std::string record = Person("Ada");
  RecordRef ref = 0;
  // In turn: below the file, the header, a slot that is already free, and one past the end.
  for (const RecordRef bad : {-1, 0, 2, 4}) EXPECT_EQ(ErrorOf(DeleteRec(fileblock, bad)), 10135) << bad;
  EXPECT_EQ(ErrorOf(PutRec(fileblock, 0, AsBytes(record))), 10130);
  EXPECT_EQ(ErrorOf(PutRec(fileblock, 4, AsBytes(record))), 10075);
  EXPECT_EQ(ErrorOf(AddRec(fileblock, ref, AsBytes(record).first(39))), 10075);
  // Four letters where the zeros belong would make the record look like a free slot.
  EXPECT_EQ(ErrorOf(AddRec(fileblock, ref, AsBytes(std::string(40, 'x')))), 10170);
  EXPECT_EQ(ErrorOf(GetRec(fileblock, 1, Writable(record).first(39))), 10070);
  EXPECT_EQ(ErrorOf(GetRec(fileblock, 4, Writable(record))), 10070);
  EXPECT_EQ(ReadBytes(paths_.data), before);

  ASSERT_TRUE(CloseFileblock(fileblock));
  fileblock = Open({.read_only = true});
  EXPECT_EQ(ErrorOf(PutRec(fileblock, 1, AsBytes(record))), 10065);
  EXPECT_FALSE(IsNetFileblockQuiet(fileblock));
  EXPECT_EQ(EngineError(), ErrorNumber::kReadOnly);
  const Fault fault({});
  EXPECT_EQ(ErrorOf(GetRec(fileblock, 1, Writable(record))), 10397);
}

TEST_F(Records, ScansPassOverFreeSlots) {
  MakePeople(6);
  TFileblock* const fileblock = Open();
  for (const RecordRef ref : {1, 3, 4, 6}) ASSERT_TRUE(DeleteRec(fileblock, ref));
  // The reference is taken by value, so each scan starts where its caller says and not where the
  // last one ended.
  const auto scan = [&](RecordRef ref, int direction) {
    return ScanUsedRec(fileblock, ref, ScanDirection{direction}) ? ref : static_cast<int>(EngineError());
  };
  // Records 2 and 5 are left. Directions 1 and -1 look strictly beyond the start, which may lie
  // outside the file, while 0 tests the start itself.
  EXPECT_THAT((std::array{scan(-7, 1), scan(3, 1), scan(6, 1), scan(99, -1), scan(1, -1), scan(5, 0), scan(4, 0)}),
              ElementsAre(2, 5, 10275, 5, 10275, 5, 10275));
  RecordRef ref = 2;
  EXPECT_TRUE(NextUsedRec(fileblock, ref) && ref == 5 && PrevUsedRec(fileblock, ref) && ref == 2);
  const Fault fault({});
  // A read that fails has its own number, so it cannot be taken for the end of the scan, 10275.
  EXPECT_EQ(scan(1, 1), 10390);
}

class Keys : public EngineTest {
 protected:
  // One page of each index. A page has 6 bytes and 62 items, an item 9 bytes and its key: 6 + 62 *
  // 19 = 1184 and 6 + 62 * 39 = 2424.
  static constexpr std::size_t kRecordSize = 1184 + 2424;

  Keys() {
    MakeFileblock(name_, 21, {{10, false}, {30, true}});
    fileblock_ = Open();
  }

  void AddNumbers(int first, int last) {
    // A failed assertion leaves just this helper, and the test that called it goes on.
    for (int i = first; i <= last; ++i) ASSERT_TRUE(AddKey(fileblock_, 1, i, NameFor(i)));
  }

  /// The number of items in each page of index 1.
  std::vector<int> PageCounts() {
    // Closing brings the buffered pages to the file. The reopened fileblock lets the test
    // continue.
    CloseFileblock(fileblock_);
    fileblock_ = Open();
    const std::string index = ReadBytes(paths_.index);
    std::vector<int> counts;
    // Skips the record with the headers. Index 1 comes first in each record, so its item count is
    // at the very start.
    for (std::size_t at = kRecordSize; at < index.size(); at += kRecordSize) {
      counts.push_back(LoadLittleEndian<std::int16_t>(AsBytes(index), at));
    }
    return counts;
  }

  /// The key and reference that an operation left, or its error number.
  std::string Outcome(bool found) const {
    return found ? std::string(key_.view()) + "/" + std::to_string(ref_) : std::to_string(ErrorOf(found));
  }

  std::string Next() { return Outcome(NextKey(fileblock_, 2, ref_, key_)); }
  std::string Previous() { return Outcome(PrevKey(fileblock_, 2, ref_, key_)); }
  // The assignment hands the shared key itself to the call, so Outcome and a following step see
  // what the call left in it.
  std::string Find(const char* key) { return Outcome(FindKey(fileblock_, 2, ref_, key_ = key)); }
  std::string Search(const char* key) { return Outcome(SearchKey(fileblock_, 2, ref_, key_ = key)); }
  std::string FindWithRef(const char* key, RecordRef ref, int direction) {
    return Outcome(FindKeyAndRef(fileblock_, 2, ref_ = ref, key_ = key, ScanDirection{direction}));
  }

  TFileblock* fileblock_ = nullptr;
  IndexKey key_;
  RecordRef ref_ = 0;
};

TEST_F(Keys, TheIndexFileHasItsExactBytes) {
  // The second key is cut to its 30 bytes, while index 1 refuses one that is too long. Bytes
  // compare as unsigned, so k comes before E1 although it was added later.
  ASSERT_TRUE(AddKey(fileblock_, 2, 7, "\xE1") && AddKey(fileblock_, 2, 9, std::string(35, 'k')));
  EXPECT_EQ(ErrorOf(AddKey(fileblock_, 1, 9, std::string(11, 'k'))), 10125);
  for (const int key_number : {0, 3}) EXPECT_EQ(ErrorOf(UsedKeys(fileblock_, key_number)), 10164);
  ASSERT_TRUE(CloseFileblock(fileblock_));

  // The header record and one page record. Index 1 has no page yet, so its part of the second
  // record stays zero.
  std::string expected(2 * kRecordSize, '\0');
  const auto put = [&](std::size_t offset, const std::string& bytes) { expected.replace(offset, bytes.size(), bytes); };
  put(0, Longs({-1, 0, 0, 1184, 0}) + Words({0}) + Longs({0}) + Words({62}));
  put(1184, Longs({-1, 0, 1, 2424, 1}) + Words({1}) + Longs({2}) + Words({62}));
  put(kRecordSize + 1184, Words({2}) + Longs({0, 9, 0}) + '\x1E' + std::string(30, 'k') + Longs({7, 0}) + "\1\xE1");
  // Compared inside EXPECT_TRUE, so that a mismatch does not print 7216 bytes of binary text.
  EXPECT_TRUE(ReadBytes(paths_.index) == expected);

  // A page item count of zero in the header of index 1 does not keep the fileblock from opening.
  Patch(paths_.index, 1184 + 26, Words({0}));
  EXPECT_TRUE(KeyExists(Open(), 2, 0, "\xE1"));
}

TEST_F(Keys, AFullPageShiftsBeforeItSplitsAndHalfEmptyOnesMerge) {
  AddNumbers(101, 162);
  EXPECT_THAT(PageCounts(), ElementsAre(62));
  AddNumbers(163, 163);
  // The 63rd key splits the full page 1 into 31 and 31, with the middle key in a new root, page 3.
  EXPECT_THAT(PageCounts(), ElementsAre(31, 31, 1));
  AddNumbers(164, 172);
  AddNumbers(1, 32);
  // The left page fills up with 31 of the new keys. At the 32nd it shares its 63 with the 40 of
  // its neighbour, and 103 keys become 52 and 51 without a new page.
  EXPECT_THAT(PageCounts(), ElementsAre(52, 51, 1));

  for (int i = 101; i <= 141; ++i) ASSERT_TRUE(DeleteKey(fileblock_, 1, i, NameFor(i)));
  EXPECT_THAT(PageCounts(), ElementsAre(31, 31, 1));
  ASSERT_TRUE(DeleteKey(fileblock_, 1, 1, NameFor(1)));
  // One more delete leaves 30 and 31, which fit into one page with the root's key: 30 + 31 + 1 =
  // 62. The root is freed as well.
  EXPECT_THAT(PageCounts(), ElementsAre(62, -1, 2));  // The last two are links of the free chain.
  AddNumbers(1, 1);
  // The split takes its pages from the free chain: page 3 becomes the right half and page 2 the
  // root.
  EXPECT_THAT(PageCounts(), ElementsAre(31, 1, 31));
}

TEST_F(Keys, SearchesAndSteps) {
  EXPECT_THAT((std::array{Next(), Previous(), Search(""), Find("")}), ElementsAre("10250", "10260", "10210", "10200"));
  // The references of SMITH are added as 9 and 4 but come out ascending, so the order is the empty
  // key, SMITH/4, SMITH/9, SMITHY/1.
  for (const auto& [key, ref] : {std::pair{"SMITH", 9}, {"SMITH", 4}, {"SMITHY", 1}, {"", 2}}) {
    ASSERT_TRUE(AddKey(fileblock_, 2, ref, key));
  }
  EXPECT_EQ(ErrorOf(AddKey(fileblock_, 2, 4, "SMITH")), 10230);
  // The adds leave no position, so a step backward begins at the last key. After a step that fails
  // at one end, the next step in the same direction starts at the other end.
  EXPECT_THAT((std::array{Previous(), Next(), Next(), Previous(), Previous()}),
              ElementsAre("SMITHY/1", "10250", "/2", "10260", "SMITHY/1"));
  // Find wants the exact key and gives its lowest reference. Search takes the first key that is
  // not smaller, so SM leads to SMITH/4.
  EXPECT_THAT((std::array{Find("SMITH"), Next(), Find("SM"), Search("SM"), Search("T")}),
              ElementsAre("SMITH/4", "SMITH/9", "10200", "SMITH/4", "10210"));
  // With no SMITH/5 in the index, forward gives the next entry, backward the one before, and 0
  // fails.
  EXPECT_THAT((std::array{FindWithRef("SMITH", 5, 1), FindWithRef("SMITH", 5, -1), FindWithRef("SMITH", 5, 0),
                          FindWithRef("", 1, -1), FindWithRef("SMITH", 4, 0)}),
              ElementsAre("SMITH/9", "SMITH/4", "10270", "10260", "SMITH/4"));
  EXPECT_TRUE(KeyExists(fileblock_, 2, 0, "SMITHY") && !KeyExists(fileblock_, 2, 2, "SMITHY") && EngineOK());
  // The position is still SMITH/4 from the search above, so KeyExists has not moved it. Reference
  // 0 there stands for any reference.
  EXPECT_EQ(Next(), "SMITH/9");
}

TEST_F(Keys, RelativePositionsOfKeys) {
  std::uint16_t position = 0;
  const auto key_at = [&](std::uint16_t at, std::uint16_t scale) {
    return Outcome(RelPosToKey(fileblock_, 1, at, scale, key_, ref_));
  };
  const auto position_of = [&](int number, std::uint16_t scale) {
    return KeyToRelPos(fileblock_, 1, position, scale, NameFor(number), 0) ? position : static_cast<int>(EngineError());
  };
  // A scale of zero or a position above the scale is refused before the empty index is noticed.
  EXPECT_THAT((std::array{key_at(0, 0), key_at(2, 1), key_at(0, 1)}), ElementsAre("10420", "10420", "10280"));
  EXPECT_THAT((std::array{position_of(1, 0), position_of(1, 1)}), ElementsAre(10425, 10285));

  AddNumbers(1, 9);
  // Position 0 lies before the first key and gives an empty key with reference 0, yet counts as a
  // success.
  EXPECT_THAT((std::array{key_at(0, 99), key_at(50, 99), key_at(65535, 65535)}),
              ElementsAre("/0", "P00005/5", "P00009/9"));
  EXPECT_EQ(position_of(5, 99), 50);

  AddNumbers(10, 63);
  EXPECT_THAT((std::array{key_at(1, 95), key_at(24, 95), key_at(47, 95), key_at(95, 95)}),
              ElementsAre("P00002/2", "P00016/16", "P00032/32", "P00063/63"));
  // With two levels the two directions agree only roughly: position 24 gives key 16, but key 16
  // gives position 25.
  EXPECT_THAT((std::array{position_of(1, 95), position_of(16, 95), position_of(32, 95), position_of(63, 65535)}),
              ElementsAre(1, 25, 48, 65535));
}

TEST_F(Records, RelativePositions) {
  MakePeople(999);
  TFileblock* const fileblock = Open();
  std::uint16_t position = 0;
  RecordRef ref = 0;
  EXPECT_TRUE(RecToRelPos(fileblock, position, 100, 500) && position == 50);
  // The quotient is cut and not rounded, as 495 * 100 / 999 is about 49.5 and gives 49. A
  // reference past the end gives the top of the scale.
  EXPECT_TRUE(RecToRelPos(fileblock, position, 100, 495) && position == 49);
  EXPECT_TRUE(RecToRelPos(fileblock, position, 65535, 5000) && position == 65535);
  // Here the fraction counts upward: 50 * 999 / 100 is 499.5 and gives 500, so record 500 survives
  // the way to position 50 and back.
  EXPECT_TRUE(RelPosToRec(fileblock, 50, 100, ref) && ref == 500);
  EXPECT_TRUE(RelPosToRec(fileblock, 65535, 65535, ref) && ref == 999);
  EXPECT_EQ(ErrorOf(RecToRelPos(fileblock, position, 0, 1)), 10425);
  EXPECT_EQ(ErrorOf(RelPosToRec(fileblock, 101, 100, ref)), 10420);
}

}  // namespace
}  // namespace quorvel::test
