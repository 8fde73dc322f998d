/*
 * Tests TBrowserRowModel on a sample database that is changed through a second open handle. The
 * main test sends the same random steps to the model and to PlainBrowser, which works on a sorted
 * list in memory, and compares both pages after each step. The other tests cover record order, the
 * thumb, the read lock and recovery from a failure. The random test takes its expected rows from
 * all_, so there the database may change only through the fixture's helpers.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>

#include "database/browse/browser_row_model.h"
#include "database/field_values.h"
#include "database/shared_read_lock.h"
#include "database/support/sample_database.h"
#include "platform/host/clock.h"
#include "support/scripted_user.h"

namespace quorvel {
namespace {

using enum ScanDirection;
using Places = std::vector<RowPlace>;

/// A browser on one station's database, and a second station that changes it.
class RowModelTest : public ::testing::Test {
 protected:
  void AddName(const std::string& name) { all_.insert({name, test::AddRow(*other_, {name})}); }

  // Two letters from A to D make only 16 names, so 25 rows are bound to hold duplicates, and the
  // order among equal names is tested too.
  void AddRandomName() { AddName({static_cast<char>('A' + Random(4)), static_cast<char>('A' + Random(4))}); }

  void DeleteRandomName() {
    // Random must not be called with 0, as it would divide by it.
    if (all_.empty()) return;
    const auto victim = std::next(all_.begin(), Random(static_cast<int>(all_.size())));
    ASSERT_TRUE(other_->DeleteByRef(victim->ref));
    all_.erase(victim);
  }

  int Random(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }

  Places Page() const {
    Places places;
    for (const TBrowserRow& row : model_.page().rows()) places.push_back(row.place);
    return places;
  }

  test::ScriptedBoxes boxes_;
  test::Station station_{NetworkType::kMicrosoft};
  // The order of these three matters: other_ opens the file that own_ has made, and model_ works
  // on the file block of own_, so it must be destroyed first.
  std::unique_ptr<TDatabaseFile> own_ = test::MakeDatabase("people.dat");
  std::unique_ptr<TDatabaseFile> other_ = TDatabaseFile::Open(own_->file_name());
  TBrowserRowModel model_{own_->fileblock(), 1, [this](RecordRef, ByteView record) {
                            return std::vector{std::string(GetText(record, own_->layout().field(1)))};
                          }};
  std::set<RowPlace> all_;
  // The fixed seed repeats the same steps in each run, so the step number in a failure message can
  // be found again.
  std::mt19937 random_{7};
};

/// The same page, worked out on a plain sorted list.
struct PlainBrowser {
  // Picks the first row that is not before the place, or the last row if there is none.
  void GoTo(const RowPlace& place, int line) {
    const int found = static_cast<int>(std::ranges::lower_bound(list, place) - list.begin());
    Show(std::min(found, size() - 1), line);
  }

  void Show(int row, int line) {
    top = std::max(0, std::min(row - line, size() - lines));
    cur = std::max(0, row - top);
    current = list.empty() ? RowPlace() : list[row];
  }

  // Goes by place and not by index, since the list may have been rebuilt. If the current row is
  // gone, its successor takes over.
  void Refresh() { GoTo(current, cur); }

  // Moves the window and keeps the line. With 10 rows, 4 lines, top 5 and cur 1, a count of 3
  // gives new_top 6, not 8, and row 7 becomes current.
  void Scroll(int count) {
    Refresh();
    const int new_top = std::max(0, std::min(top + count, size() - lines));
    Show(std::min(new_top + cur, size() - 1), cur);
  }

  void Resize(int new_lines) {
    lines = new_lines;
    GoTo(current, std::min(cur, lines - 1));
  }

  int size() const { return static_cast<int>(list.size()); }
  Places Page() const { return {list.begin() + top, list.begin() + std::min(top + lines, size())}; }

  Places list;
  RowPlace current;
  int lines = 1;
  int top = 0;
  int cur = 0;
};

TEST_F(RowModelTest, AlwaysShowsThePageThatASortedListWould) {
  for (int i = 0; i < 25; ++i) AddRandomName();
  PlainBrowser plain;
  KeyLimits limits;
  int only_every = 1;
  // The copy keeps the order of all_, which the binary search in GoTo needs.
  const auto update_list = [&] {
    plain.list.clear();
    std::ranges::copy_if(all_, std::back_inserter(plain.list), [&](const RowPlace& place) {
      return place.key.view().starts_with(limits.low.view()) && place.ref % only_every == 0;
    });
  };
  const auto refresh = [&] {
    ASSERT_TRUE(model_.Refresh());
    plain.Refresh();
  };

  for (int step = 0; step < 3000; ++step) {
    const int count = 1 + Random(9);
    const bool changed = Random(3) == 0;
    // Keeps the number of rows within bounds: at 30 rows 29 of 60 draws add one, and from 59 rows
    // on each change is a deletion.
    if (changed) Random(60) > std::ssize(all_) ? AddRandomName() : DeleteRandomName();
    update_list();
    // A filtered page picks up the other station's changes only at a refresh.
    if (changed && only_every > 1) refresh();

    const int action = Random(9);
    if (action <= 3) {
      ASSERT_TRUE(model_.Scroll(action % 2 == 0 ? kForward : kBackward, count, CurRowMode::kKeep));
      plain.Scroll(action % 2 == 0 ? count : -count);
    } else if (action == 4) {
      refresh();
      ASSERT_TRUE(model_.Resize(count));
      plain.Resize(count);
    } else if (action == 5) {
      // The letter may be E, with which no name starts, so empty views are tried as well.
      limits.low = limits.high = Random(3) == 0 ? std::string(1, static_cast<char>('A' + Random(5))) : "";
      update_list();
      model_.SetLimits(limits);
      ASSERT_TRUE(model_.GoFirst());
      plain.GoTo(RowPlace::BeforeAll(), 0);
    } else if (action == 6) {
      // Draws of 0 and 1 both give 1, so half of these steps go back to the unfiltered view.
      only_every = std::max(1, Random(4));
      update_list();
      model_.SetFilter(
          [&](RecordRef ref) { return ref % only_every == 0 ? FilterVerdict::kAccept : FilterVerdict::kReject; });
      if (only_every == 1) model_.SetFilter({});
      refresh();
    } else if (action == 7) {
      ASSERT_TRUE(model_.GoLast());
      plain.GoTo(RowPlace::AfterAll(), plain.lines - 1);
    } else {
      refresh();
      // The count may lie beyond the page. The plain list adopts the line that the model settles
      // on, so what is checked is the place on that line, not the choice of it.
      model_.SetCurRow(count);
      if (plain.size() > 0) plain.Show(plain.top + model_.page().cur_row(), model_.page().cur_row());
    }

    ASSERT_EQ(Page(), plain.Page()) << "step " << step << ", action " << action;
    ASSERT_EQ(model_.page().CurrentPlace(), plain.current) << "step " << step << ", action " << action;
    for (const TBrowserRow& row : model_.page().rows()) ASSERT_EQ(row.cells.at(0), row.place.key.view());
    ASSERT_FALSE(own_->IsReadLocked());
  }
}

// C, B, D and A get the references 1 to 4, and deleting 3 leaves 1, 2 and 4. The limits fit none
// of the names, yet rows are expected: they do not count in record order, where keys are empty
// too.
TEST_F(RowModelTest, RecordOrderFollowsTheReferences) {
  for (const char* name : {"C", "B", "D", "A"}) AddName(name);
  ASSERT_TRUE(other_->DeleteByRef(3));
  model_.SetLimits({"X", "X"});
  ASSERT_TRUE(model_.Resize(2) && model_.GoToKey(0, {}));
  EXPECT_EQ(Page(), (Places{{"", 1}, {"", 2}}));
  ASSERT_TRUE(model_.GoLast());
  EXPECT_EQ(Page(), (Places{{"", 2}, {"", 4}}));
}

TEST_F(RowModelTest, TheThumbFollowsTheRowsBothWays) {
  constexpr int kScale = TBrowserRowModel::kThumbScale;
  // The names rise in the order of their creation, so a record's reference is also its rank. Half
  // of the scale must therefore land within 30 of record 200.
  for (int i = 0; i < 400; ++i) AddName(std::to_string(1000 + i));
  for (const int position : {0, 1, 25, 50, 90, kScale}) {
    ASSERT_TRUE(model_.GoToThumb(position));
    EXPECT_NEAR(model_.page().CurrentPlace().ref, 400 * position / kScale, 30);
    EXPECT_NEAR(model_.thumb(), position, 1);
  }
  EXPECT_EQ(model_.thumb(), kScale);
}

TEST_F(RowModelTest, AFewRowsAreSpreadOverTheWholeThumb) {
  for (int i = 0; i < 20; ++i) AddName(std::to_string(1000 + i));
  ASSERT_TRUE(model_.GoFirst());
  EXPECT_EQ(model_.thumb(), 0);
  // Twenty rows have 19 steps between them, so each step should move the thumb by about a
  // nineteenth of the scale, with both ends met exactly.
  for (int row = 1; row < 20; ++row) {
    ASSERT_TRUE(model_.Scroll(kForward, 1, CurRowMode::kFirstNewRow));
    EXPECT_NEAR(model_.thumb(), TBrowserRowModel::kThumbScale * row / 19, TBrowserRowModel::kThumbScale / 10);
  }
  EXPECT_EQ(model_.thumb(), TBrowserRowModel::kThumbScale);
}

TEST_F(RowModelTest, RenewsItsOwnLockButNeverTheCallers) {
  for (int i = 0; i < 200; ++i) AddRandomName();
  // Each 64th row lasts into the stations' next pause, and the others take next to nothing: the lock is let go at rows
  // 64, 128 and 192, and then released at the end.
  int examined = 0;
  model_.SetFilter([&examined](RecordRef) {
    if (++examined % SharedReadLock::kRowsPerHold != 0) return FilterVerdict::kReject;
    const std::chrono::milliseconds pause_starts = SharedReadLock::kPeriod - SharedReadLock::kPause;
    const std::chrono::milliseconds phase = host::SystemTime() % SharedReadLock::kPeriod;
    // Sleeps until a pause starts, in this period or else in the next. Were the period 100 ms and
    // the pause its last 20 ms, phase 30 would sleep 50 ms and phase 90 would sleep 90 ms.
    host::Sleep((phase < pause_starts ? pause_starts : SharedReadLock::kPeriod + pause_starts) - phase);
    // A sleep may last longer than asked.
    while (!SharedReadLock::IsPause(host::SystemTime())) host::Sleep(std::chrono::milliseconds(1));
    return FilterVerdict::kReject;
  });
  int unlocks = 0;
  const test::ScopedInterceptor counter([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
    unlocks += call.kind == host::CallKind::kUnlock;
    return proceed(call);
  });
  ASSERT_TRUE(model_.GoFirst());
  EXPECT_EQ(examined, 200);
  EXPECT_EQ(unlocks, 4);

  // With the caller's lock in place the same fill must add no unlock, so the count stays at 4.
  ASSERT_TRUE(own_->Lock());
  ASSERT_TRUE(model_.GoFirst());
  EXPECT_EQ(unlocks, 4);
  EXPECT_TRUE(own_->IsLocked());
}

TEST_F(RowModelTest, LetsGoOfItsLockWhileABoxWaitsForTheUser) {
  for (const char* name : {"A", "B", "C"}) AddName(name);
  boxes_.ExpectMessage(BoxType::kInformation, "Meanwhile", [&] {
    EXPECT_FALSE(own_->IsReadLocked());
    ASSERT_TRUE(other_->ReadByRef(3));
    PutText(other_->record(), other_->layout().field(1), "Z");
    EXPECT_TRUE(other_->ModifyCurrent());
  });
  ASSERT_TRUE(model_.Resize(3));
  // The box comes up at record 1, before record 3 is examined, so the fill must pick up the new
  // name Z. The lock is checked at each call and so must be held again once the box is closed.
  model_.SetFilter([&](RecordRef ref) {
    EXPECT_TRUE(own_->IsReadLocked());
    if (ref == 1) ShowMessageBox("Information", "Meanwhile");
    return FilterVerdict::kAccept;
  });
  ASSERT_TRUE(model_.GoFirst());
  EXPECT_EQ(Page(), (Places{{"A", 1}, {"B", 2}, {"Z", 3}}));
  EXPECT_FALSE(own_->IsReadLocked());
}

TEST_F(RowModelTest, AFailureIsReportedWithTheLockReleasedAndTheNextStepRecovers) {
  for (const char* name : {"A", "B", "C"}) AddName(name);
  ASSERT_TRUE(model_.Resize(2));
  {
    // The fault lasts until the end of this block, so the Scroll below runs without it. Calls at
    // offsets up to 100 in the file are let through.
    const test::Fault fault(
        {.filter = [](const host::Call& call) { return call.path.ends_with(".dat") && call.offset > 100; },
         .error = host::Error::kInvalidHandle});
    EXPECT_FALSE(model_.GoLast());
  }
  EXPECT_EQ(model_.failure_text(), "Class 4 error.  Engine Error 9904");
  EXPECT_FALSE(own_->IsReadLocked());
  ASSERT_TRUE(model_.Scroll(kBackward, 1, CurRowMode::kFirstNewRow));
  EXPECT_EQ(model_.page().rows().front().cells, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace quorvel
