/*
 * Sends messages and questions to the installed MessageBoxes or, without one, to standard error.
 * The title is reduced to a BoxType and goes no further. Boxes() is the common way to either
 * target and tells an installed BoxListener first.
 */
#include "shared/messages.h"

#include <array>
#include <iostream>

#include "shared/installed.h"

namespace quorvel {
namespace {

struct BoxWords {
  BoxType type;
  // Found anywhere in the title, with case respected; "Info" also matches "Information".
  std::string_view title_word;
  std::string_view caption;
};

// In the order of BoxType, which is also the order in which a title is searched.
constexpr std::array<BoxWords, 4> kBoxWords = {{
    {BoxType::kError, "Error", "Error"},
    {BoxType::kInformation, "Info", "Information"},
    {BoxType::kWarning, "Warning", "Warning"},
    {BoxType::kConfirmation, "Confirm", "Confirm"},
}};

class StandardErrorBoxes : public MessageBoxes {
 public:
  void Show(BoxType type, std::string_view text) override { std::cerr << CaptionOf(type) << ": " << text << '\n'; }

  bool Ask(BoxType type, std::string_view text) override {
    Show(type, text);
    return false;
  }

  Reply AskWithCancel(BoxType type, std::string_view text) override {
    Show(type, text);
    return Reply::kNo;
  }
};

MessageBoxes& Boxes() {
  // Must come before the box is used, because showing it may block until the user answers.
  if (BoxListener* const listener = Installed<BoxListener>::Current()) listener->BeforeBox();
  static StandardErrorBoxes fallback;
  MessageBoxes* const installed = Installed<MessageBoxes>::Current();
  return installed != nullptr ? *installed : fallback;
}

}  // namespace

BoxType BoxTypeOf(std::string_view title) {
  for (const BoxWords& words : kBoxWords) {
    // The order of the table decides, not the place in the title: "Warning: Error in file" is an
    // error.
    if (title.find(words.title_word) != std::string_view::npos) return words.type;
  }
  return BoxType::kError;
}

// The enum value is the index, so a new BoxType needs its row at the same position.
std::string_view CaptionOf(BoxType type) { return kBoxWords.at(static_cast<std::size_t>(type)).caption; }

void ShowMessageBox(std::string_view title, std::string_view text) { Boxes().Show(BoxTypeOf(title), text); }

bool AnsweredNo(std::string_view title, std::string_view text) { return !Boxes().Ask(BoxTypeOf(title), text); }

Reply AskYesNoCancel(std::string_view title, std::string_view text) {
  return Boxes().AskWithCancel(BoxTypeOf(title), text);
}

}  // namespace quorvel
