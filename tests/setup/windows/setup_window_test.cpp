/*
 * Drives the setup window and its dialogs through whole installations, with each dialog and
 * message box answered by a script. A test first queues what it expects, then clicks Install; the
 * dialogs run inside that click, so control comes back only when the attempt is over. The
 * fixture's helpers build on one another, from the disclaimer through the paths to the shared
 * folders. The last tests check text fit, the overwrite dialog's answers and the tile's painting
 * without running an installation.
 */
#include "setup/windows/setup_window.h"

#include <QPlainTextEdit>
#include <QTest>

#include "platform/widgets/meter.h"
#include "platform/widgets/qt_text.h"
#include "setup/setup_fixture.h"
#include "setup/windows/disclaimer_dialog.h"
#include "setup/windows/extraction_window.h"
#include "setup/windows/folder_dialogs.h"
#include "setup/windows/overwrite_dialog.h"
#include "setup/windows/tile.h"
#include "support/faults.h"
#include "support/widgets/drawn_texts.h"
#include "support/widgets/driving.h"
#include "support/widgets/screen_fit.h"

namespace quorvel {
namespace {

using test::Answer;
using test::Child;
using test::Click;
using test::ReadBytes;
using test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Goes through Qt's "text" property, so one helper serves labels and line edits alike. A widget
// without that property would give an empty string.
std::string TextOf(const QWidget& window, const char* name) {
  return FromQt(Child<QWidget>(window, name).property("text").toString());
}

void Fill(const QWidget& dialog, const char* name, const std::string& text) {
  Child<QLineEdit>(dialog, name).setText(ToQt(text));
}

class SetupWindowTest : public test::SetupFixture {
 protected:
  // The window has to be active before a test sends it keys.
  SetupWindowTest() { test::ShowActive(window_); }

  void ExpectAgreement() {
    dialogs_.Expect<TDisclaimerForm>([](TDisclaimerForm& dialog) { Click(dialog, "BitBtn1"); });
  }

  void ExpectPaths() {
    ExpectAgreement();
    dialogs_.Expect<TPathsDialog>([this](TPathsDialog& dialog) {
      Fill(dialog, "DestDirField", dest_.path());
      Click(dialog, "OKBtn");
    });
  }

  // Fills in only the system folder and leaves the other field as the dialog proposes it.
  void ExpectAllFolders() {
    ExpectPaths();
    dialogs_.Expect<TWinDirDialog>([this](TWinDirDialog& dialog) {
      Fill(dialog, "SysDirField", system_.path());
      Click(dialog, "OKBtn");
    });
  }

  // Expects the folder dialogs to be queued already, and adds the two boxes that close a
  // successful run. The window must then have closed by itself.
  void InstallToTheEnd() {
    ExpectGroupQuestion(Answer::kNo);
    boxes_.ExpectMessage(BoxType::kInformation, "Installation complete.");
    Click(window_, "InstallButton");
    EXPECT_FALSE(window_.isVisible());
  }

