/*
 * Undoes a change that was cut short by writing the images kept in the journal back to the data
 * and index files. RepairFileblock reads the journal from the dialog file, while
 * FinishPendingRepair uses the records still held in memory; both end in Repair. There a Replay
 * first plans all writes and checks them, then carries them out and commits them. Afterwards the
 * headers are read anew, and the journal is ended as the last step, so that an interrupted repair
 * can start again from it.
 */
#include "engine/fileblock/repair.h"

#include <algorithm>
#include <bitset>

#include "engine/result_state.h"

namespace quorvel::engine {
namespace {

// Far more than the pages of the deepest tree come to.
constexpr std::uint64_t kMaxJournalSize = 1 << 20;

// Both kinds of record begin with a word for the kind and the number of the key. A header record
// goes on with the header image and a link. In a page record the word is also the page's item
// count, and a trailer follows the page.
constexpr std::size_t kNumberAt = 2;
constexpr std::size_t kImageAt = 4;
constexpr std::size_t kLinkAt = kImageAt + std::tuple_size_v<HeaderImage>;
constexpr std::size_t kHeaderRecordSize = kLinkAt + 4;
constexpr std::size_t kPageTrailerSize = 8;

/// The writes that a journal calls for, each checked against the files before the first is made.
class Replay {
 public:
  Replay(TFileblock& fileblock, std::uint64_t data_size, std::uint64_t index_size)
      : fileblock_(fileblock), data_size_(data_size), index_size_(index_size) {}

  // Collects the writes without touching a file. A malformed record rejects the whole journal,
  // whereas one that is cut off at the end merely ends the plan, and the complete records before
  // it still count.
  bool Plan(ByteView journal) {
    while (journal.size() >= sizeof(std::int16_t)) {
      const int word = LoadLittleEndian<std::int16_t>(journal);
      if (word == kEndOfJournalWord) break;
      const bool is_header = word == kHeaderRecordWord;
      // Any word other than the two special ones has to be an item count, because the size of the
      // record is worked out from it.
      if (!is_header && (word < 1 || word > kMaxItemsPerPage)) return false;
      if (journal.size() < kImageAt) break;

      const int number = LoadLittleEndian<std::int16_t>(journal, kNumberAt);
      // Must precede PageRecordSize, which looks up the key by this number. The data header's
      // number is valid in a header record but not in a page record.
      if (!fileblock_.indexes.Has(number) && !(is_header && number == kDataHeaderNumber)) return false;
      const std::size_t size = is_header ? kHeaderRecordSize : PageRecordSize(number, word);
      if (journal.size() < size) break;
      if (!(is_header ? PlanHeader(number, journal) : PlanPage(number, journal.first(size)))) return false;
      journal = journal.subspan(size);
    }
    return true;
  }

  /// Leaves the files on disk, so that the journal can go.
  bool Run() {
    for (const Write& write : writes_) {
      if (!write.file->RestoreAt(write.offset, write.bytes)) return false;
    }
    // A record that was being appended must not come to life in a later reorganize.
    if (old_data_size_ && *old_data_size_ < data_size_ && !fileblock_.data.file().Truncate(*old_data_size_))
      return false;
    // An empty plan changed nothing, so there is nothing to commit.
    return writes_.empty() || (fileblock_.data.Commit() && fileblock_.indexes.Commit());
  }

 private:
  struct Write {
    EngineFile* file;
    std::uint64_t offset;
    std::vector<std::uint8_t> bytes;
  };

  std::size_t PageRecordSize(int key_number, int count) {
    const int key_length = fileblock_.indexes[key_number].header().description.max_length;
    return static_cast<std::size_t>(IndexPage::SizeFor(count, key_length)) + kPageTrailerSize;
  }

  bool PlanHeader(int number, ByteView record) {
    const ByteView image = record.subspan(kImageAt, kLinkAt - kImageAt);
    const bool is_data = number == kDataHeaderNumber;
    if (!(is_data ? AcceptDataHeader(image) : AcceptKeyHeader(number, image))) return false;
    EngineFile& file = is_data ? fileblock_.data.file() : fileblock_.indexes.file();
    const SlotGrid grid = is_data ? fileblock_.data.header().grid() : fileblock_.indexes[number].grid();

    if (const auto link = LoadLittleEndian<std::int32_t>(record, kLinkAt); link != kNoLinkToRestore) {
      const SlotUsage usage = SlotUsage::Load(image);
      // The image names the slot that headed the free list before the change. Its link may have
      // been overwritten when the slot was reused, so it is put back, provided the slot lies
      // within the old file.
      if (!usage.Contains(usage.free_head)) return false;
      Add(file, grid.OffsetOf(usage.free_head), EncodeLink(link));
    }
    // Later images of a header only carry further links. The changed flag is not the journal's to restore.
    if (!planned_headers_[static_cast<std::size_t>(number)]) {
      Add(file, grid.origin, is_data ? image.first(DataHeader::kChangedFlagAt) : image);
      planned_headers_.set(static_cast<std::size_t>(number));
    }
    return true;
  }

