#pragma once

#include <string>

#include "exchange/browse/record_browser.h"

class QHeaderView;
class QStandardItemModel;

namespace quorvel {

/// A record browser that draws each cell under a section of its header, and narrows to the keys that begin with what
/// the user types.
class THeaderBrowser : public TRecordBrowser {
  Q_OBJECT

 public:
  struct Section {
    QString title;
    int width = 0;
  };

  THeaderBrowser();

  QHeaderView& header() const { return *header_; }
  void SetSections(const std::vector<Section>& sections);

  /// The section that shows the sort key, in which the typed text is highlighted.
  void SetKeySection(int section) { key_section_ = section; }

  /// Forgets the typed text, so that every key is let through from the next fill on.
  void ClearIncss();

 protected:
  void DrawRow(QPainter& painter, const QRect& rect, const TBrowserRow& row) const override;

  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void DrawSearchText(QPainter& painter, const QRect& rect, std::string_view cell) const;
  void SearchFor(const IndexKey& text);
  void LayOutHeader();

  QStandardItemModel* titles_;
  QHeaderView* header_;
  int key_section_ = 0;
  IndexKey search_text_;  ///< In upper case, as the keys are.
};

}  // namespace quorvel
