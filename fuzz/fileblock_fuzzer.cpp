// Opening, walking, changing and rebuilding a fileblock whose data, index, dialog or save file is damaged.

#include <algorithm>
#include <filesystem>

#include "engine/people.h"
#include "engine/variable_records.h"
#include "fuzz/support/target.h"

namespace quorvel::fuzz {
namespace {

using test::NameFor;
using test::People;
using test::Person;

constexpr int kMaxSteps = 40;
// The seed's first names have the even numbers 2 to 90, so an odd number gives a name that no
// record has.
constexpr int kSeedRecords = 45;

/// The operations on an open fileblock, each on a record or a key of the fuzzer's choice.
class Session {
 public:
  // Both references must outlive the session. It draws from the caller's provider, so it goes on
  // where Use stopped.
  Session(People& people, FuzzedDataProvider& choose, std::string first_dialog_file)
      : people_(people),
        choose_(choose),
        paths_(PathsOf(people.name())),
        first_dialog_file_(std::move(first_dialog_file)) {}

  /// However damaged the files are, a change that succeeds touches its own record alone, and one that fails none.
  void Run() {
    // An exhausted provider returns the first choice each time, so going on would only repeat
    // Walk.
    for (int step = 0; step < kMaxSteps && choose_.remaining_bytes() > 0; ++step) {
      (this->*choose_.PickValueInArray({&Session::Walk, &Session::Look, &Session::Estimate, &Session::Scan,
                                        &Session::Add, &Session::Modify, &Session::Delete, &Session::MeetStation}))();
    }
    // When an undo itself failed, the files may hold part of a change, and the expected records no
    // longer apply.
    if (std::ranges::count(people_.reported, ErrorNumber::kUndoFailed) > 0) return;
    EXPECT_EQ(test::StoredRecords(paths_.data), records_);
  }

 private:
  int AnyIndex() { return choose_.ConsumeIntegralInRange(1, 2); }
  // The refs run to 55, ten past the seed's 45 records, so missing records are asked for too.
  RecordRef AnyRef() { return choose_.ConsumeIntegralInRange(1, kSeedRecords + 10); }
  std::string AnyName() { return NameFor(choose_.ConsumeIntegralInRange(0, 2 * kSeedRecords)); }
  std::string AnyPerson() {
    // One name is drawn in its own statement, because the order in which arguments are evaluated
    // is not fixed and an input must give the same person each time.
    const std::string name = AnyName();
    return Person(name, AnyName());
  }

  void Walk() { people_.Walk(AnyIndex()); }

  void Look() {
    const int index = AnyIndex();
    IndexKey key = AnyName();
    RecordRef ref = 0;
    people_.FindKey(index, ref, key);
    people_.KeyExists(index, ref, key);
    // Goes back until PrevKey fails. There is no step limit, so this also needs PrevKey to come to
    // an end in a damaged index.
    for (bool more = people_.FindKeyAndRef(index, ref, key, ScanDirection::kBackward); more;) {
      more = people_.PrevKey(index, ref, key);
    }
  }

  void Estimate() {
    constexpr std::uint16_t kScale = 255;
    TFileblock* const fileblock = people_.fileblock();
    const int index = AnyIndex();
    // Eight bits give 0 to 255, so the position starts within the scale, and the check at the end
    // holds the engine to it.
    std::uint16_t position = choose_.ConsumeIntegral<std::uint8_t>();
    IndexKey key;
    RecordRef ref = 0;
    if (RelPosToKey(fileblock, index, position, kScale, key, ref)) {
      KeyToRelPos(fileblock, index, position, kScale, key, ref);
    }
    if (RelPosToRec(fileblock, position, kScale, ref)) RecToRelPos(fileblock, position, kScale, ref);
    EXPECT_LE(position, kScale);
  }

  void Scan() {
    RecordRef ref = AnyRef();
    std::string record(2 * People::kLength, '\0');
    std::size_t length = 0;
    // The ref that NextUsedRec leaves is the one read, so the random ref need not be a used one.
    if (NextUsedRec(people_.fileblock(), ref)) GetVarRec(people_.fileblock(), ref, test::Writable(record), length);
    PrevUsedRec(people_.fileblock(), ref);
  }

  void Add() {
    const std::string person = AnyPerson();
    if (const RecordRef ref = people_.Add(person)) {
      // emplace reports false for a ref that is already there: a new record must not take the
      // place of a live one.
      EXPECT_TRUE(records_.emplace(ref, person).second);
    }
  }

