#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace quorvel {

/// The undo and redo steps of an edit box that keeps its own, grouped as a line edit groups them: characters typed one
/// after another are one step, and so are deletions one after another.
class EditHistory {
 public:
  enum class Kind { kTyping, kDeleting, kOther };

  /// A text, and where the cursor stood in it.
  struct State {
    QString text;
    int cursor;
  };

  /// Notes an edit that started from `before`. An edit of another kind than the last one, or that replaces text, as
  /// typing over a selection does, starts a new step.
  void Edit(Kind kind, bool replaces, State before);
  /// The next edit starts a new step, as it does after a move of the cursor.
  void Break();
  void Clear();

  /// The state before the last step, which `current` can be restored from by Redo; none when there is no step.
  std::optional<State> Undo(State current);
  /// The state that the last Undo took back; none when there is none, or when an edit came since.
  std::optional<State> Redo(State current);

  bool CanUndo() const;
  bool CanRedo() const;

 private:
  std::vector<State> undo_;
  std::vector<State> redo_;
  Kind last_kind_ = Kind::kOther;
  bool separate_ = true;
};

}  // namespace quorvel
