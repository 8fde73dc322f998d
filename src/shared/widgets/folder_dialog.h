#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/dialog.h"

namespace quorvel {

class FolderList;

/// "Browse For Directory": picks an existing folder.
class TvdBrowseDirForm : public Dialog {
  Q_OBJECT

 public:
  TvdBrowseDirForm(QWidget* owner, HelpContext help_context);

  /// Where the picker starts; the home folder when there is no such folder.
  void SetFolder(std::string_view folder);

  /// The folder shown under "Path".
  std::string folder() const;

 private:
  FolderList* folders_;
};

}  // namespace quorvel
