#pragma once

#include <string_view>

#include "database/search/search_records.h"
#include "platform/widgets/dialog.h"
#include "shared/progress.h"

namespace quorvel {

class Meter;

/// Shows what a search looks for and how far it is, with a Cancel that asks first.
class TSearchStatusForm : public Dialog {
 public:
  TSearchStatusForm(QWidget* owner, std::string_view database_name, const SearchCriteria& criteria);

  /// Repaints and serves events when that is due. False once the user has cancelled.
  bool UpdateProgress(const SearchProgress& progress);

  /// Cancel, Esc and the close button. The window stays until the search has ended.
  void reject() override;

 private:
  void ShowCriteria(const SearchCriteria& criteria);
  void AddCounts(std::string_view database_name);

  QLabel* current_record_;
  QLabel* total_records_;
  QLabel* matches_found_;
  Meter* gauge_;
  RepaintPace pace_;
  bool cancelled_ = false;
};

}  // namespace quorvel
