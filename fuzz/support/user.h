#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "shared/installed.h"
#include "shared/messages.h"

namespace quorvel::fuzz {

/// Answers the message boxes for the life of the object: mostly with Yes, and always so once the choices are used up.
class User : public MessageBoxes {
 public:
  explicit User(FuzzedDataProvider& choose) : choose_(choose) {}

  int boxes_seen() const { return boxes_seen_; }

  void Show(BoxType /*type*/, std::string_view /*text*/) override { ++boxes_seen_; }
  bool Ask(BoxType type, std::string_view text) override { return AskWithCancel(type, text) == Reply::kYes; }

  Reply AskWithCancel(BoxType /*type*/, std::string_view /*text*/) override {
    ++boxes_seen_;
    if (choose_.ConsumeIntegralInRange(0, 7) < 7) return Reply::kYes;
    return choose_.ConsumeBool() ? Reply::kNo : Reply::kCancel;
  }

 private:
  FuzzedDataProvider& choose_;
  int boxes_seen_ = 0;
  Installed<MessageBoxes> installed_{*this};
};

}  // namespace quorvel::fuzz
