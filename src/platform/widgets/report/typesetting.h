#pragma once

#include <vector>

#include "platform/widgets/report/page.h"
#include "platform/widgets/report/report.h"

namespace quorvel {

/// The texts of a band as lines that fit their places, measured from the band's corner. Empty lines are left out.
std::vector<TextLine> SetBand(const ReportBand& band, int band_width, int page_number);

}  // namespace quorvel