  void Modify() {
    const RecordRef ref = AnyRef();
    const std::string from = people_.Read(ref);
    const std::string to = AnyPerson();
    // An empty text means that there was nothing to read. at throws for a ref that the expected
    // records lack, so changing an unknown record cannot pass unnoticed.
    if (!from.empty() && people_.Modify(ref, from, to)) records_.at(ref) = to;
  }

  /// Several in a row, so that pages merge.
  void Delete() {
    const RecordRef first = AnyRef();
    for (RecordRef ref = first; ref < first + 3; ++ref) {
      const std::string person = people_.Read(ref);
      if (!person.empty() && people_.Delete(ref, person)) records_.erase(ref);
    }
  }

  /// As if another station had left the dialog file as it was before the open.
  void MeetStation() {
    // Without a dialog file from before the open, or without a network, there is nothing that
    // another station could have left.
    if (first_dialog_file_.empty() || !people_.IsNetFileblock()) return;
    test::WriteBytes(paths_.dialog, first_dialog_file_);
    if (choose_.ConsumeBool() ? people_.Lock() : people_.ReadLock()) people_.Unlock();
    // Taking the lock may act on what the old dialog file says and change the data, so the
    // expected records are read anew.
    records_ = test::StoredRecords(paths_.data);
  }

  People& people_;
  FuzzedDataProvider& choose_;
  // Must stay before records_, whose initializer reads the data file by this path; members are
  // initialized in the order of their declaration.
  const FileblockPaths paths_;
  const std::string first_dialog_file_;
  std::map<RecordRef, std::string> records_ = test::StoredRecords(paths_.data);
};

// ConsumeEnum draws from 0 to kMaxValue, so that must stay equal to the last real value.
enum class Mending { kNone, kIndexOnly, kFixedLength, kVariableLength, kMaxValue = kVariableLength };

// Uses the engine's test fixture as a plain object: MakeSeeds fills its folder and copies it at
// interesting moments, and Use plays one input in it. Each caller makes a new Bench, so no state
// passes from one run to the next.
class Bench : public test::EngineTest {
 public:
  explicit Bench(NetworkType network_type = NetworkType::kMicrosoft) : EngineTest(network_type, kMinPageBuffers) {}

  /// Deep trees and free chains, alone and with station slots or a journal; a save file; a variable-length record.
  std::vector<Input> MakeSeeds() {
    // Comes before the fileblock is made, so that 45 records are enough for a deep tree.
    MakeSmallPages();
    People people;
    people.Open(name_, {});
    // The second name takes only five values, so nine records share each of them.
    for (int i = 1; i <= kSeedRecords; ++i) people.Add(Person(NameFor(2 * i), NameFor(i % 5)));
    // Leaves ten free slots in the middle of the data.
    for (int i = 31; i <= 40; ++i) people.Delete(i, people.Read(i));
    people.Close();
    // The files are the same four times; the choices differ, as KeepSeed takes them from the
    // number of seeds.
    for (int i = 0; i < 4; ++i) KeepSeed();

    TFileblock* fileblock = Open(test::kNetworkSaveMode);
    // Taken while the fileblock is still open, so that the dialog file holds what an open station
    // keeps there.
    KeepSeed();
    LockFileblock(fileblock);
    KeepJournalsOf([&] { DeleteRec(fileblock, 1); });
    KeepJournalsOf([&] {
      for (int i = 1; i <= 30; ++i) DeleteKey(fileblock, 1, i, NameFor(2 * i));
    });
    KeepJournalsOf([&] {
      for (int i = 1; i <= 30; ++i) AddKey(fileblock, 1, i, NameFor(2 * i));
    });
    CloseFileblock(fileblock);

    MakePeople(5);
    KeepSeed();
    std::filesystem::copy_file(paths_.data, paths_.save);
    KeepSeed();
    // Goes away before the next seeds, which would otherwise carry it too.
    std::filesystem::remove(paths_.save);

    ChainSections();
    for (int i = 0; i < 4; ++i) KeepSeed();
    return seeds_;
  }

