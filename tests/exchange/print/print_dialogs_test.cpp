/*
 * Works the print dialog, the layout designer and the properties dialog through their own buttons
 * and the mouse, then compares the widgets, the stored field records and the printed PDF. A dialog
 * or error box that opens during a click is answered by a script, which has to be registered
 * before that click. The designer tests share one open designer over a database with a single
 * record, and Pick() takes them through the field selection. Stored() shows what has reached the
 * layout while the designer is still open.
 */
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "exchange/print/layout_designer.h"
#include "exchange/print/print_dialog.h"
#include "exchange/print/print_fixture.h"
#include "exchange/print/print_properties_dialog.h"
#include "fields/field_form.h"
#include "fields/select_field_dialog.h"
#include "platform/widgets/radio_group.h"
#include "support/faults.h"
#include "support/widgets/mouse.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using PrintDialogTest = PrintTest;

// The index counts from 0. Range 0 prints the current record, and layout 2 is the custom one that
// the designer edits.
void Choose(QWidget& dialog, const char* group, int index) { Child<RadioGroup>(dialog, group).SetIndex(index); }

TEST_F(PrintDialogTest, TheRangeAndTheLayoutRuleTheOtherControls) {
  TPrintForm dialog(nullptr, *database_, {});
  dialog.show();
  auto& untag = Child<QCheckBox>(dialog, "UntagRecordsCheckBox");
  const auto& layout = Child<QPushButton>(dialog, "LayoutButton");
  EXPECT_FALSE(untag.isEnabled() || layout.isEnabled());
  EXPECT_EQ(Child<QLabel>(dialog, "CurrentPrinterPanel").text(), "Current Printer: none (prints to a PDF file)");

  // The tagged range frees the check box. It is ticked here so that the change of range further
  // down has a tick to remove.
  dialog.SetPrintRange(RecordRange::kTagged);
  Click(dialog, "UntagRecordsCheckBox");
  boxes_.ExpectError("No records are tagged for printing.");
  Click(dialog, "OKBtn");
  // With no record tagged, OK reports the error and leaves the dialog open for another choice.
  EXPECT_TRUE(dialog.isVisible());

  Choose(dialog, "PrintRangeGroup", 2);
  EXPECT_FALSE(untag.isEnabled() || untag.isChecked());
  Choose(dialog, "PrintLayoutGroup", 2);
  dialogs_.Expect<TPrintLayoutForm>([](QDialog& designer) {
    EXPECT_EQ(designer.windowTitle(), "Custom Print Layout (Our People)");
    Click(designer, "DoneButton");
  });
  Click(dialog, "LayoutButton");
}

TEST_F(PrintDialogTest, TheCurrentRecordOutlastsAPreviewAndPrintsAsChosen) {
  // Makes Rec002 the current record. The preview below runs over another range, and the print of
  // range 0 must still find this record.
  database_->ReadByRef(AddNumberedRecords(5)[2]);
  TPrintForm dialog(nullptr, *database_, {});
  const auto choose_font = [&](const QFont& font) {
    dialogs_.Expect<QFontDialog>([font](QFontDialog& fonts) {
      fonts.setCurrentFont(font);
      fonts.accept();
    });
    Click(dialog, "FontButton");
  };

  Choose(dialog, "PrintRangeGroup", 2);
  dialogs_.Expect<QDialog>([](QDialog& preview) { Click(preview, "CloseButton"); });
  Click(dialog, "PreviewButton");

  Choose(dialog, "PrintRangeGroup", 0);
  Choose(dialog, "OrientationGroup", 1);
  Click(dialog, "PrintHeaderCheckBox");
  choose_font(QFont("Liberation Sans", 12));
  ExpectPdfDialog();
  EXPECT_TRUE(dialog.PrintReport());
  // The PDF is already written at this point, so going back to the default font does not change
  // the page examined below.
  choose_font(DefaultPrintFont());

  const std::vector<PdfPage> pages = TakePdf();
  EXPECT_THAT(RecordsOn(pages), ElementsAre("Rec002"));
  // Letter paper on its side: 11 by 8.5 inches at 96 pixels each.
  EXPECT_EQ(pages.at(0).size, QSize(1056, 816));
  EXPECT_EQ(pages.at(0).Lines().front(), "Name Rec002");
  EXPECT_EQ(pages.at(0).Lines().back(), "Page 1");
  // 12 points are 12 * 96 / 72 = 16 pixels, and the box of a word is taller than the bare font
  // size.
  EXPECT_GT(pages.at(0).BoxOf("Rec002").height(), 16);
}

