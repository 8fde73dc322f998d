#pragma once

#include <string>
#include <string_view>

namespace quorvel::install {

/// A conversation with Program Manager, whose groups are sub-menus of the desktop's applications menu here.
///
///   [CreateGroup(name)]                     makes the group, and the items that follow go into it
///   [AddItem(program argument..., caption)]
///
/// A macro ends in CR LF. A name or a caption is all the text up to the macro's last ")]"; the words of the command are
/// written with MacroWord. A program "NAME.EXE" is the file NAME where no such file exists, and its icon is the drawing
/// NAME.SVG beside it. "WINHELP.EXE" is our help viewer, which lies beside the file that it is to show.
class ProgramManager {
 public:
  /// False when the macro is refused: it is none of the two, a file that it names is missing, or a write failed.
  [[nodiscard]] bool ExecuteMacro(std::string_view macro);

 private:
  bool CreateGroup(std::string_view name);
  bool AddItem(std::string_view arguments) const;

  std::string group_;
};

/// A path as one word of a command: in quotes, with its own quotes doubled, if it holds any of the macros' punctuation.
std::string MacroWord(std::string_view path);

}  // namespace quorvel::install
