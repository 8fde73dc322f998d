#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/files/free_chain.h"

// The journal lies in the dialog file, behind one filler byte. It is a sequence of two kinds of record:
//
//   header  i16 1000, i16 header number (0 data, else the key number), 28 bytes of the header as it was,
//           i32 what to put back into the slot that this image names as its free head, or -2
//   page    i16 item count, i16 key number, i16 ignored, the items, i32 page number, i32 leftmost child
//
// It ends with the file, or at the word 2000.

namespace quorvel::engine {

inline constexpr std::uint64_t kJournalStart = 1;
inline constexpr std::int16_t kHeaderRecordWord = 1000;
inline constexpr std::int16_t kEndOfJournalWord = 2000;
inline constexpr std::int32_t kNoLinkToRestore = -2;
inline constexpr int kDataHeaderNumber = 0;

/// A key header, or the data header padded with zeros.
using HeaderImage = std::array<std::uint8_t, 28>;

/// Collects the before-images of one change, which concerns one header. Whoever is about to write to the data or index
/// file calls WriteAhead first.
class Journal {
 public:
  /// Without `commits` the journal outlasts a killed process, but not a power cut.
  Journal(EngineFile& dialog, bool commits) : dialog_(dialog), commits_(commits) {}

  void Begin(int header_number, const HeaderImage& image);

  // Each of these saves the header too; what is saved already is not saved again.
  void SaveHeader();
  void SavePage(SlotNumber number, ByteView page);

  /// Saves the first four bytes of a slot that is about to leave or join the free chain.
  void SaveLink(SlotNumber slot, SlotNumber link);

  bool WriteAhead();

  /// Cuts the dialog file back to its filler byte. The records stay in memory until the next Begin, so the change can
  /// still be taken back when this fails.
  bool EndJournal();

  ByteView records() const { return records_; }

 private:
  void AppendHeader(const HeaderImage& image, std::int32_t link);

  template <typename T>
  void Append(T value);

  EngineFile& dialog_;
  bool commits_;
  std::int16_t header_number_ = 0;
  HeaderImage image_{};
  std::vector<SlotNumber> saved_pages_;
  std::vector<std::uint8_t> records_;
  std::size_t written_ = 0;
};

}  // namespace quorvel::engine
