#pragma once

#include <QLineEdit>

#include <string>
#include <string_view>

namespace quorvel {

/// An edit box for a path, which shows and takes the file's own name in lower case and its folders as they are typed.
///
/// While a name is being typed nobody can tell whether a separator will follow and make it a folder. So the box
/// keeps the text as it was typed, and shows it with the last name in lower case: a name that becomes a folder gets
/// its letters back as they were typed.
class PathEdit : public QLineEdit {
 public:
  explicit PathEdit(std::string_view path = {}, QWidget* parent = nullptr);

  std::string path() const;
  void SetPath(std::string_view path);

 private:
  void TakeEdit(const QString& edited);
  void TakeText();
  /// Shows the text as typed, with the cursor where it was.
  void Show();

  /// The text as the user typed it: the text shown, but for the case of letters.
  QString typed_;
  /// What the box showed after its last change, which the next edit starts from.
  QString shown_;
};

}  // namespace quorvel
