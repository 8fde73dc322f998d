/*
 * Tags all records, clears the tags, or deletes the tagged records, each after the user has
 * agreed. TagAll and DeleteTagged save the database's position before their loop and restore it
 * afterwards, also when the user cancels halfway. Work done before a cancel is kept: tags stay set
 * and deleted records stay deleted.
 */
#include "database/tagging.h"

#include <vector>

#include "database/database_file.h"
#include "database/record_range.h"
#include "shared/messages.h"
#include "shared/progress.h"
#include "shared/string_helpers.h"

namespace quorvel {
namespace {

// Shows the records done as count 1 and the total as count 2, for as long as the object lives.
class RecordProgress {
 public:
  RecordProgress(std::string caption, std::int64_t total)
      : status_(OpenStatusDisplay({std::move(caption), {"Current Record", "Total Records"}, HelpContext::kTagging})),
        total_(total) {
    status_->SetCount(1, 0);
    status_->SetCount(2, total);
  }

  /// Counts a record. False once the user has cancelled.
  bool Step() {
    // Counts before showing, so callers step after handling a record: the first call shows 1.
    status_->SetCount(1, ++done_);
    return status_->UpdateProgress(done_, total_);
  }

 private:
  std::unique_ptr<StatusDisplay> status_;
  std::int64_t total_;
  std::int64_t done_ = 0;
};

bool AcceptsLimit() {
  const std::string limit = FormatThousands(kMaxTaggedAtOnce);
  return !AnsweredNo("Warning", "Quorvel can only tag up to " + limit + " records at one time.  There are more than " +
                                    limit + " records in this database.  If you continue, Quorvel will only tag the " +
                                    "first " + limit + " messages.  Start tagging process?");
}

void TagAllRecords(TDatabaseFile& database) {
  RangeWalk walk(database, RecordRange::kAll);
  RecordProgress progress("Tagging All Records", walk.total());
  // The limit is tested first, so once it is reached the walk does not move on to a record that
  // would stay untagged.
  while (walk.done() < kMaxTaggedAtOnce && walk.Next()) {
    database.SetTagged(database.current_reference(), true);
    if (!progress.Step()) return;
  }
}

void DeleteTaggedRecords(TDatabaseFile& database) {
  // A copy, since each deletion takes its record off the list.
  const std::vector<RecordRef> tagged(database.tag_list().rbegin(), database.tag_list().rend());
  RecordProgress progress("Deleting Tagged Records", std::ssize(tagged));
  for (const RecordRef reference : tagged) {
    // The question comes only after a failed deletion, and not for the last record, where nothing
    // is left to continue with. Of three records, a failure on the first or second asks; one on
    // the third does not. If the user goes on, the failed record still counts as a step.
    if (!database.DeleteByRef(reference) && reference != tagged.back() &&
        AnsweredNo("Confirm", "Record could not be deleted.  Continue deleting records?")) {
      return;
    }
    if (!progress.Step()) return;
  }
}

}  // namespace

void TagAll(TDatabaseFile& database) {
  if (AnsweredNo("Warning!",
                 "This process will tag ALL records in the current database.  This could take several minutes, "
                 "depending on the size of the database.  Are you SURE you want to continue?")) {
    return;
  }
  // Exactly kMaxTaggedAtOnce records still fit, so the second question comes from one more on.
  if (database.RecordCount() > kMaxTaggedAtOnce && !AcceptsLimit()) return;
  const TRecordPosition position = database.SavePosition();
  TagAllRecords(database);
  database.RestorePosition(position);
}

void UntagAll(TDatabaseFile& database) {
  if (database.tag_list().empty()) return ShowMessageBox("Error", "No records are currently tagged.");
  // Only the list of tags is emptied; the records themselves are not touched.
  if (!AnsweredNo("Confirm", "Are you sure you want to untag all records?")) database.tag_list().clear();
}

void DeleteTagged(TDatabaseFile& database) {
  if (database.tag_list().empty()) return ShowMessageBox("Error", "No records are tagged for deletion.");
  if (AnsweredNo("Confirm", "Are you sure you want to delete ALL tagged records?")) return;
  const TRecordPosition position = database.SavePosition();
  DeleteTaggedRecords(database);
  // Entries still listed are those whose deletion failed, or that were not reached because the
  // user stopped.
  if (!database.tag_list().empty()) ShowMessageBox("Error", "One or more of the tagged records were not deleted.");
  database.RestorePosition(position);
}

}  // namespace quorvel
