#pragma once

#include <string_view>

// The databases that were closed last, in ProgramSettings: most recent first, each once, and five at most.

namespace quorvel {

void AddToHistory(std::string_view name);
void RemoveFromHistory(std::string_view name);

/// Restores the order above in a list that came from the settings file.
void TidyHistory();

/// Asks first, and writes the settings.
void ClearHistory();

/// Reads the settings file again. The history stays, as the file gets that only now and then.
void ReloadSettings();

}  // namespace quorvel
