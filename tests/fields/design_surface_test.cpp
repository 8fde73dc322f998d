/*
 * Drives a design surface laid over a form with simulated mouse input and checks where the
 * controls underneath end up. The fixture shows a form with a captioned line edit as field 1 and a
 * check box as field 2, at fixed places that the pixel positions in the tests rely on. Each test
 * then makes its own surface or spinner on that form, so the surface receives the mouse while the
 * form's controls change.
 */
#include "fields/design_surface.h"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "fields/field_form.h"
#include "support/widgets/driving.h"
#include "support/widgets/mouse.h"

namespace quorvel {
namespace {

using test::Drag;

class DesignSurfaceTest : public ::testing::Test {
 protected:
  DesignSurfaceTest() {
    caption_->setGeometry(0, 12, 50, 14);
    edit_->setGeometry(100, 10, 100, 20);
    box_->setGeometry(100, 60, 100, 20);
    form_.SetControls(1, {caption_, edit_});
    form_.SetControls(2, {.editor = box_});
    form_.resize(400, 300);
    test::ShowActive(form_);
  }

  // The tests map points from the line edit to the form, which works only while the form is its
  // ancestor, so Qt's parent ownership applies and nothing here deletes it.
  FieldForm form_;
  QLabel* caption_ = new QLabel("Name");
  QLineEdit* edit_ = new QLineEdit;
  QCheckBox* box_ = new QCheckBox("Paid");
};

TEST_F(DesignSurfaceTest, TheEdgesResizeAndTheRestDrags) {
  // The edit covers x 100 to 199 and y 10 to 29, and its last four pixels each way resize: x 196
  // does, x 195 drags. A resize ends at the pointer, so a drop at (250, 50) gives 250 - 100 = 150
  // by 50 - 10 = 40. A drag adds the distance moved instead, 55 and 25. A drop at (0, 0) stops at
  // the minimum of 10 by 10.
  const struct {
    QPoint from;
    QPoint to;
    Qt::CursorShape cursor;
    QRect result;
  } cases[] = {
      {{197, 27}, {250, 50}, Qt::SizeFDiagCursor, {100, 10, 150, 40}},
      {{196, 15}, {250, 50}, Qt::SizeHorCursor, {100, 10, 150, 20}},
      {{150, 26}, {250, 50}, Qt::SizeVerCursor, {100, 10, 100, 40}},
      {{195, 25}, {250, 50}, Qt::ArrowCursor, {155, 35, 100, 20}},
      {{197, 27}, {0, 0}, Qt::SizeFDiagCursor, {100, 10, 10, 10}},
  };
  DesignSurface surface(form_, {});
  EXPECT_EQ(form_.childAt(edit_->mapTo(&form_, QPoint(5, 5))), &surface);
  for (const auto& [from, to, cursor, result] : cases) {
    // Each case starts from the same rectangle, because the drag before it has moved or resized
    // the edit.
    edit_->setGeometry(100, 10, 100, 20);
    test::Hover(surface, from);
    EXPECT_EQ(surface.cursor().shape(), cursor);
    Drag(surface, {from, to});
    EXPECT_EQ(edit_->geometry(), result);
  }
}

TEST_F(DesignSurfaceTest, CaptionsAndCheckBoxesAreResizedOnlyWhereThatIsAskedFor) {
  for (const bool resize : {false, true}) {
    caption_->setGeometry(0, 12, 50, 14);
    box_->setGeometry(100, 60, 100, 20);
    DesignSurface surface(form_, {.resize_captions = resize, .resize_check_boxes = resize});
    // Both drags start within four pixels of a right edge and go 20 to the right. With resizing
    // off the same grab moves the control by 20.
    Drag(surface, {{48, 14}, {68, 14}});
    Drag(surface, {{198, 62}, {218, 62}});
    EXPECT_EQ(caption_->geometry(), resize ? QRect(0, 12, 68, 14) : QRect(20, 12, 50, 14));
    EXPECT_EQ(box_->geometry(), resize ? QRect(100, 60, 118, 20) : QRect(120, 60, 100, 20));
  }
}

TEST_F(DesignSurfaceTest, ADropOnAnotherControlOrOutsideLeavesTheControlWhereItLastWas) {
  DesignSurface surface(form_, {});
  // The edit is grabbed 10 right of and 5 below its corner, so a pointer at (110, 35) puts it at
  // (100, 30). The last point lies on the check box and is ignored.
  Drag(surface, {{110, 15}, {110, 35}, {110, 70}});
  EXPECT_EQ(edit_->pos(), QPoint(100, 30));
  Drag(surface, {{110, 35}, {300, 35}, {-50, -50}});
  EXPECT_EQ(edit_->pos(), QPoint(290, 30));
}

TEST_F(DesignSurfaceTest, PlacesAreRelativeToThePageWhenItIsScrolled) {
  DesignSurface surface(form_, {});
  edit_->move(100, 900);
  form_.FitPage();
  // The scroll range has to cover the moved edit first, or scrolling to the maximum would stop
  // short of it.
  ASSERT_TRUE(test::WaitUntil([&] { return form_.verticalScrollBar()->maximum() > 600; }));
  form_.verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
  const QPoint grab = edit_->mapTo(form_.viewport(), QPoint(5, 5));
  // The grab point is in viewport coordinates, yet the result is 900 - 30 = 870 on the page, so
  // the scroll offset must not leak into the stored place.
  Drag(surface, {grab, grab + QPoint(7, -30)});
  EXPECT_EQ(edit_->pos(), QPoint(107, 870));
}

TEST_F(DesignSurfaceTest, ThePopupNamesTheFieldByItsPresentNumber) {
  DesignSurface surface(form_, {});
  surface.popup().addAction("Properties");
  test::RightClick(surface, {300, 200});
  EXPECT_FALSE(surface.popup().isVisible());
  test::RightClick(surface, {110, 65});
  EXPECT_TRUE(surface.popup().isVisible());
  EXPECT_EQ(surface.popup_field(), 2);

  // Deleting field 1 renumbers the check box from 2 to 1, so the popup must look the number up at
  // each click.
  form_.DeleteField(1);
  EXPECT_EQ(form_.ControlAt({10, 15}), nullptr);
  test::RightClick(surface, {110, 65});
  EXPECT_EQ(surface.popup_field(), 1);
}

TEST_F(DesignSurfaceTest, TheSpinnerMovesEverythingByAPixelAndRepeatsWhileHeld) {
  const std::unique_ptr<QWidget> spinner(MakeMoveAllSpinner(form_));
  // Two left and one right make -1, three down and one up make +2. The caption goes to x -1, so
  // positions are not clamped at the form's edge.
  for (const char* arrow : {"SpinLeft", "SpinLeft", "SpinRight", "SpinDown", "SpinDown", "SpinDown", "SpinUp"}) {
    test::Click(*spinner, arrow);
  }
  EXPECT_EQ(caption_->pos(), QPoint(-1, 14));
  EXPECT_EQ(edit_->pos(), QPoint(99, 12));
  EXPECT_EQ(box_->pos(), QPoint(99, 62));

  auto& right = test::Child<QToolButton>(*spinner, "SpinRight");
  const int first_interval = right.autoRepeatInterval();
  QTest::mousePress(&right, Qt::LeftButton);
  // The edit starts at x 99, so passing 102 takes at least four steps from a single press.
  ASSERT_TRUE(test::WaitUntil([&] { return edit_->x() > 102; }));
  EXPECT_LT(right.autoRepeatInterval(), first_interval);
  QTest::mouseRelease(&right, Qt::LeftButton);
  EXPECT_EQ(right.autoRepeatInterval(), first_interval);
}

}  // namespace
}  // namespace quorvel