  void Use(const Input& input, FuzzedDataProvider& choose) {
    input.WriteTo(folder_);
    // Initializers in braces are evaluated in order, so the draws keep their order. One value in
    // eight opens read-only.
    const OpenMode mode{.read_only = choose.ConsumeIntegralInRange(0, 7) == 7,
                        .save_mode = choose.ConsumeBool(),
                        .network = choose.ConsumeBool()};
    // Drawn before the session, which may use up all the bytes; after that it would always be
    // kNone.
    const auto mending = choose.ConsumeEnum<Mending>();
    // Read before the open, which may change the file. MeetStation puts these bytes back later.
    const std::string dialog_file = test::ReadBytes(paths_.dialog);
    // Only files that start without a defect and with an empty dialog file are held to be sound at
    // the end; damage that was there before may stay.
    const bool was_sound = dialog_file.empty() && DefectOfPeople().empty();

    People people;
    if (!people.Open(name_, mode)) {
      EXPECT_NE(EngineError(), ErrorNumber::kNone);
    } else if (people.RecordLength() == People::kLength) {
      Session(people, choose, dialog_file).Run();
      people.Close();
      if (was_sound) {
        EXPECT_EQ(DefectOfPeople(), "");
      }
    }
    // Also closes a fileblock of another record length, which no branch above has closed, before
    // Rebuild works on the files by name.
    people.Close();
    Rebuild(mending);
  }

 private:
  // testing::Test leaves this pure virtual; an empty one lets Seeds and Run make a Bench
  // themselves.
  void TestBody() override {}

  void KeepSeed() { seeds_.push_back(Input::Of(folder_, ArbitraryChoices(static_cast<unsigned>(seeds_.size())))); }

  /// Makes the first three slots the sections of one variable-length record.
  void ChainSections() const {
    constexpr std::size_t kTrailerSize = 6;
    for (std::size_t slot = 1; slot <= 3; ++slot) {
      const std::size_t start = slot * People::kLength;
      if (slot > 1) test::Patch(paths_.data, start, "\1");
      // The trailer is a 2-byte number and the 4-byte ref of the next section, at the very end of
      // the slot. Slot 1 leads to 2, 2 to 3, and 3 to 0, which ends the chain.
      const std::string trailer = test::Words({static_cast<std::int16_t>(slot == 1 ? 34 : 33)}) +
                                  test::Longs({static_cast<RecordRef>(slot < 3 ? slot + 1 : 0)});
      test::Patch(paths_.data, start + People::kLength - kTrailerSize, trailer);
    }
  }

  /// The files as they are just before a journal is cut, whenever that is longer than any before it.
  void KeepJournalsOf(const std::function<void()>& changes) {
    // Starts at zero for each group of changes. Journals of 100, 80 and 150 bytes would give two
    // seeds, at 100 and at 150.
    std::size_t longest = 0;
    const test::ScopedInterceptor watch([&](const host::Call& call, const host::Interceptor::Proceed& proceed) {
      const std::size_t size = test::ReadBytes(paths_.dialog).size();
      if (call.kind == host::CallKind::kTruncate && size > longest) {
        longest = size;
        KeepSeed();
      }
      // Comes last, because the cut would take the journal out of the file before it was copied.
      return proceed(call);
    });
    changes();
  }

  /// A reorganize that succeeds leaves sound files, whatever it started from.
  void Rebuild(Mending mending) {
    if (mending == Mending::kNone) return;
    // A save file with data comes from a restructure that stopped halfway, so that is undone
    // before anything is built from the data file.
    if (InspectSaveFile(name_) == SaveFileState::kHoldsData) UndoStoppedRestructure(name_);
    // A damaged or variable-length record may be shorter than kLength; it gets an empty key, and
    // KeyOf sees only whole records.
    const auto key_of = [](ByteView record, int key_number) {
      return record.size() < People::kLength ? IndexKey() : People::KeyOf(record, key_number);
    };
    const IndexPlan plan{
        .keys = People::kKeys, .build_key = key_of, .variable_length = mending == Mending::kVariableLength};
    // The result of an index rebuild is not checked; the expectations below are for a reorganize
    // that reports success.
    if (bool log_written = false; mending == Mending::kIndexOnly) {
      RebuildIndex(name_, plan, log_written);
    } else if (ReorganizeFileblock(name_, People::kLength, plan)) {
      // The check of the structure knows nothing of sections.
      if (!plan.variable_length) {
        EXPECT_EQ(DefectOfPeople(), "");
      }
      EXPECT_TRUE(People().Open(name_, {}));
    }
  }

  std::vector<Input> seeds_;
};

}  // namespace

std::vector<Input> Seeds() { return Bench().MakeSeeds(); }

void Run(const Input& input) {
  // One provider serves the network type, the open mode, the mending and the session in turn.
  // Changing the order of the draws changes what every kept input does.
  FuzzedDataProvider choose = input.Chooser();
  Bench(choose.PickValueInArray({NetworkType::kMicrosoft, NetworkType::kNone})).Use(input, choose);
}

}  // namespace quorvel::fuzz
