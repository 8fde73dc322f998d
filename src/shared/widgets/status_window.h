#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/widgets/dialog.h"
#include "shared/progress.h"

class QLabel;

namespace quorvel {

class Meter;

/// The progress window of a long operation: titled lines, a meter, and a Cancel that asks first.
class TvdStatusForm : public Dialog, public StatusDisplay {
  Q_OBJECT

 public:
  static std::unique_ptr<TvdStatusForm> CreateStatus(const StatusRequest& request);

  void SetText(int line, std::string_view text) override;
  void SetCount(int line, std::int64_t count) override;

  /// Repaints and serves events when that is due, and when the work is complete.
  bool UpdateProgress(std::int64_t done, std::int64_t total) override;

  /// Cancel, Esc and the close button. The window stays: its caller ends the work and then frees it.
  void reject() override;

 private:
  struct Line {
    QLabel* value;
    std::optional<std::int64_t> unshown_count;
  };

  explicit TvdStatusForm(const StatusRequest& request);

  QWidget* MakeLabelPanel(const std::vector<std::string>& titles);

  std::vector<Line> lines_;
  Meter* gauge_;
  RepaintPace pace_;
  bool cancelled_ = false;
};

}  // namespace quorvel
