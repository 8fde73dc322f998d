#include "database/upkeep/history.h"

#include <algorithm>

#include "database/settings.h"
#include "shared/messages.h"

namespace quorvel {

void AddToHistory(std::string_view name) {
  std::vector<std::string>& history = ProgramSettings.history_list;
  // Spelled as the database is: a name in another case may be another database's.
  history.insert(history.begin(), std::string(name));
  TidyHistory();
}

void RemoveFromHistory(std::string_view name) { std::erase(ProgramSettings.history_list, name); }

void TidyHistory() {
  std::vector<std::string> kept;
  for (const std::string& entry : ProgramSettings.history_list) {
    if (kept.size() < kMaxHistoryEntries && std::ranges::count(kept, entry) == 0) kept.push_back(entry);
  }
  ProgramSettings.history_list = std::move(kept);
}

void ClearHistory() {
  if (AnsweredNo("Confirm", "Are you sure you want to clear the history list?")) return;
  ProgramSettings.history_list.clear();
  ProgramSettings.Write();
}

void ReloadSettings() {
  std::vector<std::string> history = ProgramSettings.history_list;
  ProgramSettings.Read();
  ProgramSettings.history_list = std::move(history);
}

}  // namespace quorvel
