#include "platform/widgets/edit_history.h"

#include <utility>

namespace quorvel {
namespace {

/// Moves the last state of `from` onto the caller, and `current` onto `to`.
std::optional<EditHistory::State> Step(std::vector<EditHistory::State>& from, std::vector<EditHistory::State>& to,
                                       EditHistory::State current) {
  if (from.empty()) return std::nullopt;
  EditHistory::State restored = std::move(from.back());
  from.pop_back();
  to.push_back(std::move(current));
  return restored;
}

}  // namespace

void EditHistory::Edit(Kind kind, bool replaces, State before) {
  if (separate_ || replaces || kind != last_kind_) undo_.push_back(std::move(before));
  redo_.clear();
  last_kind_ = kind;
  // Nothing goes on with a paste or a drop.
  separate_ = kind == Kind::kOther;
}

void EditHistory::Break() { separate_ = true; }

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
  separate_ = true;
}

std::optional<EditHistory::State> EditHistory::Undo(State current) {
  separate_ = true;
  return Step(undo_, redo_, std::move(current));
}

std::optional<EditHistory::State> EditHistory::Redo(State current) {
  separate_ = true;
  return Step(redo_, undo_, std::move(current));
}

bool EditHistory::CanUndo() const { return !undo_.empty(); }

bool EditHistory::CanRedo() const { return !redo_.empty(); }

}  // namespace quorvel