  test::ScriptedDialogs dialogs_;
  // Building this writes SETUP.INI into the source folder, which works because the base class has
  // already created its folders.
  TSetupDialog window_{MakeInstallation().settings};
};

TEST_F(SetupWindowTest, WithNoProductNamedInstallEndsTheInstaller) {
  // A file that names no product still parses, so the window opens with an empty label and the
  // error waits until Install is clicked.
  TSetupDialog window(ReadSettings("").value());
  test::ShowActive(window);
  EXPECT_EQ(TextOf(window, "Label1"), "");
  boxes_.ExpectError(HasSubstr("SETUP.INI contains an invalid program to install.  Installation terminated!"));
  Click(window, "InstallButton");
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SetupWindowTest, DecliningTheDisclaimerInstallsNothingAndEscapeExits) {
  EXPECT_EQ(TextOf(window_, "Label1"), "Quorvel For Windows");
  dialogs_.Expect<TDisclaimerForm>([](TDisclaimerForm& dialog) {
    const QString terms = Child<QPlainTextEdit>(dialog, "DisclaimerMemo").toPlainText();
    EXPECT_TRUE(terms.startsWith("Quorvel For Windows is provided AS IS."));
    EXPECT_TRUE(terms.endsWith("\n\nDo you agree to these terms?"));
    Click(dialog, "BitBtn2");
  });
  boxes_.ExpectMessage(BoxType::kWarning,
                       "This program cannot be installed until you agree to the terms of the disclaimer!");
  // Return on the window has the effect of the Install button, so this starts the disclaimer
  // without a click.
  QTest::keyClick(&window_, Qt::Key_Return);
  EXPECT_THAT(home_.Names(), ::testing::IsEmpty());

  QTest::keyClick(&window_, Qt::Key_Escape);
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(SetupWindowTest, TheFolderDialogsStayOnARefusalAndOnlyTheSecondRemembers) {
  ExpectPaths();
  dialogs_.Expect<TWinDirDialog>([&](TWinDirDialog& dialog) {
    EXPECT_EQ(TextOf(dialog, "WinDirField"), home_ / ".local/share/veld");
    EXPECT_EQ(TextOf(dialog, "SysDirField"), home_ / ".local/share/veld/system");
    Fill(dialog, "WinDirField", "/No/Windows/");
    Fill(dialog, "SysDirField", "/No/System");
    // One click on OK checks both fields, so two errors are queued. The first also shows that the
    // trailing slash is removed from the path.
    boxes_.ExpectError("The directory /No/Windows does not exist.");
    boxes_.ExpectError("The directory /No/System does not exist.");
    Click(dialog, "OKBtn");
    EXPECT_TRUE(dialog.isVisible());
    Click(dialog, "CancelBtn");
  });
  Click(window_, "InstallButton");

  ExpectAgreement();
  dialogs_.Expect<TPathsDialog>([&](TPathsDialog& dialog) {
    // The folder's own path ends in a slash while the field shows it without one, hence the added
    // character.
    EXPECT_EQ(TextOf(dialog, "SourceDirField") + '/', source_.path());
    // The destination entered in the first round is gone and the default is back, so this dialog
    // starts afresh on each attempt.
    EXPECT_EQ(TextOf(dialog, "DestDirField"), home_ / "QUORVELW");
    Fill(dialog, "DestDirField", "/");
    boxes_.ExpectError(HasSubstr("cannot be a root directory"));
    Click(dialog, "OKBtn");
    EXPECT_TRUE(dialog.isVisible());
    Fill(dialog, "DestDirField", dest_.path());
    Click(dialog, "OKBtn");
  });
  dialogs_.Expect<TWinDirDialog>([](TWinDirDialog& dialog) {
    // The shared folder dialog keeps what was typed last time, even though that path was refused
    // and the dialog then cancelled.
    EXPECT_EQ(TextOf(dialog, "SysDirField"), "/No/System");
    Click(dialog, "CancelBtn");
  });
  Click(window_, "InstallButton");
  EXPECT_TRUE(window_.isVisible());
}

TEST_F(SetupWindowTest, CancelAsksAndASecondTryStartsAfresh) {
  // The one-byte member is finished before the large one begins. The noise is long enough to need
  // several writes, which gives the user a chance to cancel midway.
  test::WriteArchive(source_ / "QUORVELW.1", {{"first", "1"}, {"quorvelw", test::Noise(200'000)}});
  WriteBytes(dest_ / "quorvelw", "old");
  // The extraction window is a child of the setup window and is used again by the second attempt,
  // so this reference stays good for both.
  const auto& extraction = *window_.findChild<TCompressionStatusForm*>();
  const std::string question = "Are you sure you want to cancel the installation process?";
  {
    const test::ScopedInterceptor impatient_user([&](const host::Call& call, const auto& proceed) {
      // Only writes past the start of a file click Cancel. The one-byte member has none, so the
      // first click comes in the second write of the large one, after 65,536 bytes.
      if (call.kind == host::CallKind::kWrite && call.offset > 0) Click(extraction, "CancelButton");
      return proceed(call);
    });
    ExpectAllFolders();
    boxes_.ExpectQuestion(BoxType::kConfirmation, question, Answer::kNo, [&] {
      EXPECT_EQ(TextOf(extraction, "CurrentFileLabel"), "quorvelw");
      EXPECT_EQ(TextOf(extraction, "BytesLabel"), "65,536 of 200,000");
      EXPECT_EQ(TextOf(extraction, "CompressedFileLabel"), source_ / "QUORVELW.1");
      // 65,536 of 200,000 is 32.77 percent, cut down to 32.
      EXPECT_EQ(Child<Meter>(extraction, "CurrentFileGauge").percent(), 32);
      EXPECT_EQ(Child<Meter>(extraction, "CompressedFileGauge").percent(), 50);
      // Closing the setup window must be refused while an extraction is under way.
      EXPECT_FALSE(window_.close());
    });
    // After the first No the copying goes on, and a later write clicks Cancel again; this time the
    // answer ends the extraction.
    boxes_.ExpectQuestion(BoxType::kConfirmation, question, Answer::kYes);
    boxes_.ExpectError("Process Cancelled By User");
    ExpectStopAfterExtraction();
    Click(window_, "InstallButton");
  }
  // The member finished before the cancel stays, while the interrupted one leaves neither a
  // partial file nor a changed old one.
  EXPECT_THAT(dest_.Names(), ElementsAre("first", "quorvelw"));
  EXPECT_EQ(ReadBytes(dest_ / "quorvelw"), "old");

  // The interceptor went out of scope with the block above, so nothing cancels this run.
  ExpectAllFolders();
  InstallToTheEnd();
  EXPECT_EQ(ReadBytes(dest_ / "quorvelw").size(), 200'000U);
  EXPECT_EQ(Child<Meter>(extraction, "CompressedFileGauge").percent(), 100);
}

TEST_F(SetupWindowTest, ADifferingSharedFileIsShownBesideTheNewOne) {
  test::WriteArchive(source_ / "QUORVELW.1", {{"GRID.DLL", std::string(1234, 'n')}});
  WriteBytes(system_ / "GRID.DLL", "old");
  ExpectAllFolders();
  dialogs_.Expect<TOverwriteForm>([&](TOverwriteForm& dialog) {
    // The dialog shows the name in small letters although the file on disk is in capitals, so the
    // existing file is found whatever its case.
    EXPECT_EQ(TextOf(dialog, "OldNameLabel"), system_ / "grid.dll");
    EXPECT_EQ(TextOf(dialog, "OldSizeLabel"), "3");
    EXPECT_EQ(TextOf(dialog, "NewNameLabel"), "grid.dll");
    EXPECT_EQ(TextOf(dialog, "NewSizeLabel"), "1,234");
    EXPECT_THAT(TextOf(dialog, "NewDateLabel"), HasSubstr("96"));
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  InstallToTheEnd();
  EXPECT_THAT(system_.Names(), ElementsAre("GRID.DLL", "GRID.RW1"));
}

TEST_F(SetupWindowTest, EveryWindowShowsItsTextsWholeInsideTheScreen) {
  // The dialogs are declared here with the setup window as parent, so they are destroyed before it
  // and Qt does not delete them a second time.
  TDisclaimerForm disclaimer(&window_, "Quorvel");
  TPathsDialog paths(&window_, "/media/setup", "/opt/quorvel");
  TWinDirDialog shared_folders(&window_);
  TOverwriteForm overwrite(&window_, {}, {});
  TCompressionStatusForm extraction(&window_);
  for (QWidget* const window :
       std::initializer_list<QWidget*>{&window_, &disclaimer, &paths, &shared_folders, &overwrite, &extraction}) {
    window->show();
    ASSERT_TRUE(test::WaitUntil([&] { return window->isVisible(); }));
    EXPECT_THAT(test::CutTexts(*window), ::testing::IsEmpty()) << window->windowTitle().toStdString();
    EXPECT_THAT(test::WhyNotOnScreen(*window), ::testing::IsEmpty());
    // The setup window stays visible because the others are its children; each of them is hidden
    // before the next is measured.
    if (window != &window_) window->hide();
  }
}

TEST(OverwriteDialogTest, EachWayOutGivesItsChoice) {
  using enum OverwriteChoice;
  // The script is in place before Ask opens the dialog, since Ask returns only once a choice has
  // been made.
  const auto choice_after = [](const std::function<void(TOverwriteForm&)>& use) {
    test::ScriptedDialogs dialogs;
    dialogs.Expect(use);
    return TOverwriteForm(nullptr, {}, {}).Ask();
  };
  EXPECT_EQ(choice_after([](QDialog& dialog) { Click(dialog, "ReplaceButton"); }), kReplace);
  EXPECT_EQ(choice_after([](QDialog& dialog) { Click(dialog, "ReplaceAllButton"); }), kReplaceAll);
  EXPECT_EQ(choice_after([](QDialog& dialog) { Click(dialog, "SkipButton"); }), kSkip);
  EXPECT_EQ(choice_after([](QDialog& dialog) { Click(dialog, "SkipAllButton"); }), kSkipAll);
  EXPECT_EQ(choice_after([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }), kSkip);
  // Closing the window gives no choice at all, unlike Escape, which skips the file. Callers have
  // to handle the empty result separately.
  EXPECT_EQ(choice_after([](QDialog& dialog) { dialog.close(); }), std::nullopt);
}

TEST(TileTest, RepeatsItsImageAndShowsItsParentThroughTheTransparentColour) {
  QWidget parent;
  parent.setPalette(QPalette(Qt::blue, Qt::blue));
  TqelTile tile(&parent);
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  image.setPixelColor(1, 0, Qt::green);
  tile.SetImage(image);
  // In a pattern 3 wide and 2 high, point (63, 63) falls on image pixel (0, 1), which is magenta.
  EXPECT_EQ(parent.grab().toImage().pixelColor(63, 63), QColor(Qt::magenta));

  tile.SetTransparent(true);
  const QImage painted = parent.grab().toImage();
  // Point (61, 62) falls on image pixel (1, 0), the green one, which stays; the magenta at (63,
  // 63) now lets the parent's blue through.
  EXPECT_EQ(painted.pixelColor(61, 62), QColor(Qt::green));
  EXPECT_EQ(painted.pixelColor(63, 63), QColor(Qt::blue));
}

}  // namespace
}  // namespace quorvel
