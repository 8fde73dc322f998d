#pragma once

#include <string>

class QWidget;

namespace quorvel::test {

/// Empty when a window that is shown lies inside its screen's available area and is no smaller than its contents ask;
/// else what is wrong, with the figures.
std::string WhyNotOnScreen(const QWidget& window);

}  // namespace quorvel::test
