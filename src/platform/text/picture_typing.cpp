/*
 * Walks the picture's slots and the typed text side by side, moving each typed part into the
 * result and adding the picture's separator once the part is known to be over. The first character
 * that can't begin its slot ends the walk, and what is left is appended as it stands.
 */
#include "platform/text/picture_typing.h"

#include <algorithm>

#include "platform/host/ascii.h"

namespace quorvel::text {
namespace {

constexpr std::size_t kSlotDigits = 2;

bool IsSeparator(char c) { return IsBlankPicture({&c, 1}); }

bool TakesDigits(Slot slot) { return slot != Slot::kMarker; }
bool TakesLetters(Slot slot) { return slot == Slot::kMonth || slot == Slot::kMonthName || slot == Slot::kMarker; }
bool CanBegin(Slot slot, char c) { return IsDigit(c) ? TakesDigits(slot) : TakesLetters(slot); }

std::string_view TakeWhile(std::string_view& rest, bool (*belongs)(char), std::size_t most = std::string_view::npos) {
  const std::string_view head = rest.substr(0, most);
  const std::string_view taken(head.begin(), std::ranges::find_if_not(head, belongs));
  rest.remove_prefix(taken.size());
  return taken;
}

}  // namespace

std::string Punctuate(std::string_view typed, std::string_view picture, PictureKind kind) {
  const std::vector<PictureElement> elements = SplitPicture(picture, kind);
  std::string result;
  TakeWhile(typed, IsSeparator);
  // Stops short of the last two elements: under "mm/dd/yy" the year has no separator to come and
  // is appended below.
  for (std::size_t i = 0; i + 2 < elements.size() && !typed.empty(); ++i) {
    const Slot slot = elements[i].slot;
    if (slot == Slot::kLiteral) continue;
    if (!CanBegin(slot, typed.front())) break;

    const std::size_t digits = slot == Slot::kYear ? elements[i].text.size() : kSlotDigits;
    const bool number = IsDigit(typed.front());
    const std::string_view part = number ? TakeWhile(typed, IsDigit, digits) : TakeWhile(typed, IsAsciiLetter);
    result += part;
    if (elements[i + 1].slot != Slot::kLiteral) continue;

    const bool full = number && part.size() == digits;
    // Must come before next_begun, which looks at the character behind the typed punctuation.
    const bool separated = !TakeWhile(typed, IsSeparator).empty();
    const bool next_begun = !typed.empty() && CanBegin(elements[i + 2].slot, typed.front());
    // A lone "1" gets no separator yet, since a second digit may follow.
    if (full || separated || next_begun) result += elements[i + 1].text;
  }
  return result.append(typed);
}

}  // namespace quorvel::text
