/*
 * Runs a search in three stages: ask for criteria, search with progress shown, then browse the
 * results or report that there are none. Cancelling the first stage leaves the database untouched.
 */
#include "windows/search/run_search.h"

#include <optional>

#include "database/database_file.h"
#include "exchange/browse/browse_window.h"
#include "shared/messages.h"
#include "shared/widgets/progress_windows.h"
#include "windows/search/search_dialog.h"
#include "windows/search/search_status_window.h"

namespace quorvel {
namespace {

std::optional<SearchCriteria> AskCriteria(QWidget* owner) {
  TSearchForm dialog(owner);
  return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Criteria()) : std::nullopt;
}

// The status window lives only as long as this call, so it is gone before results or a message
// appear. Its answer to each progress report goes back to the search.
bool SearchWithStatus(QWidget* owner, TDatabaseFile& database, const SearchCriteria& criteria) {
  TSearchStatusForm status(owner, database.file_name(), criteria);
  ShowWhileWorking(status);
  return SearchRecords(database, criteria,
                       [&status](const SearchProgress& progress) { return status.UpdateProgress(progress); });
}

}  // namespace

void RunSearch(QWidget* owner, TDatabaseFile& database) {
  const std::optional<SearchCriteria> criteria = AskCriteria(owner);
  if (!criteria) return;
  const bool all_readable = SearchWithStatus(owner, database, *criteria);
  if (!database.search_results().empty()) {
    Browse(owner, database, BrowseView::kSearchResults);
  } else if (all_readable) {
    // Shown only if the search returned true, since otherwise an empty result does not prove that
    // nothing matches.
    ShowMessageBox(" Error! ", "No records were found with the specified string.");
  }
}

}  // namespace quorvel
