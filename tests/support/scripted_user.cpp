/*
 * Replaces message boxes and progress windows with scripted ones, so that code which would wait
 * for a user runs through in a test. Boxes are checked against a queue, front first; progress
 * displays write what they are given into the ScriptedProgress that opened them, which must
 * therefore outlive them.
 */
#include "support/scripted_user.h"

#include "shared/string_helpers.h"

namespace quorvel::test {
namespace {

class RecordedStatus : public StatusDisplay {
 public:
  RecordedStatus(ScriptedProgress& script, ScriptedProgress::Status& status) : script_(script), status_(status) {}

  // Lines count from 1; at() throws for a line that the request gave no title.
  void SetText(int line, std::string_view text) override { status_.values.at(line - 1) = text; }
  void SetCount(int line, std::int64_t count) override { SetText(line, FormatThousands(count)); }

  bool UpdateProgress(std::int64_t done, std::int64_t total) override {
    // Cancel is final: once it is set, on_step is no longer called and the percentage keeps its
    // last value.
    cancelled_ = cancelled_ || (script_.on_step && !script_.on_step(++steps_));
    if (!cancelled_) status_.percent = PercentDone(done, total);
    return !cancelled_;
  }

 private:
  ScriptedProgress& script_;
  ScriptedProgress::Status& status_;
  int steps_ = 0;
  bool cancelled_ = false;
};

class RecordedWait : public WaitDisplay {
 public:
  explicit RecordedWait(ScriptedProgress& script) : script_(script) {}

  void ShowLines(std::string_view first, std::string_view second) override {
    script_.wait_lines.emplace_back(first);
    script_.wait_lines.emplace_back(second);
    if (script_.on_wait) script_.on_wait(first);
  }

 private:
  ScriptedProgress& script_;
};

}  // namespace

void ScriptedBoxes::ExpectMessage(BoxType type, Text text, std::function<void()> meanwhile) {
  expected_.push_back({type, std::move(text), std::nullopt, std::move(meanwhile)});
}

void ScriptedBoxes::ExpectQuestion(BoxType type, Text text, Answer answer, std::function<void()> meanwhile) {
  expected_.push_back({type, std::move(text), answer, std::move(meanwhile)});
}

void ScriptedBoxes::VerifyAllShown() {
  for (const Box& box : expected_) {
    ADD_FAILURE() << "this box never came: " << ::testing::DescribeMatcher<std::string>(box.text);
  }
  // Keeps the destructor from reporting the same boxes again after an explicit call.
  expected_.clear();
}

Answer ScriptedBoxes::Take(BoxType type, std::string_view text, bool question) {
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected " << CaptionOf(type) << " box: " << text;
    return Answer::kNo;
  }
  // Taken off the queue before meanwhile runs, since that function may itself bring up or expect
  // further boxes.
  const Box box = std::move(expected_.front());
  expected_.pop_front();
  EXPECT_THAT(std::string(text), box.text);
  EXPECT_EQ(CaptionOf(type), CaptionOf(box.type)) << text;
  EXPECT_EQ(question, box.answer.has_value()) << "question or message? " << text;
  if (box.meanwhile) box.meanwhile();
  return box.answer.value_or(Answer::kNo);
}

std::unique_ptr<StatusDisplay> ScriptedProgress::OpenStatus(const StatusRequest& request) {
  statuses.push_back({request, std::vector<std::string>(request.titles.size())});
  // The display holds a reference to this entry. A deque keeps it valid when later statuses are
  // appended, which a vector would not.
  return std::make_unique<RecordedStatus>(*this, statuses.back());
}

std::unique_ptr<WaitDisplay> ScriptedProgress::OpenWait() { return std::make_unique<RecordedWait>(*this); }

}  // namespace quorvel::test
