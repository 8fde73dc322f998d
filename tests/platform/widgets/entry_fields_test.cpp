/*
 * Drives the entry widgets with key, focus, mouse, clipboard and input-method events, then checks
 * the text they show, the value they give and their complaint. The helpers send events straight to
 * a widget, so most tests need no visible window. Typing filters and completes the text at once,
 * whereas tidying and marking wait for the focus to leave, which is why many tests type, look,
 * call Leave and look again.
 */
#include <gmock/gmock.h>

#include <QClipboard>
#include <QHBoxLayout>
#include <QTest>

#include "platform/widgets/number_field.h"
#include "platform/widgets/picture_field.h"
#include "platform/widgets/stored_text_edit.h"
#include "support/widgets/driving.h"

namespace quorvel::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using text::PictureKind;

/// Unlike QTest::keyClicks, this can type any character.
void Type(QWidget& editor, const QString& text) {
  // A line break has to carry the Return key. The other characters have no key code and arrive as
  // text alone.
  for (const QChar character : text) {
    QKeyEvent key(QEvent::KeyPress, character == '\n' ? Qt::Key_Return : 0, {}, character);
    QApplication::sendEvent(&editor, &key);
  }
}

// The old text is selected first, so the first character that the editor accepts replaces it. If
// none is accepted, the old text stays.
void Overtype(QLineEdit& editor, const QString& text) {
  editor.selectAll();
  Type(editor, text);
}

void Leave(QWidget& editor) {
  QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&editor, &event);
}

// A template, since paste() is not a member of QWidget and the line and memo editors each bring
// their own.
template <typename Editor>
void Paste(Editor& editor, const QString& text) {
  QApplication::clipboard()->setText(text);
  editor.paste();
}

// A marked editor has a background other than the application's usual one.
bool IsMarked(const QWidget& editor) { return editor.palette().base() != QApplication::palette().base(); }

TEST(PictureField, SeparatorsComeByThemselvesAndTheTextIsTidiedOnLeaving) {
  using enum PictureKind;
  // Each row gives the text after the last key and again after leaving. With "150196" the
  // separators come in as "15-01-96", and leaving turns month 01 into Jan. With "1745" the blank
  // before the half of the day is already there, and leaving makes it "05:45 pm".
  const struct {
    PictureKind kind;
    const char *picture, *keys, *while_typing, *after_leaving;
  } cases[] = {
      {kDate, "dd-nnn-yy", "15jan96", "15-jan-96", "15-Jan-96"},
      {kDate, "dd-nnn-yy", "15-Jan-96", "15-Jan-96", "15-Jan-96"},
      {kDate, "dd-nnn-yy", "150196", "15-01-96", "15-Jan-96"},
      {kDate, "dd-nnn-yy", "5 march 2001", "5-march-2001", "05-Mar-01"},
      {kDate, "mm/dd/yy", "1-5-96", "1/5/96", "01/05/96"},
      {kDate, "mm.dd.yy", "12311999", "12.31.1999", "12.31.99"},
      {kDate, "yyyymmdd", "19960115", "19960115", "19960115"},
      {kTime, "hh:mm tt", "0930p", "09:30 p", "09:30 pm"},
      {kTime, "hh:mm TT", "9pm", "9pm", "09:00 PM"},
      {kTime, "hh:mm tt", "1745", "17:45 ", "05:45 pm"},
      {kTime, "hh:mm:ss", "7.5.9", "7:5:9", "07:05:09"},
  };
  for (const auto& [kind, picture, keys, while_typing, after_leaving] : cases) {
    PictureField field(kind, picture);
    field.SetValue(0);
    Overtype(field, keys);
    EXPECT_EQ(field.text(), while_typing);
    Leave(field);
    EXPECT_EQ(field.text(), after_leaving);
    EXPECT_THAT(field.Complaint(), IsEmpty()) << keys;
  }
}

TEST(PictureField, AnImpossibleValueIsMarkedAndAnEmptyOneIsNot) {
  PictureField field(PictureKind::kDate, "mm/dd/yy");
  // February has no 30th, there is no month 13, 1900 was not a leap year, and "soon" is no date at
  // all.
  for (const char* const keys : {"023096", "1301", "0229 1900", "soon"}) {
    Overtype(field, keys);
    const QString typed = field.text();
    // From the second round on, this also shows that typing takes away the mark left by the round
    // before.
    EXPECT_FALSE(IsMarked(field));
    Leave(field);
    EXPECT_EQ(field.text(), typed);
    EXPECT_TRUE(IsMarked(field)) << keys;
    EXPECT_THAT(field.Complaint(), HasSubstr("not a valid date.  Enter a date such as 12/31/98"));
  }

  Overtype(field, "12");
  // Three presses cover the two digits and a separator that may follow them.
  for (int i = 0; i < 3; ++i) QTest::keyClick(&field, Qt::Key_Backspace);
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(field.Value(), text::kNoDate);
  EXPECT_THAT(field.Complaint(), IsEmpty());
}

TEST(PictureField, AHiddenCenturySurvivesACorrectionButNotRetyping) {
  PictureField field(PictureKind::kDate, "dd-nnn-yy");
  // Replaces the two characters of the day and leaves the year as it stands, so the result shows
  // which century the field holds.
  const auto correct_day = [&] {
    field.setSelection(0, 2);
    Type(field, "20");
    return field.Value();
  };
  Type(field, "04jul1931");
  Leave(field);
  EXPECT_EQ(field.text(), "04-Jul-31");
  EXPECT_EQ(field.Value(), text::ToDayNumber({1931, 7, 4}));
  EXPECT_EQ(correct_day(), text::ToDayNumber({1931, 7, 20}));

  // Typing the year as 31 gives 2031, although the field held 1931 until now.
  Overtype(field, "04jul31");
  EXPECT_EQ(field.Value(), text::ToDayNumber({2031, 7, 4}));

  // A value set by the program drops the century kept before, so the corrected day falls in 2000.
  field.SetValue(0);
  EXPECT_EQ(correct_day(), text::ToDayNumber({2000, 1, 20}));
}