class DesignerTest : public PrintTest {
 protected:
  DesignerTest() {
    AddRow(*database_, SampleRows().front());
    ShowActive(designer_);
  }

  // Registers the answer to the selection dialog, then clicks the button that opens it. The
  // handler holds copies of its arguments. An empty list of offered names skips the comparison;
  // otherwise names and order must both agree.
  void Pick(const char* button, const QString& name, const QStringList& offered = {}) {
    dialogs_.Expect<TSelectFieldForm>([=](QDialog& dialog) {
      QListWidget& list = *dialog.findChild<QListWidget*>();
      QStringList names;
      for (int row = 0; row < list.count(); ++row) names << list.item(row)->text();
      EXPECT_TRUE(offered.isEmpty() || names == offered) << names.join(' ').toStdString();
      // A name that is not offered gives -1, which leaves no row selected.
      list.setCurrentRow(static_cast<int>(names.indexOf(name)));
      dialog.accept();
    });
    // Registered after the selection dialog because it opens after it. The exchange empties
    // properties_, so a later Pick() does not expect a properties dialog again.
    if (properties_) dialogs_.Expect(std::exchange(properties_, {}));
    Click(designer_, button);
  }

  /// As another station would find it.
  TFieldRecord Stored(int number) {
    // FindByNumber() makes the field the layout's current one. The caller gets a copy, so a record
    // kept from before a change can be compared with a later one.
    EXPECT_TRUE(database_->layout().FindByNumber(number));
    return database_->layout().current();
  }

  // Has to stand before form_ and surface_, which are looked up inside it during construction.
  TPrintLayoutForm designer_{nullptr, *database_, {}};
  FieldForm& form_ = dynamic_cast<FieldForm&>(Child<QScrollArea>(designer_, "ScrollBox1"));
  QWidget& surface_ = Child<QWidget>(designer_, "DesignSurface");

  /// Plays the properties dialog that follows the next Pick.
  std::function<void(TPrintPropertiesForm&)> properties_;
};

void Type(QDialog& dialog, const char* entry, const QString& text) { Child<QLineEdit>(dialog, entry).setText(text); }

TEST_F(DesignerTest, ALayoutMadeWithTheMouseOnAScrolledPagePrintsWhereItWasPlaced) {
  const TFieldRecord before = Stored(1);
  Pick("AddFieldButton", "Name");
  Pick("AddFieldButton", "Notes");
  // The field starts at (100, 10) and is gripped 5 pixels inside its corner, so this moves it to
  // (300, 300).
  Drag(surface_, {{105, 15}, {305, 305}});
  // The mouse counts from the visible part of the page. Scrolled by 250, y 55 is 305 on the page,
  // inside the field just moved; the next drag takes it on by (100, 150) to (400, 450).
  form_.verticalScrollBar()->setValue(250);
  Drag(surface_, {{305, 55}, {405, 205}});
  form_.verticalScrollBar()->setValue(40);
  // The geometry counts from the top of the page, so the 40 pixels scrolled away are taken off to
  // get the mouse position. Pulling this corner makes the field narrower, and its second line
  // wraps when printed.
  const QPoint corner = form_.fields().at(3).editor->geometry().bottomRight() - QPoint(0, 40);
  Drag(surface_, {corner, {140, 118}});
  form_.MoveAll({1, 0});
  QTest::keyClick(&designer_, Qt::Key_Escape);
  EXPECT_EQ(designer_.result(), QDialog::Accepted);
  // The place on the record form is kept apart from the place on the printed page and must not
  // move with it.
  EXPECT_EQ(Stored(1).field_left, before.field_left);

  // Reads the fields afresh, so the page is printed from what the designer stored.
  ASSERT_TRUE(database_->layout().LoadFields());
  const PdfPage page = Print({.layout = PrintLayout::kCustom, .page_header = false, .page_footer = false}).at(0);
  EXPECT_THAT(page.Lines(), ElementsAre("Name", "Notes first line", "second", "line", "Müller"));
  // The x values include the one pixel of MoveAll(): Müller stands at 400 + 1 and the caption Name
  // at 10 + 1.
  for (const auto& [word, place] : {std::pair("Name", QPoint(11, 12)), {"Müller", {401, 452}}, {"first", {101, 60}}}) {
    EXPECT_EQ(page.BoxOf(word).topLeft().toPoint(), place) << word;
  }
}

