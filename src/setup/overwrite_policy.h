#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "setup/file_facts.h"

namespace quorvel {

enum class OverwriteChoice : std::uint8_t { kSkip = 0, kReplace = 1, kSkipAll = 3, kReplaceAll = 4 };

/// Decides whether a shared file is replaced by one that differs. An "All" answer holds for the life of the object.
class OverwritePolicy {
 public:
  /// No choice, from a dialog that was merely closed, leaves the last one standing.
  using Question = std::function<std::optional<OverwriteChoice>(const FileFacts& on_disk, const FileFacts& incoming)>;

  explicit OverwritePolicy(Question question) : question_(std::move(question)) {}

  [[nodiscard]] bool ShouldReplace(std::string_view target, std::string_view source);

 private:
  Question question_;
  OverwriteChoice choice_ = OverwriteChoice::kReplace;
};

}  // namespace quorvel
