/*
 * Declares a search dialog that keeps pointers to its input widgets, grouped by alternative, and
 * reads them on request.
 */
#pragma once

#include <array>

#include "database/search/search_records.h"
#include "platform/widgets/dialog.h"

class QCheckBox;

namespace quorvel {

class StoredLineEdit;

/// Asks for the terms of a search.
class TSearchForm : public Dialog {
 public:
  explicit TSearchForm(QWidget* owner);

  SearchCriteria Criteria() const;

 private:
  struct Group {
    TermGroup Terms() const;

    std::array<StoredLineEdit*, 3> edits{};
    QCheckBox* match_case = nullptr;
  };

  Group AddGroup(const QString& caption, const QString& edit_name, int first_edit, const QString& joining_word);

  // Must stay ahead of ignore_: members are initialized in this order, and each AddGroup call
  // appends its box to the layout.
  std::array<Group, 3> alternatives_;
  Group ignore_;
};

}  // namespace quorvel
