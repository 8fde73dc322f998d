#pragma once

#include <string_view>

// Every message and Yes/No question of both programs. Texts are UTF-8 and are shown as they are, never as markup.

namespace quorvel {

enum class BoxType { kError, kInformation, kWarning, kConfirmation };

enum class Reply { kYes, kNo, kCancel };

/// The first of "Error", "Info", "Warning" and "Confirm" that the title holds decides; with none it is an error.
BoxType BoxTypeOf(std::string_view title);

/// "Error", "Information", "Warning" or "Confirm".
std::string_view CaptionOf(BoxType type);

/// Shows the boxes; see Installed. With none installed, texts go to standard error and every answer is No.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  virtual void Show(BoxType type, std::string_view text) = 0;

  /// True only when the user chose Yes.
  virtual bool Ask(BoxType type, std::string_view text) = 0;

  virtual Reply AskWithCancel(BoxType type, std::string_view text) = 0;
};

/// Hears of every box just before it is shown, while it is installed (see Installed): a long operation that holds what
/// other stations wait for lets go of it while the box waits for the user.
class BoxListener {
 public:
  virtual ~BoxListener() = default;

  virtual void BeforeBox() = 0;
};

/// A modal box with OK. The title only chooses the type of box.
void ShowMessageBox(std::string_view title, std::string_view text);

/// A modal box with Yes and No. Dismissing it counts as No, since Yes may destroy data.
[[nodiscard]] bool AnsweredNo(std::string_view title, std::string_view text);

/// For a question that a long operation may ask again and again, leaving the user no moment to reach its own Cancel.
/// Dismissing the box counts as Cancel.
[[nodiscard]] Reply AskYesNoCancel(std::string_view title, std::string_view text);

}  // namespace quorvel
