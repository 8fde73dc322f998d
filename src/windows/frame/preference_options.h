#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace quorvel {

struct TQuorvelIniRecord;

/// One line of the preferences dialog, and the member of a settings record that it edits.
struct PreferenceOption {
  struct Number {
    std::uint16_t* value;
  };
  struct Path {
    std::string* value;
    bool is_folder = false;
  };
  struct Choice {
    std::vector<const char*> entries;
    /// The entry that stands for the member's value; the first when none does.
    std::function<int()> selected;
    std::function<void(int entry)> select;
  };

  const char* caption;
  std::variant<Number, Path, Choice> setting;
  const char* description;
};

/// In the order of their captions. They refer to `settings`, which must outlive them.
std::vector<PreferenceOption> PreferenceOptions(TQuorvelIniRecord& settings);

}  // namespace quorvel
