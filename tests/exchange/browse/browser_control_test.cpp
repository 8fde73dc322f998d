/*
 * Plays a user at the browser widget with keys, wheel turns, scroll bar actions and mouse drags,
 * then checks which rows are shown and which one is current. A test opens its rows first, and its
 * later steps build on the position that the earlier ones left behind. The highlight of typed text
 * is found by its red pixels in a picture of the viewport. Read failures last as long as a fault
 * object is in scope, so the same browser can be tried again after it.
 */
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "browse_fixture.h"
#include "support/faults.h"
#include "support/widgets/mouse.h"

namespace quorvel::test {
namespace {

class BrowserControlTest : public BrowseTest {
 protected:
  void TurnWheel(int angle) {
    // The pixel delta stays empty, so the angle alone tells how far to scroll. It counts eighths
    // of a degree: 120 is one notch of an ordinary wheel, and a negative angle scrolls down.
    QWheelEvent turn({5, 5}, {5, 5}, {}, {0, angle}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(browser().viewport(), &turn);
  }

  /// The smallest rectangle around the pixels that have the colour of the typed text's background.
  QRect Highlighted() const {
    const QImage image = browser().viewport()->grab().toImage();
    // Uniting a null rectangle with another gives the other, so the first red pixel starts the
    // area and a picture without red leaves it null.
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == Qt::red) found |= QRect(x, y, 1, 1);
      }
    }
    return found;
  }

  static FaultPlan UnreadableRecords() {
    return {.filter = [](const host::Call& call) { return call.path.ends_with(".dat"); },
            .error = host::Error::kInvalidHandle};
  }
};

