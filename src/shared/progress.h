#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/help_context.h"

// What a long operation shows while it runs. A display is on the screen for as long as its object lives, and
// meanwhile the user can reach no other window. Texts are UTF-8.

namespace quorvel {

/// Titled lines, a percentage and Cancel. Every call is cheap enough to be made for each record.
class StatusDisplay {
 public:
  virtual ~StatusDisplay() = default;

  /// Sets the value of a line, counted from 1. A count is shown with thousands separators.
  virtual void SetText(int line, std::string_view text) = 0;
  virtual void SetCount(int line, std::int64_t count) = 0;

  /// False once the user has cancelled: the caller stops then.
  virtual bool UpdateProgress(std::int64_t done, std::int64_t total) = 0;
};

struct StatusRequest {
  std::string caption;
  std::vector<std::string> titles;  ///< One to ten lines.
  HelpContext help_context = HelpContext::kContents;
};

/// "Please Wait!" with two lines of text and no way to cancel.
class WaitDisplay {
 public:
  virtual ~WaitDisplay() = default;

  /// The lines are on the screen when this returns.
  virtual void ShowLines(std::string_view first, std::string_view second) = 0;
};

/// Opens the displays; see Installed. With none installed, operations run unseen and are never cancelled.
class ProgressDisplays {
 public:
  virtual ~ProgressDisplays() = default;

  virtual std::unique_ptr<StatusDisplay> OpenStatus(const StatusRequest& request) = 0;
  virtual std::unique_ptr<WaitDisplay> OpenWait() = 0;
};

std::unique_ptr<StatusDisplay> OpenStatusDisplay(const StatusRequest& request);
std::unique_ptr<WaitDisplay> OpenWaitDisplay();

/// Rounded down, within 0 to 100; 0 when there is no total.
int PercentDone(std::int64_t done, std::int64_t total);

/// Tells a progress step when to repaint and serve events: some 30 times a second, however fast its loop runs.
class RepaintPace {
 public:
  /// True at the first call.
  bool Due();

 private:
  std::chrono::milliseconds next_{0};
};

}  // namespace quorvel
