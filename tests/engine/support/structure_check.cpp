/*
 * Reads whole files into memory and throws a Defect at the first rule that they break. A
 * SlotCensus claims the free chain when it is made, its user then claims the slots in use, and
 * RequireAllClaimed has to come last to find those left over. Tree does all this in its
 * constructor, so a Tree that exists has passed. FindDefect turns a Defect into text, while
 * StoredRecords and TreeDepth let it through to their caller.
 */
#include "engine/support/structure_check.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace quorvel::test {
namespace {

using Number = std::int64_t;
using Entry = std::pair<std::string, RecordRef>;

struct Defect : std::runtime_error {
  using runtime_error::runtime_error;
};

void Require(bool condition, const char* defect) {
  if (!condition) throw Defect(defect);
}

class RawFile {
 public:
  explicit RawFile(const std::string& path) : bytes_(ReadBytes(path)) {}

  Number size() const { return std::ssize(bytes_); }

  // Offsets and lengths are often taken from the file itself and may be nonsense, so Byte, Word
  // and Long all read through this check. The view points into `bytes_` and must not outlive this
  // object.
  std::string_view Text(Number offset, Number length) const {
    Require(offset >= 0 && length >= 0 && offset + length <= size(), "the file is too short");
    return std::string_view(bytes_).substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
  }

  Number Byte(Number offset) const { return AsBytes(Text(offset, 1))[0]; }
  Number Word(Number offset) const { return LoadLittleEndian<std::int16_t>(AsBytes(Text(offset, 2))); }
  Number Long(Number offset) const { return LoadLittleEndian<std::int32_t>(AsBytes(Text(offset, 4))); }

 private:
  std::string bytes_;
};

/// The slots that the header at `origin` counts, each of which must be claimed exactly once.
class SlotCensus {
 public:
  SlotCensus(const RawFile& file, Number origin, Number stride) {
    const Number count = file.Long(origin + 8);
    // Slot 0 holds the header, hence the 1: three slots of 100 bytes need 400. Checking first also
    // keeps a wild count away from the resize.
    Require(count >= 0 && (count + 1) * stride <= file.size(), "the header counts more slots than the file has");
    claimed_.resize(static_cast<std::size_t>(count));
    Number free_count = 0;
    // Claim runs before the step to the next link, so a bad number is rejected before it serves as
    // an offset. A chain that loops ends there too, because it claims a slot twice.
    for (Number slot = file.Long(origin); slot != -1; slot = file.Long(origin + slot * stride), ++free_count)
      Claim(slot);
    Require(free_count == file.Long(origin + 4), "the free count is wrong");
  }

  void Claim(Number slot) {
    Require(slot >= 1 && slot <= std::ssize(claimed_), "a slot number is out of range");
    Require(!claimed_[static_cast<std::size_t>(slot - 1)], "a slot is used twice");
    claimed_[static_cast<std::size_t>(slot - 1)] = true;
  }

  void RequireAllClaimed() const {
    Require(std::ranges::count(claimed_, false) == 0, "a slot is neither used nor free");
  }

 private:
  std::vector<bool> claimed_;
};

/// Walks one B-tree and checks it on the way.
class Tree {
 public:
  Tree(const RawFile& file, Number origin, Number stride)
      : file_(file), origin_(origin), stride_(stride), census_(file, origin, stride) {
    capacity_ = file.Word(origin + 26) == 0 ? 62 : file.Word(origin + 26);
    // A page starts with a 2-byte count and a 4-byte link, then come the items. A size of 1804
    // with room for 62 gives 1798 / 62 = 29 bytes each: 4 for the record, 4 for a link, 1 for the
    // key's length and 20 for the key.
    item_size_ = (file.Long(origin + 12) - 6) / capacity_;
    Visit(file.Long(origin + 16), 0);
    census_.RequireAllClaimed();
    Require(std::ssize(entries_) == file.Long(origin + 22), "the number of keys is wrong");

    const bool duplicates = file.Byte(origin + 20) != 0;
    // Equal keys must ascend by record number where duplicates are allowed: ("town", 3) then
    // ("town", 5) is in order. Without duplicates the same pair is a defect.
    const auto out_of_order = [&](const Entry& a, const Entry& b) { return duplicates ? a >= b : a.first >= b.first; };
    Require(std::ranges::adjacent_find(entries_, out_of_order) == entries_.end(), "the keys are out of order");
  }

  const std::vector<Entry>& entries() const { return entries_; }
  int depth() const { return depth_; }

