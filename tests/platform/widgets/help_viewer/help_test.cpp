/*
 * Checks the help file that the build made and the window and program that show it. The file is
 * walked as a graph of Markdown pages from the contents, the window is driven through its link
 * signal and its Back action, and the real viewer program is run with topic numbers on its
 * standard input.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QRegularExpression>
#include <QTextBrowser>

#include <set>

#include "platform/widgets/help_viewer/help_window.h"
#include "platform/widgets/qt_text.h"
#include "support/widgets/desktop.h"
#include "support/widgets/drawn_texts.h"
#include "support/widgets/driving.h"
#include "support/widgets/screen_fit.h"

namespace quorvel {
namespace {

HelpFile BuiltHelp() { return HelpFile::Load(FromQt(test::BuiltFile("bin/quorvelw.hlp"))).value(); }

TEST(HelpFileTest, EveryContextHasAPageThatTheContentsLeadToAndNoLinkIsBroken) {
  const HelpFile help = BuiltHelp();
  std::set<std::string> reached;
  // A walk over the links from the contents page. Pages may link to one another in circles, so a
  // page already reached is not expanded again.
  for (std::vector<std::string> pending{help.PageFor(0)}; !pending.empty();) {
    const std::string page = pending.back();
    pending.pop_back();
    ASSERT_NE(help.Markdown(page), nullptr) << page;
    if (!reached.insert(page).second) continue;
    // Captures the target of each Markdown link. It is looked up as a page when its turn comes, so
    // a broken link fails the assertion above.
    for (const auto& link : QRegularExpression(R"(\]\(([^)]*)\))").globalMatch(ToQt(*help.Markdown(page)))) {
      pending.push_back(FromQt(link.captured(1)));
    }
  }
  for (const int context : {1, 9, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26}) {
    // Page names begin with their context number, as in "16-browse.md", and stoi stops at the
    // hyphen.
    EXPECT_EQ(std::stoi(help.PageFor(context)), context);
    EXPECT_TRUE(reached.contains(help.PageFor(context))) << context;
  }
}

TEST(HelpFileTest, RefusesAnythingElse) {
  const test::TempFolder folder;
  for (const char* contents : {"", "\f", "# Not a help file"}) {
    test::WriteBytes(folder / "bad.hlp", contents);
    EXPECT_FALSE(HelpFile::Load(folder / "bad.hlp"));
  }
}

TEST(HelpWindowTest, FollowsLinksToItsOwnPagesOnly) {
  HelpWindow window(BuiltHelp());
  window.ShowTopic(17);
  auto& page = test::Child<QTextBrowser>(window, "Page");
  emit page.anchorClicked(QUrl("16-browse.md"));
  // A foreign address must change neither the page nor the history. The title stays "Browsing",
  // and a single step back reaches topic 17, "Sorting".
  emit page.anchorClicked(QUrl("file:///etc/passwd"));
  EXPECT_EQ(window.windowTitle(), "Browsing - Quorvel Help");
  test::Child<QAction>(window, "Back").trigger();
  EXPECT_EQ(window.windowTitle(), "Sorting - Quorvel Help");
}

TEST(HelpWindowTest, OpensInsideTheScreenWithItsTextsWhole) {
  HelpWindow window(BuiltHelp());
  window.ShowTopic(0);
  ASSERT_TRUE(test::WaitUntil([&] { return window.isVisible(); }));
  EXPECT_THAT(test::CutTexts(window), ::testing::IsEmpty());
  EXPECT_THAT(test::WhyNotOnScreen(window), ::testing::IsEmpty());
}

TEST(HelpViewerTest, TheRealProgramFollowsItsInputAndEndsWithIt) {
  test::Desktop desktop;
  QProcess& viewer = desktop.Start(test::BuiltFile("bin/quorvel-help"), {test::BuiltFile("bin/quorvelw.hlp"), "-"});
  // One topic number goes on each line. Waiting for the title of topic 20 shows that the second
  // line was followed too.
  viewer.write("17\n20\n");
  desktop.WaitForActiveWindow("Importing - Quorvel Help");
  // The end of its input is what makes the viewer quit.
  viewer.closeWriteChannel();
  ASSERT_TRUE(viewer.waitForFinished());
  EXPECT_EQ(viewer.exitCode(), 0);
}

}  // namespace
}  // namespace quorvel
