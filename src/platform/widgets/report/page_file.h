#pragma once

#include <QFont>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/appending_file.h"
#include "platform/widgets/report/page_source.h"

namespace quorvel {

/// Pages kept in two scratch files, the pages and where each ends, which vanish with the object. What it holds in
/// memory does not grow with the number of pages: only the fonts, of which a report has a few.
class PageFile final : public PageSource {
 public:
  /// Fails when the scratch folder takes no files.
  static host::Result<std::unique_ptr<PageFile>> Create();

  /// A failure leaves the page file fit for reading the pages before, and for no more pages.
  host::Status Append(const ReportPage& page);

  int PageCount() const override;
  std::optional<ReportPage> Page(int number) override;

 private:
  PageFile(host::File pages, host::File ends) : pages_file_(std::move(pages)), ends_file_(std::move(ends)) {}

  int FontNumber(const QFont& font);

  host::AppendingFile pages_file_;
  host::AppendingFile ends_file_;  ///< The offset after each page, 8 bytes a page.
  std::vector<QFont> fonts_;
  std::size_t last_font_ = 0;
};

}  // namespace quorvel
