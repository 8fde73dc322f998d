#pragma once

namespace quorvel {

inline constexpr const char* kProgramName = "Quorvel For Windows";
inline constexpr const char* kVersionText = "Version 1.04";
inline constexpr const char* kShortVersionText = "v1.04";

/// For file dialogs.
inline constexpr const char* kDatabaseFilter = "Quorvel Files (*.dat)";

}  // namespace quorvel
