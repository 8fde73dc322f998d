#pragma once

#include <QLineEdit>

#include <string>
#include <string_view>

namespace quorvel {

/// An edit box for a path, which keeps the file's own name in lower case and its folders as they are typed.
///
/// While a name is being typed nobody can tell whether a separator will follow and make it a folder, so the case
/// changes only when the user leaves the box.
class PathEdit : public QLineEdit {
 public:
  explicit PathEdit(std::string_view path = {}, QWidget* parent = nullptr);

  std::string path() const;
  void SetPath(std::string_view path);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace quorvel
