#pragma once

#include <cstdint>
#include <optional>

#include "engine/index/key_header.h"
#include "engine/index/page_cache.h"

namespace quorvel::engine {

/// What the indexes of one file share. The file is an array of index records, and record p holds page p of each index.
struct IndexStorage {
  EngineFile file;
  std::uint64_t record_size = 0;
  PageNumber last_record = 0;
  Journal* journal = nullptr;  ///< In save mode.
};

/// A page in the cache; see PageCache for how long it stays there.
class CachedPage : public IndexPage {
 public:
  CachedPage(PageBuffer& buffer, int max_key_length) : IndexPage(buffer.bytes, max_key_length), buffer_(&buffer) {}

  PageNumber number() const { return buffer_->number; }
  PageBuffer& buffer() const { return *buffer_; }

 private:
  PageBuffer* buffer_;
};

/// The header and the pages of one B-tree, through the cache and the journal.
///
/// A change runs from its first NewPage or PrepareChange to FinishChange. One that stops between them leaves the index
/// half-changed, and unusable until a journal or a rebuild has restored it.
class Index final : private PageOwner {
 public:
  Index(IndexStorage& storage, std::uint64_t origin, const KeyHeader& header);
  Index(const Index&) = delete;
  Index& operator=(const Index&) = delete;
  ~Index() { DropPages(); }

  const KeyHeader& header() const { return header_; }
  SlotGrid grid() const { return {storage_.record_size, origin_}; }
  Target TargetOf(const IndexKey& key, RecordRef ref) const {
    return {key.view(), ref, header_.description.duplicates};
  }

  /// Differs from every earlier value once items may have moved.
  std::uint64_t version() const { return version_; }
  void ForgetPositions() { ++version_; }

  bool half_changed() const { return half_changed_; }

  /// Whether anything has changed since the last Flush.
  bool unwritten() const { return unwritten_; }

  /// kConsistencyEndangered for a page that cannot be one of this tree.
  std::optional<CachedPage> FetchPage(PageNumber number);

  /// A page for the caller to fill. A failure changes nothing.
  std::optional<CachedPage> NewPage();

  /// To be called before a page is changed.
  void PrepareChange(const CachedPage& page);

  /// Of a page that has been through PrepareChange.
  bool FreePage(const CachedPage& page);

  void SetRoot(PageNumber root) { header_.root = root; }
  void FinishChange(int keys_added);

  /// Writes the changed pages, then the header.
  bool Flush();
  bool WriteKeyHeader();

  /// Forgets all that is cached, after another station or a replay has changed the file.
  bool ReadKeyHeader();

  void DropPages();

 private:
  bool WritePage(PageBuffer& buffer) override;
  bool WriteJournalAhead() { return storage_.journal == nullptr || storage_.journal->WriteAhead(); }
  bool MakeRoomFor(PageNumber number);
  FreeChain chain() { return {storage_.file, grid(), header_.usage}; }
  CachedPage View(PageBuffer& buffer) const { return {buffer, header_.description.max_length}; }

  IndexStorage& storage_;
  PageCache& cache_ = PageCache::Instance();
  std::uint64_t origin_;
  KeyHeader header_;
  std::uint64_t version_ = 0;
  bool half_changed_ = false;
  bool unwritten_ = false;
};

}  // namespace quorvel::engine
