/*
 * Checks the operations that change a record together with its keys, and what they report when a
 * step fails. The fixture stores two people over a network mode, so that a second object can
 * change the same files behind its back. Test switches make key building or access fail, and
 * injected faults do the same for the disk. Errors are seen twice, as the result of the call and
 * in the list of reported errors, and the two differ where an outcome is not passed to the hook.
 */
#include <gmock/gmock.h>

#include "people.h"
#include "platform/host/clock.h"

namespace quorvel::test {
namespace {

using enum ErrorNumber;
using testing::ElementsAre;

/// Cannot build the town's key of anybody from Nowhere, and notes whether it held the lock when its hook ran.
class FussyPeople : public People {
 public:
  bool accessible = true;
  bool locked_in_hook = false;

 private:
  // Still returns a key after the failure, so the caller has to learn of it from the engine's
  // error and not from the result.
  IndexKey BuildKey(ByteView record, int key_number) const override {
    if (KeyOf(record, key_number) == "Nowhere") FailWith(kBuildKeyFailed);
    return KeyOf(record, key_number);
  }

  void ErrorHook() override {
    People::ErrorHook();
    // Asking for the lock is an engine call too, and the error being reported must still stand
    // after it.
    const KeepEngineResult keep;
    locked_in_hook = locked_in_hook || IsLocked();
  }

  bool CanAccess() override { return accessible; }
};

class ObjectTest : public EngineTest {
 protected:
  ObjectTest() : EngineTest(NetworkType::kMicrosoft) {
    // The order of the adds matters: the tests count on Ada having reference 1 and Bob reference
    // 2.
    people_.Create(name_, kNetwork);
    people_.Add(ada_);
    people_.Add(bob_);
  }

