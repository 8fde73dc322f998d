// The row that shows the preview of a report on every record, as the print dialog's Preview does, against printing the
// same report to a PDF file.

#include <malloc.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "exchange/print/record_report.h"
#include "platform/widgets/qt_text.h"
#include "platform/widgets/report/preview_window.h"
#include "platform/widgets/report/printer.h"
#include "rows.h"

namespace quorvel::bench {
namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

/// A field of /proc/self/status, in kilobytes.
std::int64_t StatusKilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::atoll(line.c_str() + field.size());
  }
  throw std::runtime_error("the memory in use cannot be read");
}

/// The most memory that the work held at once, beyond what the process held before.
template <typename Work>
double PeakMegabytes(const Work& work) {
  // What earlier work has freed would otherwise stay with the process, and the next work would reuse it unseen.
  malloc_trim(0);
  // Writing 5 there makes the kernel forget the process's peak so far.
  std::ofstream("/proc/self/clear_refs") << "5";
  const std::int64_t before = StatusKilobytes("VmRSS:");
  Require(StatusKilobytes("VmHWM:") <= before + 1024, "the peak memory cannot be reset");
  work();
  return static_cast<double>(StatusKilobytes("VmHWM:") - before) * 1024.0 / kBytesPerMegabyte;
}

/// Plays the user: names the PDF file when asked, and closes the preview once its first page has been drawn.
class ReportUser final : public QObject {
 public:
  explicit ReportUser(std::string pdf_file) : pdf_file_(std::move(pdf_file)) { qApp->installEventFilter(this); }

  std::optional<std::chrono::steady_clock::time_point> first_page_shown;

 private:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto* dialog = dynamic_cast<QFileDialog*>(object)) {
      QTimer::singleShot(0, dialog, [this, dialog] {
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(ToQt(pdf_file_));
        static_cast<QDialog*>(dialog)->accept();
      });
    } else if (auto* preview = dynamic_cast<PreviewWindow*>(object)) {
      QTimer::singleShot(0, preview, [this, preview] {
        static_cast<void>(preview->grab());  // Draws what the window shows.
        first_page_shown = std::chrono::steady_clock::now();
        preview->reject();
      });
    }
    return false;
  }

  std::string pdf_file_;
};

/// What the windows need, on a screen of its own unless the caller has chosen one.
class Application {
 private:
  static bool ChooseScreen() {
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qputenv("QT_QPA_PLATFORM", "offscreen");
  }

  bool screen_chosen_ = ChooseScreen();  ///< Before the application starts.
  int argc_ = 1;
  char name_[14] = "quorvel-bench";
  char* argv_[2] = {name_, nullptr};
  QApplication application_{argc_, argv_};
};

}  // namespace

PreviewMeasurement MeasurePreview(Bench& bench) {
  const Application application;
  CurrentPrinter() = {};  // So a print is a PDF file.
  const std::string pdf_file = bench.folder + "report.pdf";
  ReportUser user(pdf_file);
  const PrintChoices choices{.range = RecordRange::kAll, .layout = PrintLayout::kMatchBrowser};

  PreviewMeasurement measured;
  measured.memory.ours = PeakMegabytes([&] {
    const auto start = std::chrono::steady_clock::now();
    TReportLayoutForm(*bench.database, choices).Preview(nullptr);
    Require(user.first_page_shown.has_value(), "the preview showed no page");
    measured.time.ours = *user.first_page_shown - start;
  });
  measured.memory.baseline = PeakMegabytes([&] {
    measured.time.baseline = TimeOf(
        [&] { Require(TReportLayoutForm(*bench.database, choices).Print(nullptr), "the report was not printed"); });
  });
  Require(std::filesystem::file_size(pdf_file) > 0, "the PDF file is empty");
  measured.time = PerRecord(measured.time, bench.records.size());
  return measured;
}

}  // namespace quorvel::bench
