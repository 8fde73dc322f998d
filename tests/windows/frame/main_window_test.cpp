#include "windows/support/main_window_fixture.h"

namespace quorvel::test {
namespace {

TEST_F(MainWindowTest, ADatabaseOpensFromItsButton) {
  const std::string name = MakeClosedDatabase("people");
  Click(frame, "RefreshButton");
  Press(Qt::Key_Return);
  EXPECT_EQ(Active().DatabaseName(), name);
}

}  // namespace
}  // namespace quorvel::test
