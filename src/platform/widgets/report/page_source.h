#pragma once

#include <optional>

#include "platform/widgets/report/page.h"

namespace quorvel {

/// Finished pages, read one at a time, so that what is shown need not be held.
class PageSource {
 public:
  virtual ~PageSource() = default;

  virtual int PageCount() const = 0;

  /// Counted from 1. Nothing when the page cannot be read.
  virtual std::optional<ReportPage> Page(int number) = 0;
};

}  // namespace quorvel
