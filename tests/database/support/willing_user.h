#pragma once

#include <string>

#include "shared/installed.h"
#include "shared/messages.h"

namespace quorvel::test {

/// For runs whose boxes cannot be foreseen: keeps their texts, and says Yes to the questions that lead onward.
/// Any other question fails the test.
class WillingUser : public MessageBoxes {
 public:
  void Show(BoxType type, std::string_view text) override;
  bool Ask(BoxType type, std::string_view text) override;
  Reply AskWithCancel(BoxType type, std::string_view text) override;

  bool WasTold(std::string_view part) const { return transcript.find(part) != std::string::npos; }

  std::string transcript;
  int errors = 0;

 private:
  Installed<MessageBoxes> installed_{*this};
};

}  // namespace quorvel::test
