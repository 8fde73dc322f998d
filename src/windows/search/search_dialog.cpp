/*
 * Builds a dialog with three groups of terms to find and one group of terms to ignore, and turns
 * its contents into a SearchCriteria. The constructor makes the groups through AddGroup, which
 * lays out the widgets and hands back pointers to them. Criteria reads those widgets afresh at
 * each call, so it needs the form to be still alive.
 */
#include "windows/search/search_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "platform/widgets/stored_text_edit.h"

namespace quorvel {
namespace {

constexpr int kMaxTermLength = 255;

}  // namespace

TSearchForm::TSearchForm(QWidget* owner)
    : Dialog(owner, "Search Entire Record For Text", HelpContext::kSearch, Buttons::kBeside),
      alternatives_{AddGroup("Find This Text...", "SearchField", 1, "and"),
                    AddGroup("Or Find This Text...", "SearchField", 4, "and"),
                    AddGroup("Or Find This Text...", "SearchField", 7, "and")},
      ignore_(AddGroup("But Ignore Records Containing This Text...", "IgnoreField", 1, "or")) {
  AddOkButton();
  AddCancelButton();
  AddHelpButton();
  FixSize();
  alternatives_.front().edits.front()->setFocus();
}

SearchCriteria TSearchForm::Criteria() const {
  return {{alternatives_[0].Terms(), alternatives_[1].Terms(), alternatives_[2].Terms()}, ignore_.Terms()};
}

TermGroup TSearchForm::Group::Terms() const {
  return {{edits[0]->Value(), edits[1]->Value(), edits[2]->Value()}, match_case->isChecked()};
}

// Edits are named by counting up from first_edit, so starts of 1, 4 and 7 give SearchField1 to
// SearchField9 without a clash.
TSearchForm::Group TSearchForm::AddGroup(const QString& caption, const QString& edit_name, int first_edit,
                                         const QString& joining_word) {
  // Taken from the items already in the layout, so it must be read before the box is added. Both
  // the box and its check box carry this number.
  const QString number = QString::number(content()->count() + 1);
  auto* box = Named("GroupBox" + number, new QGroupBox(caption));
  content()->addWidget(box);
  auto* row = new QHBoxLayout(box);

  Group group;
  for (int i = 0; i < std::ssize(group.edits); ++i) {
    if (i > 0) {
      auto* word = new QLabel(joining_word);
      word->setAlignment(Qt::AlignCenter);
      word->setMinimumWidth(fontMetrics().horizontalAdvance("and "));  // So that the edits stand in columns.
      row->addWidget(word);
    }
    group.edits[i] = Named(edit_name + QString::number(first_edit + i), new StoredLineEdit(kMaxTermLength));
    row->addWidget(group.edits[i]);
  }
  group.match_case = Named("CaseSensitiveCheckBox" + number, new QCheckBox("Match Case"));
  row->addWidget(group.match_case);
  return group;
}

}  // namespace quorvel
