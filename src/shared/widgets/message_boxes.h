#pragma once

#include "shared/installed.h"
#include "shared/messages.h"

namespace quorvel {

/// ShowMessageBox and AnsweredNo as real modal boxes, for the life of the object.
class QtMessageBoxes : public MessageBoxes {
 public:
  void Show(BoxType type, std::string_view text) override;
  bool Ask(BoxType type, std::string_view text) override;
  Reply AskWithCancel(BoxType type, std::string_view text) override;

 private:
  Installed<MessageBoxes> installed_{*this};
};

}  // namespace quorvel