TEST_F(DesignerTest, FieldsComeAndGoAtOnce) {
  boxes_.ExpectError("There are no database fields on the print layout screen that can be deleted.");
  Click(designer_, "DeleteFieldButton");
  QStringList missing{"Name", "Born", "Notes", "Salary", "Active", "Start"};
  // Fields are added from the back of the list, so what is left is also what the next dialog must
  // offer, in the same order.
  for (; !missing.isEmpty(); missing.removeLast()) Pick("AddFieldButton", missing.back(), missing);
  boxes_.ExpectError("All of the database fields already exist on the print layout screen.");
  Click(designer_, "AddFieldButton");
  EXPECT_TRUE(Stored(4).on_print_layout);
  EXPECT_EQ(Stored(4).print_decimal_places, 2);
  EXPECT_EQ(form_.fields().at(5).caption, nullptr);

  Pick("DeleteFieldButton", "Born");
  Pick("DeleteFieldButton", "Salary", {"Name", "Notes", "Salary", "Active", "Start"});
  EXPECT_FALSE(Stored(4).on_print_layout || form_.fields().contains(4));
}

TEST_F(DesignerTest, PropertiesStartFromWhereTheFieldWasDragged) {
  Pick("AddFieldButton", "Name");
  Drag(surface_, {{105, 15}, {305, 305}});
  dialogs_.Expect<TPrintPropertiesForm>([this](QDialog& dialog) {
    EXPECT_EQ(Child<QLabel>(dialog, "FieldNameLabel").text(), "Name");
    EXPECT_EQ(Child<QLineEdit>(dialog, "FieldTopField").text(), "300");
    Type(dialog, "FieldWidthField", "40000");
    // The refused width leaves the dialog open, so the same handler goes on to enter 77 and click
    // OK again.
    boxes_.ExpectError(HasSubstr("Field Width out of range"));
    Click(dialog, "OKBtn");
    Type(dialog, "FieldWidthField", "77");
    Click(dialog, "ShowCaptionCheckBox");
    Click(dialog, "OKBtn");
  });
  RightClick(surface_, {305, 305});
  Child<QMenu>(designer_, "PopupMenu1").close();
  // The menu is already closed, yet the action must apply to the field that the right click hit.
  Child<QAction>(designer_, "Properties1").trigger();
  EXPECT_EQ(form_.fields().at(1).editor->geometry(), QRect(300, 300, 77, 20));
  EXPECT_EQ(form_.fields().at(1).caption, nullptr);
  // The caption has gone from the print layout, but show_caption, which belongs to the record
  // form, stays true.
  EXPECT_TRUE(Stored(1).print_width == 77 && Stored(1).show_caption);

  // Both rounds clear the same check box. The test at the top of the second round shows that
  // Cancel left the field in place; after OK it is gone.
  for (const char* button : {"CancelBtn", "OKBtn"}) {
    EXPECT_TRUE(form_.fields().contains(1));
    properties_ = [button](QDialog& dialog) {
      Click(dialog, "ShowFieldCheckBox");
      Click(dialog, button);
    };
    Pick("PropertiesButton", "Name");
  }
  EXPECT_FALSE(Stored(1).on_print_layout || form_.fields().contains(1));
}

TEST_F(DesignerTest, AChangeThatCannotBeWrittenIsNotMadeBehindTheUsersBack) {
  {
    const Fault bad_write({.filter = CallsOf({host::CallKind::kWrite})});
    // Two boxes are expected in this order, first the error of the file and then the field that
    // could not be changed.
    boxes_.ExpectError(HasSubstr("Error #"));
    boxes_.ExpectError(HasSubstr("Could not modify the field \"Name\""));
    Pick("AddFieldButton", "Name");
  }
  EXPECT_TRUE(form_.fields().empty());
  // Writing works again here, so Done would store the field if the designer still held the failed
  // change.
  Click(designer_, "DoneButton");
  EXPECT_FALSE(Stored(1).on_print_layout);
}

}  // namespace
}  // namespace quorvel::test