  bool AcceptDataHeader(ByteView image) {
    const DataHeader header = DataHeader::Load(image);
    if (!header.HasShapeOf(fileblock_.data.header()) || !header.usage.IsPlausible()) return false;
    // The first data header image sets the size to return to, and later ones must agree with it.
    // With an old size of 1000 and a stride of 100, a file of 1000 to 1100 bytes is accepted, and
    // Run cuts it back to 1000.
    old_data_size_ = old_data_size_.value_or(header.FileSize());
    // One change appends one record at most.
    return header.FileSize() == old_data_size_ && data_size_ >= header.FileSize() &&
           data_size_ <= header.FileSize() + header.grid().stride;
  }

  bool AcceptKeyHeader(int key_number, ByteView image) {
    const Index& index = fileblock_.indexes[key_number];
    const std::optional<KeyHeader> header = KeyHeader::Load(image);
    // The last page that the old header counts must lie within the index file as it is now.
    return header && header->IsPlausibleFor(index.header()) && FileHolds(index, header->usage.slot_count);
  }

  bool PlanPage(int key_number, ByteView record) {
    const Index& index = fileblock_.indexes[key_number];
    const ByteView page = record.first(record.size() - kPageTrailerSize);
    const ByteView trailer = record.last(kPageTrailerSize);
    const auto number = LoadLittleEndian<PageNumber>(trailer);
    // A record holds just the used part of a page, so it may be shorter than the page but not
    // longer.
    if (number < 1 || !FileHolds(index, number) || page.size() > index.header().page_size()) return false;
    Add(fileblock_.indexes.file(), index.grid().OffsetOf(number), page);
    // In the record the key number stands where the page had bytes of its own. The trailer keeps
    // those after the page number, and they are put back into the copy just added.
    std::ranges::copy(trailer.subspan(sizeof number), writes_.back().bytes.begin() + kNumberAt);
    return true;
  }

  bool FileHolds(const Index& index, PageNumber page) const {
    // The whole page has to fit, not just its beginning.
    return index.grid().OffsetOf(page) + index.header().page_size() <= index_size_;
  }

  void Add(EngineFile& file, std::uint64_t offset, ByteView bytes) {
    // Copies the bytes, since an encoded link is a temporary that is gone after the call.
    writes_.push_back({&file, offset, {bytes.begin(), bytes.end()}});
  }

  TFileblock& fileblock_;
  std::uint64_t data_size_;
  std::uint64_t index_size_;
  std::optional<std::uint64_t> old_data_size_;
  std::bitset<kMaxKeyCount + 1> planned_headers_;
  std::vector<Write> writes_;
};

bool ReplayJournal(TFileblock& fileblock, ByteView journal) {
  // Cached pages may show the unfinished change, so they must not outlive the restoring of the
  // file beneath them.
  fileblock.indexes.DropPages();
  const std::optional<std::uint64_t> data_size = fileblock.data.file().Size();
  // A fileblock without keys has no index to measure. Its size counts as 0.
  const std::optional<std::uint64_t> index_size = fileblock.indexes.Has(1) ? fileblock.indexes.file().Size() : 0;
  if (!data_size || !index_size) return false;
  Replay replay(fileblock, *data_size, *index_size);
  return replay.Plan(journal) && replay.Run();
}

bool Repair(TFileblock& fileblock, ByteView journal) {
  constexpr std::array<std::uint8_t, kJournalStart> kFiller{};
  // The dialog file is touched after the restored files have been committed and their headers
  // read. A failure before that leaves the journal for another attempt.
  const bool repaired = ReplayJournal(fileblock, journal) && fileblock.data.ReadDataHeader() &&
                        fileblock.indexes.ReadKeyHeaders() && fileblock.dialog.RestoreAt(0, kFiller) &&
                        fileblock.journal.EndJournal();
  // A data file in need of reindexing keeps its own error number; other failures are reported as a
  // failed repair.
  return repaired || (EngineError() != ErrorNumber::kNeedsReindexing && FailWith(ErrorNumber::kRepairFailed));
}

}  // namespace

bool RepairFileblock(TFileblock& fileblock) {
  if (fileblock.mode.read_only) return FailWith(ErrorNumber::kNoRepairWhenReadOnly);
  const std::optional<std::uint64_t> size = fileblock.dialog.Size();
  if (!size) return FailWith(ErrorNumber::kRepairFailed);
  // A file shorter than kJournalStart gives an empty journal, which plans no writes but still has
  // the headers read and the dialog file reset. What lies beyond kMaxJournalSize is not read.
  std::vector<std::uint8_t> journal(std::clamp(*size, kJournalStart, kMaxJournalSize) - kJournalStart);
  if (!fileblock.dialog.ReadAt(kJournalStart, journal)) return FailWith(ErrorNumber::kRepairFailed);
  return Repair(fileblock, journal);
}

bool FinishPendingRepair(TFileblock& fileblock) {
  if (!fileblock.repair_pending) return true;
  {
    // The journal may have been cut already. It should be on disk again in case this repair is interrupted, but a disk
    // that is too full for it must not prevent the repair.
    const KeepEngineResult keep;
    fileblock.journal.WriteAhead();
  }
  // Stays pending after a failure, so the next call tries again from the same records.
  fileblock.repair_pending = !Repair(fileblock, fileblock.journal.records());
  return !fileblock.repair_pending;
}

}  // namespace quorvel::engine
