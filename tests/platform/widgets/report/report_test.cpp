/*
 * Follows reports from typesetting to paper. Bands are set into lines, the paginator pulls records
 * from a source and fills pages, and the finished pages go to a scratch file, a preview, a PDF
 * file or the lp command. The printing tests share a fixture with a temporary folder and scripted
 * dialogs. Expected dialogs and messages must be queued before the call that opens them. The
 * chosen printer is global state, so tests that depend on it set it first.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

#include <filesystem>
#include <set>

#include "platform/widgets/qt_text.h"
#include "platform/widgets/report/page_file.h"
#include "platform/widgets/report/page_source.h"
#include "platform/widgets/report/paginator.h"
#include "platform/widgets/report/preview_window.h"
#include "platform/widgets/report/printer.h"
#include "platform/widgets/report/printer_setup_dialog.h"
#include "platform/widgets/report/run_report.h"
#include "platform/widgets/report/typesetting.h"
#include "support/faults.h"
#include "support/scripted_user.h"
#include "support/temp_folder.h"
#include "support/widgets/driving.h"

namespace quorvel {
namespace {

using Kind = ReportControl::Kind;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

/// Gives the first control of the detail band one text after the other.
struct TextSource : ReportSource {
  explicit TextSource(QStringList all) : texts(std::move(all)) {}

  // Starts again from the first text, so one source can serve several prints and previews in a
  // test.
  std::int64_t BeforePrint() override {
    next = 0;
    return texts.size();
  }

  // Writes into the first control of the band it is given, which must therefore have one. When the
  // texts run out it gives last_answer, so a test can make the source fail after its last record.
  Answer NeedData(ReportBand& detail) override {
    if (next == texts.size()) return last_answer;
    detail.controls.front().text = texts[next++];
    return Answer::kMoreData;
  }

  QStringList texts;
  int next = 0;
  Answer last_answer = Answer::kEnd;
};

// One named font for controls and measurements, so that widths computed in a test match those of
// the report.
QFont Font() { return ReportFont(QFont("Liberation Sans", 8)); }

QStringList Numbers(int count) {
  QStringList numbers;
  for (int number = 1; number <= count; ++number) numbers << QString::number(number);
  return numbers;
}

QStringList TextsOf(const std::vector<TextLine>& lines) {
  QStringList texts;
  for (const TextLine& line : lines) texts << line.text;
  return texts;
}

/// The printed area is 720 x 960.
Report OneControlReport(Kind kind = Kind::kLabel, int height = 20) {
  // Letter is 612 x 792 points. Margins of 36 leave 540 x 720, which at 96 units to the inch, or
  // 4/3 per point, makes 720 x 960. The title starts with a hyphen to show later that lp receives
  // it as a title and not as an option.
  return {.title = "-List",
          .page = {QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF() + 36},
          .detail = {.height = height, .controls = {{.kind = kind, .height = height, .font = Font()}}}};
}

TEST(Typesetting, TextEndsWithItsPlaceAndSaysWhenItWasCut) {
  // One unit wider than the shortened text, so "one two…" just fits and the longer text has to be
  // cut there.
  const int two_words = LineWidth(Font(), "one two…") + 1;
  // A control without a width reaches to the edge of the area, here 500, and one that starts
  // beyond it gives no lines. A memo wraps at words, marks its last line when text is left over,
  // and drops blank lines at the end without a mark. Even a memo of no height shows one line.
  const struct {
    Kind kind;
    int left;
    std::optional<int> width;
    int lines;
    const char* text;
    QStringList expected;
  } cases[] = {
      {Kind::kLabel, 0, 200, 1, "a & b\r\n<i>c\td", {"a & b <i>c d"}},
      {Kind::kLabel, 0, two_words, 1, "one twowowow", {"one two…"}},
      {Kind::kLabel, 500 - two_words, {}, 1, "one twowowow", {"one two…"}},
      {Kind::kLabel, 510, 100, 1, "off the page", {}},
      {Kind::kMemo, 0, two_words, 3, "one two one\r\ntwo\r\n\r\n", {"one two", "one", "two"}},
      {Kind::kMemo, 0, two_words, 2, "one two one\r\ntwo", {"one two", "one…"}},
      {Kind::kMemo, 0, 200, 0, "low", {"low"}},
  };
  for (const auto& [kind, left, width, lines, text, expected] : cases) {
    const ReportBand band{.controls = {{kind, "", {left, 0}, width, lines * LineHeight(Font()), Font(), text}}};
    EXPECT_EQ(TextsOf(SetBand(band, 500, 1)).join('|'), expected.join('|')) << text;
  }
}

TEST(Paginator, ARecordThatDoesNotFitStartsTheNextPage) {
  Report report = OneControlReport(Kind::kLabel, 300);
  report.page_header = {.height = 40};
  // With a header of 40 and a footer of 20, exactly 900 of the 960 remain, enough for three
  // records of 300. One unit more of footer leaves 899, and the third record moves to the next
  // page.
  for (const auto& [footer, first_page] : {std::pair(20, 3), {21, 2}}) {
    report.page_footer = {.height = footer};
    TextSource source(Numbers(3));
    Paginator paginator(report, source);
    EXPECT_EQ(TextsOf(paginator.NextPage().texts), Numbers(first_page));
    EXPECT_EQ(paginator.HasPage(), first_page < 3);
  }
}

TEST(Paginator, ARecordTallerThanThePageGoesOnWithoutLosingALine) {
  const struct {
    int header;
    int lines;
    int pages;
  } cases[] = {{0, 200, 6}, {0, 5, 2}, {2000, 5, 10}};
  // The second record always starts a new page, as the first takes more than a whole one. Two
  // records of five lines thus need 2 pages. Under a header taller than the page each page still
  // takes one line, which gives 2 x 5 = 10 pages and lets the report come to an end.
  for (const auto& [header, lines, pages] : cases) {
    Report report = OneControlReport(Kind::kMemo, 30000);
    report.page_header = {.height = header};
    TextSource source({Numbers(lines).join("\r\n"), Numbers(lines).join("\r\n")});
    Paginator paginator(report, source);
    QStringList printed;
    // The limit of 100 keeps a paginator that no longer advances from running forever.
    while (paginator.HasPage() && paginator.pages() < 100) {
      const ReportPage page = paginator.NextPage();
      printed << TextsOf(page.texts);
      // The last line must lie wholly on the page, unless the header alone is higher, in which
      // case the line stands right below it.
      EXPECT_LE(page.texts.back().top_left.y(), std::max(960 - LineHeight(Font()), header));
    }
    EXPECT_EQ(printed, Numbers(lines) + Numbers(lines));
    EXPECT_EQ(paginator.pages(), pages);
  }
}

class PrintPagesTest : public ::testing::Test {
 protected:
  // The printer is shared by the whole program, so each test starts with none chosen. Printing
  // then asks for a file.
  PrintPagesTest() { CurrentPrinter() = {}; }

  // Queues an answer to the next file dialog. The path is put straight into its name field, and
  // accept is called through QDialog because QFileDialog makes it protected.
  void ChooseFile(const std::string& name) {
    dialogs_.Expect<QFileDialog>([path = folder_ / name](QFileDialog& dialog) {
      test::Child<QLineEdit>(dialog, "fileNameEdit").setText(ToQt(path));
      static_cast<QDialog&>(dialog).accept();
    });
  }

  /// Puts a script in the place of the print system's command.
  void InstallSpooler(const std::string& script) {
    // The script first changes to its own folder, so the files it writes land in the test's
    // folder.
    test::WriteBytes(folder_ / "lp", "#!/bin/sh\ncd \"${0%/*}\"\n" + script);
    // Without the right to execute, the script could not be run as a command.
    std::filesystem::permissions(folder_ / "lp", std::filesystem::perms::owner_all);
  }

  bool Print() { return PrintPages(nullptr, OneControlReport(), source_); }

  test::TempFolder folder_;
  test::ScriptedBoxes boxes_;
  test::ScriptedDialogs dialogs_;
  // The records are 20 high, so 48 fit on a page of 960, and 100 records make pages of 48, 48 and
  // 4. The counts of three pages in these tests rest on this.
  TextSource source_{Numbers(100)};
};

TEST_F(PrintPagesTest, OnlyAPdfFileIsReplacedAndOnlyAfterAsking) {
  test::WriteBytes(folder_ / "people.dat", "records");
  std::filesystem::create_symlink("people.dat", folder_ / "link.pdf");

  // A name without the PDF ending gets one added, so the print goes to people.dat.pdf and leaves
  // people.dat alone.
  ChooseFile("people.dat");
  EXPECT_TRUE(Print());
  EXPECT_THAT(test::ReadBytes(folder_ / "people.dat.pdf"), StartsWith("%PDF"));

  ChooseFile("people.dat");
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("people.dat.pdf already exists"), Reply::kNo);
  // Refusing to replace the file brings the file dialog back, so a second choice is queued.
  ChooseFile("link.pdf");
  boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("link.pdf already exists"), Reply::kYes);
  EXPECT_TRUE(Print());
  // Printing to link.pdf replaced the link itself. Writing through it would have destroyed the
  // records.
  EXPECT_EQ(test::ReadBytes(folder_ / "people.dat"), "records");
}

TEST_F(PrintPagesTest, AnUnfinishedPrintFailsAndLeavesTheOlderFile) {
  test::WriteBytes(folder_ / "old.pdf", "older");
  // Besides the result, this checks that no partial file is left beside the old one and that the
  // old one is unchanged.
  const auto fails = [this] {
    EXPECT_FALSE(Print());
    EXPECT_THAT(folder_.Names(), ElementsAre("old.pdf"));
    EXPECT_EQ(test::ReadBytes(folder_ / "old.pdf"), "older");
  };
  const auto choose_old = [this] {
    ChooseFile("old.pdf");
    boxes_.ExpectQuestion(BoxType::kConfirmation, HasSubstr("Replace it?"), Reply::kYes);
  };

  dialogs_.Expect<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  fails();

  // Before each of the three pages, and after the last.
  for (int cancel_at = 1; cancel_at <= 4; ++cancel_at) {
    test::ScriptedProgress progress;
    progress.on_step = [cancel_at](int step) { return step < cancel_at; };
    choose_old();
    fails();
  }

  {
    // The fault lasts until the end of this block, so later prints can write again.
    const test::Fault full_disk(test::FullDisk());
    choose_old();
    boxes_.ExpectError(HasSubstr("old.pdf could not be written.  The disk is full."));
    fails();
  }

  // The source fails only after its hundredth record, when pages have already been made. The file
  // must still not be replaced.
  source_.last_answer = ReportSource::Answer::kFailed;
  choose_old();
  fails();
}

TEST_F(PrintPagesTest, APrinterGetsWholeJobsAndItsRefusalIsShown) {
  // The blank and the semicolon in the name would split it in a shell. The arguments checked below
  // show that it arrives whole.
  CurrentPrinter() = {"hall; 2", QPageSize(QPageSize::A4)};
  // Commands are now looked up in the test's folder alone, where no lp exists yet. This is also
  // why the scripts call cat by its full path.
  const test::ScopedEnvironment path("PATH", folder_.path());
  boxes_.ExpectError(HasSubstr("lp command is missing"));
  EXPECT_FALSE(Print());

  InstallSpooler("echo 'It is not accepting jobs.' >&2; exit 1");
  boxes_.ExpectError("The report could not be sent to the printer hall; 2.  It is not accepting jobs.");
  EXPECT_FALSE(Print());

  InstallSpooler("printf '%s|' \"$@\" > arguments; /bin/cat > job");
  {
    test::ScriptedProgress progress;
    progress.on_step = [](int step) { return step < 3; };
    EXPECT_FALSE(Print());
    // Neither the arguments nor a job were written, so a print cancelled at its third step never
    // started the command.
    EXPECT_THAT(folder_.Names(), ElementsAre("lp"));
  }
  EXPECT_TRUE(Print());
  EXPECT_EQ(test::ReadBytes(folder_ / "arguments"), "-d|hall; 2|-t|-List|-o|media=A4|");
  // The start and the end mark of a PDF show that the whole document reached the command.
  EXPECT_THAT(test::ReadBytes(folder_ / "job"), ::testing::AllOf(StartsWith("%PDF"), HasSubstr("%%EOF")));
}

TEST_F(PrintPagesTest, ThePreviewTurnsItsPagesAndAnEmptyReportHasNone) {
  dialogs_.Expect<PreviewWindow>([](PreviewWindow& window) {
    const auto& shown = test::Child<QLabel>(window, "PageNumberLabel");
    EXPECT_EQ(shown.text(), "Page 1 of 3");
    // Next on the last page stays on page 3, as the third step checks.
    for (const auto& [button, page] : {std::pair("Next", 2), {"Last", 3}, {"Next", 3}, {"Previous", 2}, {"First", 1}}) {
      test::Click(window, QString(button) + "Button");
      EXPECT_EQ(shown.text(), QString("Page %1 of 3").arg(page));
    }
    test::Click(window, "CloseButton");
  });
  PreviewPages(nullptr, OneControlReport(), source_);

  // No preview window is queued this time, for a report without records must not open one.
  source_.texts.clear();
  PreviewPages(nullptr, OneControlReport(), source_);
  EXPECT_FALSE(Print());
}

TEST_F(PrintPagesTest, ScratchFilesNeedNoUnnamedFilesAndTheirFolderIsNamedWhenItFails) {
  CurrentPrinter() = {"hall"};
  const test::ScopedEnvironment path("PATH", folder_.path());
  InstallSpooler("/bin/cat > job");
  const test::TempFolder scratch;
  const test::ScopedEnvironment tmpdir("TMPDIR", scratch.path());
  // The message names the folder without the last character of its path.
  const std::string named = "in the scratch folder " + scratch.path().substr(0, scratch.path().size() - 1) + ".  ";
  const auto preview = [this] {
    PreviewPages(nullptr, OneControlReport(), source_);
    return true;
  };
  for (const auto& [what, run] : {std::pair<std::string, std::function<bool()>>("The preview", preview),
                                  {"The report", [this] { return Print(); }}}) {
    {
      // As FAT and network file systems do.
      const test::Fault no_unnamed_files(
          {.filter = test::CallsOf({host::CallKind::kCreateUnnamed}), .kind = test::FaultPlan::Kind::kFailFromThenOn});
      // The preview waits for its window to be closed, while the report goes to the printer
      // without a dialog.
      if (what == "The preview") {
        dialogs_.Expect<PreviewWindow>([](PreviewWindow& window) { test::Click(window, "CloseButton"); });
      }
      EXPECT_TRUE(run()) << what;
      // Shows that the unnamed file was really refused, so the success above came by way of a
      // named one.
      EXPECT_TRUE(no_unnamed_files.fired()) << what;
    }
    // The named scratch files must be removed again once they have served.
    EXPECT_THAT(scratch.Names(), ElementsAre()) << what;
    const test::Fault full_disk(test::FullDisk());
    boxes_.ExpectError(
        AllOf(StartsWith(what), HasSubstr(named + "The disk is full.  TMPDIR can name another folder.")));
    // The preview reports no result, and its lambda returns true even on failure, so only the
    // report's result counts. run() stands first so that it is called in both cases.
    EXPECT_FALSE(run() && what == "The report") << what;
  }
}

TEST(PageFile, GivesBackEachPageAsItWasWritten) {
  Report report = OneControlReport(Kind::kMemo, 300);
  report.page_header = {
      .height = 40,
      .line_below = true,
      .controls = {{.height = 20, .font = ReportFont(QFont("Liberation Serif", 9)), .text = "Title"}}};
  TextSource source(Numbers(5));
  Paginator paginator(report, source);
  std::vector<ReportPage> written;
  host::Result<std::unique_ptr<PageFile>> created = PageFile::Create();
  ASSERT_TRUE(created);
  PageFile& pages = **created;
  while (paginator.HasPage()) {
    written.push_back(paginator.NextPage());
    ASSERT_TRUE(pages.Append(written.back()));
  }
  // The header leaves 920 of the 960, room for three records of 300, so five records make two
  // pages.
  ASSERT_EQ(pages.PageCount(), 2);
  // Reading the second page first shows that pages can be fetched in any order.
  for (const int number : {2, 1}) {
    const std::optional<ReportPage> read = pages.Page(number);
    ASSERT_TRUE(read);
    const ReportPage& expected = written[static_cast<std::size_t>(number - 1)];
    EXPECT_EQ(read->rules, expected.rules);
    ASSERT_EQ(TextsOf(read->texts), TextsOf(expected.texts));
    for (std::size_t line = 0; line < expected.texts.size(); ++line) {
      EXPECT_EQ(read->texts[line].top_left, expected.texts[line].top_left);
      EXPECT_EQ(read->texts[line].font, expected.texts[line].font);
    }
  }
  EXPECT_FALSE(pages.Page(3));
}

/// Pages that say their number, made as they are read.
struct CountedPages : PageSource {
  explicit CountedPages(int pages = 100'000) : count(pages) {}

  int PageCount() const override { return count; }

  std::optional<ReportPage> Page(int number) override {
    // The set holds which pages were asked for and the counter how often, so comparing the two
    // reveals a page read twice.
    read.insert(number);
    ++reads;
    return ReportPage{.texts = {{{0, 0}, Font(), QString::number(number)}}};
  }

  int count;
  std::set<int> read;
  int reads = 0;
};

TEST(PreviewWindow, ReadsAndPaintsOnlyThePagesInView) {
  CountedPages pages;
  PreviewWindow window(nullptr, OneControlReport().page, pages);
  window.show();
  const auto& shown = test::Child<QLabel>(window, "PageNumberLabel");
  const auto paint = [&](const char* button) {
    test::Click(window, button);
    // Grabbing the window makes it paint now, and painting is what reads the pages.
    static_cast<void>(window.grab());
  };
  paint("FirstButton");
  EXPECT_EQ(shown.text(), "Page 1 of 100000");
  EXPECT_THAT(pages.read, ::testing::ElementsAre(1));

  paint("LastButton");
  paint("PreviousButton");
  EXPECT_EQ(shown.text(), "Page 99999 of 100000");
  // Going to the end and back one page must not read any of the pages passed over.
  EXPECT_THAT(pages.read, ::testing::ElementsAre(1, 99999, 100000));
  // Smaller pages bring more of them into view, so some new reads are right, but not thousands.
  for (int zoom = 0; zoom < 8; ++zoom) paint("ZoomOutButton");
  EXPECT_EQ(shown.text(), "Page 99999 of 100000");
  EXPECT_LT(pages.read.size(), 30u);
  // A page that stays in view is not read again for every paint.
  EXPECT_EQ(pages.reads, static_cast<int>(pages.read.size()));
}

TEST(PreviewWindow, ReachesTheLastPageAtTheWidthOfALargeScreen) {
  // A Letter page 1920 wide is about 2485 high, so a million of them come to some 2.48 billion,
  // more than the 2147483647 of a 32-bit int. The second case passes that limit as well, with
  // fewer but larger pages.
  for (const auto& [size, count] : {std::pair(QSize(1920, 1000), 1'000'000), {QSize(22'000, 1000), 100'000}}) {
    CountedPages pages(count);
    PreviewWindow window(nullptr, OneControlReport().page, pages);
    window.resize(size);
    window.show();
    test::Click(window, "LastButton");
    static_cast<void>(window.grab());
    EXPECT_EQ(test::Child<QLabel>(window, "PageNumberLabel").text(), QString("Page %1 of %1").arg(count));
    // The label alone could be right while the view stops short. The highest page read shows that
    // the last one was painted.
    EXPECT_EQ(*pages.read.rbegin(), count) << "the last page in view";
  }
}

TEST(PrinterSetup, ThePaperChangesOnOkAlone) {
  // Points the print system at a server that does not exist, so the printers of the machine do not
  // affect the dialog.
  const test::ScopedEnvironment no_printers("CUPS_SERVER", "/nonexistent");
  CurrentPrinter() = {};
  // Cancel has to come first: it must leave the default Letter, while OK changes the shared
  // printer for good.
  for (const auto& [button, paper] : {std::pair("CancelBtn", QPageSize::Letter), {"OKBtn", QPageSize::A4}}) {
    PrinterSetupDialog dialog(nullptr);
    test::Child<QComboBox>(dialog, "PaperList").setCurrentText("A4");
    test::Click(dialog, button);
    EXPECT_EQ(CurrentPrinter().paper.id(), paper);
  }
  // A new dialog starts from the paper now in force. The temporary dialog lives to the end of the
  // statement, so its list can still be read.
  EXPECT_EQ(test::Child<QComboBox>(PrinterSetupDialog(nullptr), "PaperList").currentText(), "A4");
}

}  // namespace
}  // namespace quorvel
