/*
 * Drives the message box, status, tip and folder windows as a user would, and checks the pixels
 * that two gradient widgets paint. A modal box holds up the call that opens it, so a test first
 * queues what is to happen to the box and then makes the call. The other windows are built
 * directly, and their controls are found by object name. The gradient tests share a helper that
 * paints a widget at a given size into an image, whose single pixels are then compared.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "platform/host/file_system.h"
#include "platform/widgets/folder_list.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/meter.h"
#include "shared/widgets/backdrop.h"
#include "shared/widgets/bars.h"
#include "shared/widgets/folder_dialog.h"
#include "shared/widgets/shaded_panel.h"
#include "shared/widgets/status_window.h"
#include "shared/widgets/tips_dialog.h"
#include "support/scripted_user.h"
#include "support/temp_folder.h"
#include "support/widgets/driving.h"

namespace quorvel {
namespace {

using test::Answer;
using test::Child;
using ::testing::ElementsAre;

TEST(MessageBoxTest, ShowsPlainTextAndOnlyYesIsYes) {
  // Each case pairs a way to dismiss the box with the result that AnsweredNo must give. Return
  // yields false, so Yes is the default button; the No button, closing the window and Escape all
  // count as no.
  const std::pair<std::function<void(QMessageBox&)>, bool> cases[] = {
      {[](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
      {[](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, true},
      {[](QMessageBox& box) { box.close(); }, true},
      {[](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, true},
  };
  test::ScriptedDialogs dialogs;
  for (const auto& [dismiss, no] : cases) {
    // The handler refers to an entry of cases, which is declared before dialogs and so outlives
    // it. The title passed below is "Warning!", yet the box must show "Warning", and the tags in
    // the text must appear as typed.
    dialogs.Expect<QMessageBox>([&dismiss = dismiss](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), "Warning");
      EXPECT_EQ(box.text(), "Delete <b>A&B</b>?");
      EXPECT_EQ(box.textFormat(), Qt::PlainText);
      dismiss(box);
      EXPECT_TRUE(test::WaitUntil([&] { return !box.isVisible(); }));
    });
    EXPECT_EQ(AnsweredNo("Warning!", "Delete <b>A&B</b>?"), no);
  }
}

TEST(MessageBoxTest, ShowsTheDrawingOfItsTypeAtTheScaleOfTheScreen) {
  // Pairs a title with the drawing that it selects. The blanks around "Information" must not
  // hinder the match.
  const std::pair<const char*, const char*> cases[] = {
      {"Error", "error"}, {" Information ", "about"}, {"Warning", "warning"}, {"Confirm", "help"}};
  test::ScriptedDialogs dialogs;
  for (const auto& [title, drawing] : cases) {
    dialogs.Expect<QMessageBox>([title = title, drawing = drawing](QMessageBox& box) {
      SCOPED_TRACE(title);
      const QPixmap shown = box.iconPixmap();
      EXPECT_EQ(shown.devicePixelRatio(), box.devicePixelRatio());
      // Icon::pixmap takes a size in device-independent pixels and the ratio apart from it. At a
      // ratio of 2, a pixmap 64 pixels wide gives a size of 32 here, and asking for 32 at 2 leads
      // back to 64.
      const QSize size = shown.deviceIndependentSize().toSize();
      EXPECT_EQ(shown.toImage(), Icon(drawing).pixmap(size, box.devicePixelRatio()).toImage());
      box.close();
    });
    ShowMessageBox(title, "The file could not be opened.");
  }
}

TEST(ApplicationTest, AnExceptionInAHandlerBecomesAnErrorBox) {
  test::ScriptedBoxes boxes;
  boxes.ExpectError(::testing::HasSubstr("out of luck"));
  // The timer fires only when the event loop runs, so the exception leaves an event handler and
  // not the body of the test.
  QTimer::singleShot(0, [] { throw std::runtime_error("out of luck"); });
  EXPECT_TRUE(test::WaitUntil([&] { return boxes.AllShown(); }));
}

TEST(StatusWindowTest, ShowsProgressAndCancelsOnlyWhenConfirmed) {
  test::ScriptedBoxes boxes;
  const std::unique_ptr<StatusDisplay> status = OpenStatusDisplay({"Working", {"Name", "Count"}});
  auto& window = dynamic_cast<TvdStatusForm&>(*status);
  EXPECT_EQ(QApplication::activeModalWidget(), &window);
  status->SetCount(2, 12345);
  // One step of three is 33.3 percent, which the gauge shows as 33.
  EXPECT_TRUE(status->UpdateProgress(1, 3));
  EXPECT_EQ(Child<Meter>(window, "StatusGauge").percent(), 33);
  EXPECT_EQ(Child<QLabel>(window, "StatusLabel2").text(), "12,345");

  const char* const question = "Are you sure you want to cancel this operation?";
  boxes.ExpectQuestion(BoxType::kConfirmation, question, Answer::kNo);
  // Answering No leaves the work running: the next update still returns true and moves the gauge
  // to 100.
  window.close();
  EXPECT_TRUE(status->UpdateProgress(3, 3));
  EXPECT_EQ(Child<Meter>(window, "StatusGauge").percent(), 100);

  boxes.ExpectQuestion(BoxType::kConfirmation, question, Answer::kYes);
  test::Click(window, "CancelButton");
  EXPECT_FALSE(status->UpdateProgress(3, 3));
  // A confirmed cancel reaches the worker as the false result of UpdateProgress; the window itself
  // stays up while the status object lives.
  EXPECT_TRUE(window.isVisible());
}

TEST(TipsTest, WrapsAroundAtBothEnds) {
  TvdTipForm tips(nullptr, "Quorvel", {"one", "two", "three"}, true, HelpContext::kContents);
  // ShowTip counts from 0 and the title from 1, so this is tip #3, the last one, and Next must
  // wrap to #1.
  tips.ShowTip(2);
  test::Click(tips, "NextButton");
  EXPECT_EQ(tips.windowTitle(), "Quorvel Tip #1");
  test::Click(tips, "PreviousButton");
  EXPECT_EQ(tips.windowTitle(), "Quorvel Tip #3");
  EXPECT_EQ(Child<QLabel>(tips, "TipLabel").text(), "three");
}

TEST(FolderDialogTest, WalksFoldersByKeyboardAndOffersHelp) {
  const test::TempFolder folder;
  const test::RecordedHelp help;
  ASSERT_TRUE(host::MakeFolders(folder / "Outer/Inner"));
  TvdBrowseDirForm picker(nullptr, HelpContext::kPreferences);
  picker.SetFolder(folder.path());
  test::ShowActive(picker);
  auto& list = Child<FolderList>(picker, "DirectoryListBox1");
  // Down and Return open Outer, and the second Down moves to Inner. No Return follows it, so
  // folder() must follow the highlighted entry. F1 and the button each ask for help once, hence
  // the two entries below.
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Down, Qt::Key_F1}) QTest::keyClick(&list, key);
  test::Click(picker, "HelpBtn");
  EXPECT_EQ(picker.folder(), folder / "Outer/Inner");
  EXPECT_THAT(help.shown, ElementsAre(HelpContext::kPreferences, HelpContext::kPreferences));
}

// Needs no visible window, as grab() renders a hidden widget too. Pixel positions in the image
// match widget positions only at a device pixel ratio of 1.
QImage Painted(QWidget& widget, int width, int height) {
  widget.resize(width, height);
  return widget.grab().toImage();
}

TEST(GradientTest, BackdropBands) {
  const struct {
    TDirection direction;
    std::vector<int> red_at_0_1_127_254_255;
  } cases[] = {
      {TDirection::bdUp, {255, 254, 128, 1, 0}},
      {TDirection::bdDown, {0, 1, 127, 254, 255}},
      {TDirection::bdHorzIn, {0, 2, 254, 0, 254}},
      {TDirection::bdHorzOut, {255, 253, 1, 255, 1}},
  };
  for (const auto& [direction, expected] : cases) {
    TBackDrop backdrop(direction);
    backdrop.SetColor(TBackClrs::clRed);
    const QImage image = Painted(backdrop, 10, 256);
    std::vector<int> red;
    for (const int y : {0, 1, 127, 254, 255}) red.push_back(image.pixelColor(5, y).red());
    EXPECT_EQ(red, expected);
  }
}

TEST(GradientTest, ShadedPanelBands) {
  TFenShaded panel;
  // 59 rows hold 14 bands of 4 and leave 3 rows over. Each band is darker by 255 / 14, about 18.2,
  // so the second has 236.8, cut to 236. Row 58 is among the rows left over, which must have
  // reached 0.
  QImage image = Painted(panel, 10, 59);
  EXPECT_EQ(image.pixelColor(0, 3).blue(), 255);
  EXPECT_EQ(image.pixelColor(0, 4).blue(), 236);  // 14 whole bands of 4 pixels.
  EXPECT_EQ(image.pixelColor(0, 58).blue(), 0);

  panel.SetDirection(TFenDirection::drDiagonalRightLeft);
  image = Painted(panel, 40, 40);
  EXPECT_EQ(image.pixelColor(39, 0).blue(), 255);
  EXPECT_LT(image.pixelColor(0, 39).blue(), 30);

  panel.SetDirection(TFenDirection::drVerticalInOut);
  EXPECT_EQ(Painted(panel, 3, 3).pixelColor(2, 2), QColor(Qt::blue));  // Smaller than one band.
}

}  // namespace
}  // namespace quorvel
