#pragma once

#include <QDialog>
#include <QTimer>

#include <vector>

#include "database/field_record.h"
#include "database/indexed_file.h"
#include "exchange/browse/record_browser.h"
#include "shared/progress.h"

namespace quorvel {

class RadioGroup;
class TDatabaseFile;
class THeaderBrowser;

/// In the order of the window's radio buttons.
enum class BrowseView { kAll, kTagged, kSearchResults };

/// Lists a database's records in sort order. Accepted means that the user chose one, which is the current record then;
/// otherwise the record that was current before is so again. A sort field chosen here stays either way.
class TBrowseForm : public QDialog {
  Q_OBJECT

 public:
  TBrowseForm(QWidget* owner, TDatabaseFile& database, BrowseView view);

  /// Waits for a fill that is under way.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* MakeToolbar();
  void AddPopupMenu();
  void Start();
  void Finish(bool chosen);

  void BuildHeader();
  void SetBrowserKeySection();
  void SaveColumnWidths();

  BrowseView view() const;
  void ViewRangeClick();
  void ApplyView();
  void ShowFilterWorking(TRecordBrowser::FilterWork work);
  void GoToCurrentRecord();

  void ChooseRecord();
  void ToggleTag(bool move_down);
  void SortButtonClick();
  void ColumnOrderButtonClick();

  TDatabaseFile& database_;
  TRecordPosition opening_position_;
  std::vector<TFieldRecord> columns_;

  THeaderBrowser* browser_;
  RadioGroup* view_range_;
  QWidget* cancel_panel_;
  QTimer timer_;
  RepaintPace pace_;
};

/// Shows the window modally.
void Browse(QWidget* owner, TDatabaseFile& database, BrowseView view);

}  // namespace quorvel
