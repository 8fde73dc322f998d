/*
 * Shows help pages in a text browser whose loading is redirected to the help file. Links and
 * contexts pass through ShowPage, which ignores unknown names, while Back and Forward use the
 * browser's own history. Both ways end in the browser's sourceChanged signal, where the spacing
 * and the window title are set.
 */
#include "platform/widgets/help_viewer/help_window.h"

#include <QAction>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolBar>

#include "platform/widgets/dialog.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/window_size.h"

namespace quorvel {
namespace {

/// Takes its pages from the help file, never from the disk.
class PageBrowser : public QTextBrowser {
 public:
  explicit PageBrowser(const HelpFile& file) : file_(file) {
    // A click then only emits anchorClicked, and the window decides whether there is a page to
    // open.
    setOpenLinks(false);
    document()->setDocumentMargin(16);
  }

  QVariant loadResource(int /*type*/, const QUrl& name) override {
    // Only the last part of the URL's path is looked up. Whatever is not a page, such as a
    // picture, comes back as empty text.
    const std::string* const markdown = file_.Markdown(FromQt(name.fileName()));
    return markdown != nullptr ? ToQt(*markdown) : QString();
  }

 private:
  const HelpFile& file_;
};

/// Qt sets Markdown tightly: this gives headings and table cells some air.
void Loosen(QTextDocument& document) {
  // Starts at the second block: the first, whose text becomes the window title, keeps its margins.
  for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0) continue;
    QTextBlockFormat format;
    format.setTopMargin(18);
    format.setBottomMargin(6);
    // Merging sets the two margins and leaves the heading level and the rest of the block's format
    // alone.
    QTextCursor(block).mergeBlockFormat(format);
  }
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* const table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    // Starts from the table's own format because setFormat replaces the whole of it.
    QTextTableFormat format = table->format();
    format.setCellPadding(4);
    format.setCellSpacing(0);
    format.setBorderCollapse(true);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::gray);
    table->setFormat(format);
  }
}

}  // namespace

HelpWindow::HelpWindow(HelpFile file) : file_(std::move(file)), browser_(Named("Page", new PageBrowser(file_))) {
  setCentralWidget(browser_);
  AddToolBar();
  connect(browser_, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& link) { ShowPage(FromQt(link.toString())); });
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    // Back and Forward build the document from Markdown again without passing through ShowPage, so
    // the spacing has to be applied here, after each load.
    Loosen(*browser_->document());
    setWindowTitle(browser_->document()->begin().text() + " - Quorvel Help");
  });
  ResizeWithinScreen(*this, {720, 620});
}

void HelpWindow::AddToolBar() {
  QToolBar* const bar = addToolBar("Help");
  bar->setMovable(false);
  // Keeps the bar out of the main window's context menu, where the user could otherwise hide it.
  bar->toggleViewAction()->setVisible(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  const auto add = [bar](const char* name, const char* icon, const QKeySequence& keys) {
    return Named(name, bar->addAction(Icon(icon), name, keys));
  };

  connect(add("Contents", "home", Qt::ALT | Qt::Key_Home), &QAction::triggered, this, [this] { ShowTopic(0); });
  QAction* const back = add("Back", "previous", QKeySequence::Back);
  QAction* const forward = add("Forward", "next", QKeySequence::Forward);
  // There is no history yet; the browser's signals below enable the two when there is.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  connect(add("Close", "cancel", Qt::Key_Escape), &QAction::triggered, this, &QWidget::close);
}

void HelpWindow::ShowTopic(int context) {
  ShowPage(file_.PageFor(context));
  // Showing and raising do not restore a minimized window. Clearing just this flag keeps a
  // maximized one maximized.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void HelpWindow::ShowPage(const std::string& page) {
  // An unknown name leaves the current page in place; without the test the browser would load
  // empty text for it.
  if (file_.Markdown(page) != nullptr) browser_->setSource(ToQt(page), QTextDocument::MarkdownResource);
}

}  // namespace quorvel
