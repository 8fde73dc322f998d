#pragma once

#include "platform/widgets/dialog.h"
#include "setup/product_extraction.h"
#include "setup/windows/sleeper.h"

namespace quorvel {

class Meter;

/// The progress of an extraction. Cancel, Esc and closing the window ask, and then stop the extraction.
class TCompressionStatusForm : public Dialog, public ExtractionDisplay {
  Q_OBJECT

 public:
  explicit TCompressionStatusForm(QWidget* owner);

  void Open(std::string_view archive_file) override;
  void SetCompressedFileGauge(int percent) override;
  bool ShowCurrentFile(std::string_view name, int percent, std::string_view bytes) override;
  void Close(bool extract_error) override;

  void reject() override;

 private:
  QWidget* MakePanel();

  QLabel* current_file_label_;
  QLabel* bytes_label_;
  Meter* current_file_gauge_;
  QLabel* compressed_file_label_;
  Meter* compressed_file_gauge_;
  QPushButton* cancel_button_;
  TSleeper delay_timer_;
  bool cancelled_ = false;
};

}  // namespace quorvel