TEST(NumberField, TakesSignedNumbersAndComplainsOfThoseThatDoNotFit) {
  // The field takes three whole digits. In "1x2-.3.4" the letter, the misplaced minus and the
  // second point are dropped, which leaves 12.34. Leading and trailing zeros do not count against
  // the limits, and a lone minus reads as 0.
  const struct {
    int decimals;
    const char* keys;
    std::optional<double> value;
  } cases[] = {
      {2, "-12.5", -12.5}, {2, ".5", 0.5},  {2, "7.", 7},     {2, "-999.990", -999.99}, {2, "1x2-.3.4", 12.34},
      {2, "-", 0},         {2, "1000", {}}, {2, "1.234", {}}, {0, "-0042", -42},        {0, "12.5", {}},
  };
  for (const auto& [decimals, keys, value] : cases) {
    NumberField field(3, decimals);
    Overtype(field, keys);
    // A complaint counts as no value, so one column covers both outcomes.
    EXPECT_EQ(field.Complaint().empty() ? std::optional(field.Value()) : std::nullopt, value) << keys;
  }
}

TEST(NumberField, AGivenValueIsNeitherRoundedNorShownAsAnother) {
  NumberField field(3, 2);
  field.SetValue(1.23456);
  // Leaving must not read the shown 1.23 back into the value.
  Leave(field);
  EXPECT_EQ(field.text(), "1.23");
  EXPECT_EQ(field.Value(), 1.23456);

  field.SetValue(-123456789012);
  EXPECT_EQ(field.text(), "-123456789012.00");
  EXPECT_THAT(field.Complaint(), IsEmpty());

  // Too narrow for it, the field must not look as if it held the digits that fit.
  field.resize(50, 20);
  const QImage elided = field.grab().toImage();
  // A plain line edit with the same text, margins, alignment and size shows the digits that fit.
  // The field's picture must differ from it.
  QLineEdit plain("-123456789012.00");
  plain.setTextMargins(field.textMargins());
  plain.setAlignment(field.alignment());
  plain.setCursorPosition(0);
  plain.resize(field.size());
  EXPECT_NE(elided, plain.grab().toImage());
}

TEST(NumberField, TheFirstClickSelectsAllAndTheSecondPlacesTheCaret) {
  QWidget window;
  QLineEdit other;
  NumberField field(3, 2);
  auto* row = new QHBoxLayout(&window);
  row->addWidget(&other);
  row->addWidget(&field);
  // The window must be active, or the click would not bring the focus to the field.
  ShowActive(window);
  QTest::mouseClick(&field, Qt::LeftButton);
  EXPECT_EQ(field.selectedText(), "0.00");
  QTest::mouseClick(&field, Qt::LeftButton, {}, {5, 5});
  EXPECT_FALSE(field.hasSelectedText());
}

TEST(StoredLineEdit, TakesOnlyStoredTextInItsCaseAndLength) {
  StoredLineEdit edit(8, LetterCase::kUpper);
  // The euro sign is refused when typed, not replaced. The other characters fill the eight places
  // up to the S, and Ü is stored as 0x9A.
  Type(edit, "mü€ller-street");
  EXPECT_EQ(edit.Value(), "M\x9ALLER-S");

  // A refused character must not delete the selection, which the paste then replaces.
  Overtype(edit, "€");
  EXPECT_EQ(edit.selectedText(), "MÜLLER-S");
  // The line break becomes one blank and the snowman is dropped.
  Paste(edit, "“a”–\r\n☃b");
  EXPECT_EQ(edit.Value(), "\"A\"- B");
}

TEST(StoredMemoEdit, ALineBreakIsCrLfAndCountsAsTwo) {
  StoredMemoEdit memo(7);
  // Two letters and a break take four bytes, ü the fifth and the next break the last two. Nothing
  // after that fits.
  Type(memo, "ab€\nü\n\ncd");
  EXPECT_EQ(memo.Value(), "ab\r\n\x81\r\n");

  memo.selectAll();
  Paste(memo, "‘a\u00A0’\nb\nc");
  EXPECT_EQ(memo.Value(), "'a\xFF'\r\nb");

  memo.selectAll();
  // Six digits leave one byte, too little for a break. The 7 would fit, but must not be joined to
  // the line before.
  Paste(memo, "123456\n7");
  EXPECT_EQ(memo.Value(), "123456");

  QInputMethodEvent composed;
  // One byte is left: the first character cannot be stored, the first é takes the byte as 0x82,
  // and the second é is cut.
  composed.setCommitString("語éé");
  QApplication::sendEvent(&memo, &composed);
  EXPECT_EQ(memo.Value(), "123456\x82");
}

TEST(StoredMemoEdit, TextThatOutgrowsItsLengthIsNotCutInSilence) {
  StoredMemoEdit memo(7);
  // Four letters and three breaks make 10 bytes. A value given by the program may be too long
  // without complaint. The first edit brings the complaint, for the 9 bytes left are still over 7.
  memo.SetValue("a\nb\nc\nd");
  EXPECT_THAT(memo.Complaint(), IsEmpty());
  QTest::keyClick(&memo, Qt::Key_Delete);
  EXPECT_THAT(memo.Complaint(), HasSubstr("longer than 7 characters"));
}

}  // namespace
}  // namespace quorvel::test