 private:
  // Goes down the first link, then takes each item followed by the link behind it, so `entries_`
  // comes out in key order. Link 0 means that there is no page, and the first one met sets the
  // depth that the others must match.
  void Visit(Number page, int levels_above) {
    if (page == 0) {
      if (depth_ < 0) depth_ = levels_above;
      return Require(depth_ == levels_above, "the leaves are not equally deep");
    }
    census_.Claim(page);
    const Number start = origin_ + page * stride_;
    const Number count = file_.Word(start);
    // The root may hold a single key. For other pages half is rounded down, so 2 of 5 is enough.
    Require(count >= (levels_above == 0 ? 1 : capacity_ / 2) && count <= capacity_, "a page is too empty or too full");
    Visit(file_.Long(start + 2), levels_above + 1);
    for (Number item = start + 6; item < start + 6 + count * item_size_; item += item_size_) {
      Require(file_.Byte(item + 8) <= item_size_ - 9, "a key is too long");
      entries_.emplace_back(file_.Text(item + 9, file_.Byte(item + 8)), file_.Long(item));
      Visit(file_.Long(item + 4), levels_above + 1);
    }
  }

  const RawFile& file_;
  Number origin_;
  Number stride_;
  SlotCensus census_;
  Number capacity_ = 0;
  Number item_size_ = 0;
  int depth_ = -1;
  std::vector<Entry> entries_;
};

/// Where each index starts within an index record, and last the size of that record.
std::vector<Number> IndexOrigins(const RawFile& index, Number key_count) {
  // Two indexes with pages of 100 and 200 bytes give 0, 100 and 300. Page n of either one then
  // lies n * 300 bytes behind its origin.
  std::vector<Number> origins{0};
  while (std::ssize(origins) <= key_count) origins.push_back(origins.back() + index.Long(origins.back() + 12));
  return origins;
}

std::map<RecordRef, std::string> RecordsOf(const RawFile& data) {
  const Number length = data.Long(12);
  // The header is read up to byte 20, so a slot cannot be shorter than 21. A length of 0 would
  // also keep the loop below from ending.
  Require(length >= 21, "the record length is too small");
  std::map<RecordRef, std::string> records;
  for (RecordRef ref = 1; (ref + 1) * length <= data.size(); ++ref) {
    // A record in use starts with 0. A free slot starts with its chain link, and as the chain ends
    // in -1, even the last one differs from 0.
    if (data.Long(ref * length) == 0) records.emplace(ref, data.Text(ref * length, length));
  }
  return records;
}

}  // namespace

std::string FindDefect(const FileblockPaths& paths, const KeyBuilder& build_key, bool add_empty_keys) {
  // Moved on before each stage, so that the message names the part being checked when a Defect is
  // thrown.
  std::string place = "data file";
  try {
    const RawFile data(paths.data);
    Require(data.Byte(20) == 0, "the changed flag is set");
    const std::map<RecordRef, std::string> records = RecordsOf(data);
    SlotCensus census(data, 0, data.Long(12));
    for (const auto& [ref, record] : records) census.Claim(ref);
    census.RequireAllClaimed();

    const RawFile index(paths.index);
    place = "index file";
    const std::vector<Number> origins = IndexOrigins(index, data.Byte(16));
    for (int key_number = 1; key_number < std::ssize(origins); ++key_number) {
      place = "index " + std::to_string(key_number);
      const Tree tree(index, origins[static_cast<std::size_t>(key_number - 1)], origins.back());
      if (!build_key) continue;
      std::vector<Entry> expected;
      for (const auto& [ref, record] : records) {
        const IndexKey key = build_key(AsBytes(record), key_number);
        if (add_empty_keys || !key.empty()) expected.emplace_back(key.view(), ref);
      }
      // The keys were collected by record number, but the tree yields them by key and then by
      // number.
      std::ranges::sort(expected);
      Require(tree.entries() == expected, "the keys are not those of the records");
    }
    return {};
  } catch (const Defect& defect) {
    return place + ": " + defect.what();
  }
}

std::map<RecordRef, std::string> StoredRecords(const std::string& path) { return RecordsOf(RawFile(path)); }

int TreeDepth(const FileblockPaths& paths, int key_number) {
  const RawFile index(paths.index);
  const std::vector<Number> origins = IndexOrigins(index, RawFile(paths.data).Byte(16));
  return Tree(index, origins[static_cast<std::size_t>(key_number - 1)], origins.back()).depth();
}

}  // namespace quorvel::test