  const std::string ada_ = Person("Ada", "London");
  const std::string bob_ = Person("Bob", "Paris");
  FussyPeople people_;
};

TEST_F(ObjectTest, AnotherStationsChangeIsReportedAndStays) {
  People other;
  const std::string moved = Person("Ada", "Rome");
  ASSERT_TRUE(other.Open(name_, kNetwork) && other.Modify(1, ada_, moved) && other.Delete(2, bob_));

  // Old and new record are the same, so this passes although the stored one has changed. The next
  // calls would really change something and are refused. Deleting what is already gone passes too,
  // which leaves three reports for five calls.
  EXPECT_TRUE(people_.Modify(1, ada_, ada_));
  EXPECT_FALSE(people_.Modify(1, ada_, Person("Ada", "Oslo")));
  EXPECT_FALSE(people_.Delete(1, ada_));
  EXPECT_FALSE(people_.Modify(2, bob_, Person("Bob", "Oslo")));
  EXPECT_TRUE(people_.Delete(2, bob_));
  EXPECT_THAT(people_.reported, ElementsAre(kRecordModified, kRecordModified, kRecordDeleted));
  EXPECT_FALSE(people_.locked_in_hook);
  EXPECT_THAT(people_.Walk(2), ElementsAre(moved));
}

TEST_F(ObjectTest, AFailedStepIsUndoneAndItsErrorSurvives) {
  EXPECT_EQ(ErrorOf(people_.Add(Person("Ada", "Oslo"))), 10230);
  // The name key comes first and the town key fails, so both the new record and its first key have
  // to be taken back.
  EXPECT_EQ(ErrorOf(people_.Add(Person("Cy", "Nowhere"))), 10470);
  EXPECT_EQ(ErrorOf(people_.Modify(2, bob_, Person("Ada"))), 10230);
  EXPECT_EQ(ErrorOf(people_.Modify(2, bob_, Person("Rob", "Nowhere"))), 10470);
  EXPECT_THAT(people_.reported, ElementsAre(kDuplicateKey, kBuildKeyFailed, kDuplicateKey, kBuildKeyFailed));
  EXPECT_THAT(people_.Walk(), ElementsAre(ada_, bob_));
  EXPECT_FALSE(people_.IsLocked());
  EXPECT_EQ(DefectOfPeople(), "");
}

TEST_F(ObjectTest, AFailedUndoLeavesTheFileblockMarkedForARebuild) {
  ASSERT_TRUE(people_.Open(name_, kSaveMode));
  {
    // The flag, and then three writes for the record and three for its first key.
    const Fault fault(FullDisk(8));
    // The eighth write is the first one for the town key. The disk stays full, so taking back the
    // earlier steps fails as well.
    EXPECT_EQ(ErrorOf(people_.Add(Person("Cy", "Oslo"))), 8103);
  }
  EXPECT_EQ(ErrorOf(people_.Add(Person("Di"))), 10010);
  ASSERT_TRUE(people_.Close());
  EXPECT_EQ(ErrorOf(people_.Open(name_, kSaveMode)), 10010);
}

TEST_F(ObjectTest, LocksNestAndUnlockKeepsAPendingError) {
  ASSERT_TRUE(people_.Lock() && people_.Lock() && people_.Add(Person("Cy")) == 3 && people_.Unlock());
  EXPECT_TRUE(people_.IsLocked());
  RecordRef ref = 0;
  EXPECT_FALSE(people_.FindKey(1, ref, "Di"));
  // The second unlock does release the lock, but the failed search before it remains the engine's
  // error. That error never reached the hook, as the empty list shows.
  EXPECT_EQ(ErrorOf(people_.Unlock()), 10200);
  EXPECT_FALSE(people_.IsLocked());
  EXPECT_TRUE(people_.reported.empty());

  people_.accessible = false;
  EXPECT_TRUE(people_.Add(Person("Di")) == 0 && people_.UsedKeys(1) == 0 && !people_.Lock());
  EXPECT_EQ(StoredRecords(paths_.data).size(), 3U);
}

TEST_F(ObjectTest, AConflictIsRetriedUntilItPassesOrTheTimeIsSpent) {
  {
    const Fault passing({.filter = CallsOf({host::CallKind::kRead}), .error = host::Error::kLockViolation});
    EXPECT_EQ(people_.Read(1), ada_);
  }
  const Fault lasting({.filter = CallsOf({host::CallKind::kRead}),
                       .kind = FaultPlan::Kind::kFailFromThenOn,
                       .error = host::Error::kDriveNotReady});
  const auto start = host::MonotonicTime();
  EXPECT_EQ(ErrorOf(people_.Read(1)), 8100);
  // Just a lower bound, because a slow machine may take longer.
  EXPECT_GE((host::MonotonicTime() - start).count(), 768);
  EXPECT_EQ(EngineDosError(), 21);
  EXPECT_THAT(people_.reported, ElementsAre(kTooManyRetries));
}

TEST_F(ObjectTest, EmptyKeysCanStayOutOfTheirIndex) {
  const std::string homeless = Person("Cy");
  ASSERT_TRUE(people_.Add(homeless) && people_.Reorganize(name_, kNetwork, false) && people_.Add(Person("Di")));
  EXPECT_THAT(people_.Walk(2), ElementsAre(ada_, bob_));
  // Cy gains a town key and Ada loses hers, so a change has to add to the index without a delete,
  // and delete without an add.
  EXPECT_TRUE(people_.Modify(3, homeless, Person("Cy", "Oslo")) && people_.Modify(1, ada_, Person("Ada")));
  EXPECT_TRUE(people_.Delete(4, Person("Di")));
  EXPECT_EQ(FindDefect(paths_, People::KeyOf, false), "");
}

TEST_F(ObjectTest, ACloseThatFailsStillFreesTheFiles) {
  ASSERT_TRUE(people_.Open(name_, {}) && people_.Add(Person("Cy")));
  {
    const Fault fault(FullDisk());
    EXPECT_EQ(ErrorOf(people_.Close()), 10075);
  }
  // The failed close gave up the files, so this open gets far enough to find the defect mark. The
  // rebuild then recovers all three people.
  EXPECT_EQ(ErrorOf(people_.Open(name_, {})), 10010);
  ASSERT_TRUE(people_.Reorganize(name_));
  EXPECT_EQ(people_.UsedKeys(1), 3);
}

}  // namespace
}  // namespace quorvel::test
