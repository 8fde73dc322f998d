/*
 * Adds column headings, sideways scrolling and search by typing to the record browser. The header
 * is a child widget laid in the viewport's top margin, and LayOutHeader keeps it in line with the
 * rows whenever a section or the window changes size. Each typed character lengthens the search
 * text, which SearchFor turns into key limits on the model. The text and the limits are changed
 * together, as the highlight in the key section relies on the text.
 */
#include "exchange/browse/header_browser.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>

#include "fields/form_font.h"
#include "platform/text/code_page.h"
#include "platform/text/letter_case.h"
#include "platform/widgets/entry_field.h"
#include "platform/widgets/qt_text.h"

namespace quorvel {
namespace {

constexpr int kCellIndent = 3;
constexpr int kCellFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr int kSidewaysStep = 24;

constexpr QColor kRuleColor(0x80, 0x80, 0x80);
constexpr Qt::GlobalColor kRuleLight = Qt::white;
constexpr Qt::GlobalColor kIncSSColor = Qt::red;
constexpr Qt::GlobalColor kIncSSTxtColor = Qt::white;

}  // namespace

THeaderBrowser::THeaderBrowser()
    : titles_(new QStandardItemModel(this)), header_(new QHeaderView(Qt::Horizontal, this)) {
  setFont(FormFont());  // Column widths are stored as pixels.
  header_->setFont(FormFont());
  header_->setModel(titles_);
  header_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header_->setMinimumSectionSize(2 * kCellIndent);
  horizontalScrollBar()->setSingleStep(kSidewaysStep);
  connect(header_, &QHeaderView::sectionResized, this, &THeaderBrowser::LayOutHeader);
}

void THeaderBrowser::SetSections(const std::vector<Section>& sections) {
  QStringList titles;
  for (const Section& section : sections) titles.append(section.title);
  titles_->clear();
  titles_->setHorizontalHeaderLabels(titles);
  // The sections exist only once the labels are set, so the widths come after them.
  for (int index = 0; index < std::ssize(sections); ++index) header_->resizeSection(index, sections[index].width);
  setViewportMargins(0, header_->sizeHint().height(), 0, 0);
  LayOutHeader();
}

// Attempt skips the step when there is no ready model, and the typed text then stays along with
// its limits.
void THeaderBrowser::ClearIncss() {
  Attempt([this](TBrowserRowModel& model) {
    search_text_ = {};
    model.SetLimits({});
    return true;
  });
}

void THeaderBrowser::DrawRow(QPainter& painter, const QRect& rect, const TBrowserRow& row) const {
  for (int section = 0; section < header_->count(); ++section) {
    const int left = header_->sectionViewportPosition(section);
    // A section at 30 that is 100 wide ends at 129. Its text stops at 128, the dark rule is at 129
    // and the light one at 130, the next section's first pixel. The next text starts at 133, clear
    // of both.
    const int right = left + header_->sectionSize(section) - 1;
    if (right < rect.left() || left > rect.right()) continue;

    // A row with fewer cells than sections still gets its rules.
    if (section < std::ssize(row.cells)) {
      const QRect cell(QPoint(left + kCellIndent, rect.top()), QPoint(right - 1, rect.bottom()));
      painter.drawText(cell, kCellFlags, StoredToQt(row.cells[section]));
      if (section == key_section_) DrawSearchText(painter, cell, row.cells[section]);
    }
    painter.fillRect(right, rect.top(), 1, rect.height(), kRuleColor);
    painter.fillRect(right + 1, rect.top(), 1, rect.height(), kRuleLight);
  }
}

void THeaderBrowser::keyPressEvent(QKeyEvent* event) {
  const std::string_view typed = search_text_.view();
  if (event->key() == Qt::Key_Backspace) {
    if (!typed.empty()) SearchFor(typed.substr(0, typed.size() - 1));
  } else if (!IsTypedCharacter(*event)) {
    TRecordBrowser::keyPressEvent(event);
  } else if (const text::StoredText stored = text::FromUtf8(FromQt(event->text())); stored.lost == 0) {
    // Reached only when the whole input can be stored in the code page; otherwise it is refused
    // with a beep.
    SearchFor(std::string(typed) + text::UpperCase(stored.text));
  } else {
    QApplication::beep();
  }
}

void THeaderBrowser::resizeEvent(QResizeEvent* event) {
  TRecordBrowser::resizeEvent(event);
  LayOutHeader();
}

// The vertical bar's value is a place in the index and not a pixel offset, so only the sideways
// part matters here.
void THeaderBrowser::scrollContentsBy(int /*dx*/, int /*dy*/) {
  header_->setOffset(horizontalScrollBar()->value());
  viewport()->update();
}

// Paints over the start of a cell that is already drawn, in the cell's own letter case. For the
// search text SMI, the cell Smith gets Smi highlighted, while Sm is too short to match and stays
// plain.
void THeaderBrowser::DrawSearchText(QPainter& painter, const QRect& rect, std::string_view cell) const {
  const std::string_view start = cell.substr(0, search_text_.size());
  if (start.empty() || text::UpperCase(start) != search_text_.view()) return;
  const QString shown = StoredToQt(start);
  QRect highlight = rect;
  highlight.setWidth(std::min(rect.width(), fontMetrics().horizontalAdvance(shown)));
  painter.save();
  painter.fillRect(highlight, kIncSSColor);
  painter.setPen(kIncSSTxtColor);
  painter.drawText(highlight, kCellFlags, shown);
  painter.restore();
}

// Tries the new text as both limits and keeps it only if some row is found. After SM, a typed X
// tries SMX; if that finds nothing, the limits return to SM and the list to its former place, with
// search_text_ untouched.
void THeaderBrowser::SearchFor(const IndexKey& text) {
  const bool found = Attempt([&](TBrowserRowModel& model) {
    const RowPlace before = CurrentPlace();
    model.SetLimits({text, text});
    if (model.GoFirst()) {
      search_text_ = text;
      return true;
    }
    model.SetLimits({search_text_, search_text_});
    model.GoToKey(model.key_nr(), before);
    return false;
  });
  if (!found) QApplication::beep();
}

// With sections 500 wide in all and a view of 300, the bar runs to 203; in a view of 600 it has
// nowhere to go and the range is 0.
void THeaderBrowser::LayOutHeader() {
  const QRect rows = viewport()->geometry();
  const int height = viewportMargins().top();
  header_->setGeometry(rows.left(), rows.top() - height, rows.width(), height);
  // A little beyond the last section, so that its edge can be taken hold of.
  horizontalScrollBar()->setRange(0, std::max(header_->length() + kCellIndent - rows.width(), 0));
  horizontalScrollBar()->setPageStep(rows.width());
  viewport()->update();
}

}  // namespace quorvel
