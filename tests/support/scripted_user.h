#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/installed.h"
#include "shared/messages.h"
#include "shared/progress.h"

namespace quorvel::test {

using Answer = Reply;

/// Answers the message boxes for the life of the object. Boxes must come in the order in which they were expected:
/// one that differs, one too many and one that never came each fail the test.
class ScriptedBoxes : public MessageBoxes {
 public:
  using Text = ::testing::Matcher<std::string>;

  ~ScriptedBoxes() override { VerifyAllShown(); }

  /// `meanwhile` runs while the box is up.
  void ExpectMessage(BoxType type, Text text, std::function<void()> meanwhile = {});
  void ExpectQuestion(BoxType type, Text text, Answer answer, std::function<void()> meanwhile = {});
  void ExpectError(Text text) { ExpectMessage(BoxType::kError, std::move(text)); }

  bool AllShown() const { return expected_.empty(); }
  void VerifyAllShown();

  void Show(BoxType type, std::string_view text) override { Take(type, text, false); }
  bool Ask(BoxType type, std::string_view text) override { return Take(type, text, true) == Answer::kYes; }
  Reply AskWithCancel(BoxType type, std::string_view text) override { return Take(type, text, true); }

 private:
  struct Box {
    BoxType type;
    Text text;
    std::optional<Answer> answer;
    std::function<void()> meanwhile;
  };

  Answer Take(BoxType type, std::string_view text, bool question);

  std::deque<Box> expected_;
  Installed<MessageBoxes> installed_{*this};
};

/// Stands in for the status and wait windows for the life of the object, and keeps what they were given.
class ScriptedProgress : public ProgressDisplays {
 public:
  struct Status {
    StatusRequest request;
    std::vector<std::string> values;  ///< As last shown.
    int percent = 0;
  };

  std::unique_ptr<StatusDisplay> OpenStatus(const StatusRequest& request) override;
  std::unique_ptr<WaitDisplay> OpenWait() override;

  /// Called at each progress step with its number, from 1; returning false is the user's Cancel.
  std::function<bool(int step)> on_step;

  /// Called once the lines of a wait display are on the screen.
  std::function<void(std::string_view first)> on_wait;

  std::deque<Status> statuses;
  std::vector<std::string> wait_lines;

 private:
  Installed<ProgressDisplays> installed_{*this};
};

}  // namespace quorvel::test