TEST_F(BrowserControlTest, KeysMoveTheCurrentRowAndScrollAtTheEdges) {
  Open(NumberedRows(100));
  const int lines = Lines();
  ASSERT_EQ(lines, browser().viewport()->height() / browser().RowRect(0).height());
  // Each step goes on from where the one before it ended. With 20 lines, PageDown from row 2 gives
  // top 20 and current 22; three times Up then reaches row 19, above the top, so the view follows
  // to 19.
  const struct {
    Qt::Key key;
    int times;
    int top;
    int current;
  } steps[] = {
      {Qt::Key_Up, 1, 0, 0},
      {Qt::Key_Down, 2, 0, 2},
      {Qt::Key_PageDown, 1, lines, lines + 2},
      {Qt::Key_Up, 3, lines - 1, lines - 1},
      {Qt::Key_Down, lines, lines, 2 * lines - 1},
      {Qt::Key_PageUp, 1, 0, lines - 1},
      {Qt::Key_PageUp, 1, 0, 0},
      {Qt::Key_End, 1, 100 - lines, 99},
      {Qt::Key_Down, 1, 100 - lines, 99},
      {Qt::Key_Home, 1, 0, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(&step - steps);
    for (int i = 0; i < step.times; ++i) Press(step.key);
    EXPECT_EQ(Cells().front(), NameOf(step.top));
    EXPECT_EQ(CurrentCell(), NameOf(step.current));
    EXPECT_EQ(Lines(), lines);
  }
}

TEST_F(BrowserControlTest, WheelAndScrollBarScrollAndTheThumbFollows) {
  Open(NumberedRows(200));
  TurnWheel(-120);
  EXPECT_EQ(Cells().front(), "N003");
  // Four times 10 is a third of a notch. A whole notch moved three rows, so this goes back by one,
  // from N003 to N002.
  for (int i = 0; i < 4; ++i) TurnWheel(10);  // A touch pad's small steps add up.
  EXPECT_EQ(Cells().front(), "N002");

  QScrollBar& bar = *browser().verticalScrollBar();
  bar.triggerAction(QScrollBar::SliderPageStepAdd);
  bar.triggerAction(QScrollBar::SliderSingleStepAdd);
  // The top row was 2, so a page and one line further is row Lines() + 3.
  EXPECT_EQ(CurrentCell(), NameOf(Lines() + 3));

  // While the slider counts as held down, setSliderPosition() acts like a drag by the mouse.
  bar.setSliderDown(true);
  bar.setSliderPosition(bar.maximum() / 2);
  EXPECT_NEAR(browser().CurrentPlace().ref, 100, 40);  // An estimate.
  bar.setSliderPosition(bar.maximum());
  bar.setSliderDown(false);
  EXPECT_EQ(CurrentCell(), "N199");
  Press(Qt::Key_Home);
  EXPECT_EQ(bar.value(), 0);
}

TEST_F(BrowserControlTest, ResizingKeepsTheCurrentRowInViewAndThePageFull) {
  Open(NumberedRows(100));
  Press(Qt::Key_End);
  const int lines = Lines();
  // At the end of the list nothing follows row 99, so the five new lines have to be filled with
  // rows from above.
  window->resize(600, 450 + 5 * browser().RowRect(0).height());
  ASSERT_TRUE(WaitUntil([&] { return Lines() == lines + 5; }));
  EXPECT_EQ(CurrentCell(), "N099");
  window->resize(600, 450);
  ASSERT_TRUE(WaitUntil([&] { return Lines() == lines; }));
  EXPECT_EQ(CurrentCell(), "N099");
}

TEST_F(BrowserControlTest, TypingNarrowsTheListAndHighlightsTheKeyColumn) {
  Open({{"Mole"}, {"Müller"}, {"Adams"}, {"mull^er\u00A0x", "15-Jan-96"}, {"Zhang"}});
  Type("m");
  EXPECT_EQ(Cells(), (Names{"Mole", "mull^er\u00A0x", "Müller"}));
  EXPECT_EQ(Cells(2)[1], "15-Jan-96");
  const QHeaderView& header = browser().header();
  const QRect highlight = Highlighted();
  EXPECT_EQ(header.logicalIndexAt(highlight.left()), 1);
  // The rectangle spans the first letter of three rows, M, m and M, so its width is that of the
  // wider capital.
  EXPECT_EQ(highlight.width(), browser().fontMetrics().horizontalAdvance("M"));
  EXPECT_EQ(highlight.bottom(), browser().RowRect(2).bottom());

  Type("€ü");  // The code page lacks the first.
  EXPECT_EQ(Cells(), Names{"Müller"});
  Type("x");
  EXPECT_EQ(Cells(), Names{});
  // Four characters were typed, m, €, ü and x, and as many Backspaces must bring back the five
  // rows.
  for (int i = 0; i < 4; ++i) Press(Qt::Key_Backspace);
  EXPECT_EQ(Lines(), 5);
  EXPECT_TRUE(Highlighted().isNull());
}

TEST_F(BrowserControlTest, TheRowsFollowTheHeaderSidewaysAndWhenAColumnIsDragged) {
  Open(SampleRows());
  Type("a");
  const int left = Highlighted().left();
  QHeaderView& header = browser().header();
  // The last pixel of column 0 is where the mouse takes hold of its border. Widening that column
  // by 300 pushes the key column, and the highlight in it, 300 to the right.
  const int edge = header.sectionSize(0) - 1;
  Drag(*header.viewport(), {{edge, 5}, {edge + 100, 5}, {edge + 300, 5}});
  EXPECT_EQ(Highlighted().left(), left + 300);

  Press(Qt::Key_Right);
  EXPECT_GT(header.offset(), 0);
  EXPECT_EQ(Highlighted().left(), left + 300 - header.offset());
}

TEST_F(BrowserControlTest, AFailureIsShownAndTheNextKeyRecoversButTypingIsOnlyUndone) {
  Open(NumberedRows(100));
  {
    const Fault fault(UnreadableRecords());
    boxes.ExpectError("Class 4 error.  Engine Error 9904");
    Press(Qt::Key_End);
  }
  Press(Qt::Key_Up);
  // One Up from row 99 gives 98, so the End that failed had still moved the position to the last
  // row.
  EXPECT_EQ(CurrentCell(), "N098");
  {
    const Fault fault(UnreadableRecords());
    Type("n");
  }
  EXPECT_EQ(CurrentCell(), "N098");
  // Had the failed n been kept, the typed text would now be nn05 and match nothing. As n05 it
  // finds N050 to N059.
  Type("n05");
  EXPECT_EQ(Lines(), 10);
}

}  // namespace
}  // namespace quorvel::test
