/*
 * Gathers the choices for a printout and starts its preview or printing. The controls themselves
 * hold the state: Choices reads them afresh whenever a report is made or a rule is checked, and
 * only the font lives outside the dialog. A preview runs while the dialog is open, whereas
 * PrintReport is called by the owner after OK. Both go through CreateReport, which first puts back
 * the record that was copied when the dialog was made, so that an earlier preview does not change
 * what "Current Record" means.
 */
#include "exchange/print/print_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

#include "database/database_file.h"
#include "exchange/print/layout_designer.h"
#include "exchange/print/record_report.h"
#include "platform/widgets/elided_label.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/report/printer.h"
#include "platform/widgets/report/printer_setup_dialog.h"
#include "shared/messages.h"

namespace quorvel {
namespace {

/// Like the printer, the font stays chosen until the program ends.
QFont& ChosenFont() {
  // Made at the first call, not at program start, when there would be no application object for a
  // QFont yet. The reference lets FontButtonClick assign to it.
  static QFont font = DefaultPrintFont();
  return font;
}

}  // namespace

// The captions of range and layout must stay in the order of their enumerators, since Choices
// casts the index: the third layout, index 2, is kCustom.
TPrintForm::TPrintForm(QWidget* owner, TDatabaseFile& database, std::function<void()> show_about)
    : Dialog(owner, "Print Records", HelpContext::kPrint, Buttons::kBeside),
      database_(database),
      current_record_(database.record().begin(), database.record().end()),
      show_about_(std::move(show_about)),
      range_(Named("PrintRangeGroup", new RadioGroup("Range", {"Current &Record", "&Tagged Records", "&All Records"}))),
      layout_(Named("PrintLayoutGroup", new RadioGroup("Layout", {"Match Screen", "Match Browser", "Custom"}))),
      orientation_(Named("OrientationGroup", new RadioGroup("Page Orientation", {"Portrait", "Landscape"}, 2))),
      printer_(Named("CurrentPrinterPanel", new ElidedLabel)) {
  content()->addLayout(MakeChoices());
  content()->addWidget(printer_);
  AddButtons();
  FixSize();

  connect(range_, &RadioGroup::IndexChanged, this, &TPrintForm::ApplyRules);
  connect(layout_, &RadioGroup::IndexChanged, this, &TPrintForm::ApplyRules);
  // The signals tell only of later changes, so the rules are applied once by hand. This has to
  // follow MakeChoices and AddButtons, which create the check boxes and the Layout button that the
  // rules touch.
  ApplyRules();
  ShowPrinter();
}

QLayout* TPrintForm::MakeChoices() {
  auto* grid = new QGridLayout;
  grid->addWidget(range_, 0, 0);
  grid->addWidget(layout_, 0, 1);
  grid->addWidget(MakeOptions(), 1, 0, 1, 2);
  grid->addWidget(orientation_, 2, 0, 1, 2);
  return grid;
}

QWidget* TPrintForm::MakeOptions() {
  auto* box = Named("OptionsGroupBox", new QGroupBox("Options"));
  auto* column = new QVBoxLayout(box);
  const auto add = [column](const char* name, const QString& caption, bool checked) {
    auto* option = Named(name, new QCheckBox(caption));
    option->setChecked(checked);
    column->addWidget(option);
    return option;
  };
  untag_ = add("UntagRecordsCheckBox", "&Untag Records After Printing", false);
  header_ = add("PrintHeaderCheckBox", "Print Page Header", true);
  footer_ = add("PrintFooterCheckBox", "Print Page Footer", true);
  line_ = add("LineBetweenRecordsCheckBox", "Print Line Between Records", false);
  return box;
}

void TPrintForm::AddButtons() {
  const auto add = [this](const char* name, const QString& caption, const QString& icon, auto run) {
    QPushButton* const button = AddButton(name, caption, icon);
    connect(button, &QPushButton::clicked, this, run);
    return button;
  };
  AddOkButton("OKBtn", "&Print")->setIcon(Icon("print"));
  AddCancelButton();
  AddHelpButton();
  buttons()->addSpacing(16);
  add("PrinterSetupButton", "&Setup", "print-setup", &TPrintForm::PrinterSetupButtonClick);
  add("FontButton", "&Font", "font", &TPrintForm::FontButtonClick);
  // The report is a temporary that lives until Preview returns, so each preview is laid out anew
  // from the present choices.
  add("PreviewButton", "Pre&view", "preview", [this] { CreateReport().Preview(this); });
  layout_button_ =
      add("LayoutButton", "&Layout", "layout", [this] { TPrintLayoutForm(this, database_, show_about_).exec(); });
}

void TPrintForm::SetPrintRange(RecordRange range) { range_->SetIndex(static_cast<int>(range)); }

// The dialog has been closed by then, so its parent owns whatever the printing shows.
bool TPrintForm::PrintReport() { return CreateReport().Print(parentWidget()); }

// Returning without the base call keeps the dialog open, so that another range can be chosen.
void TPrintForm::accept() {
  if (Choices().range == RecordRange::kTagged && database_.tag_list().empty()) {
    ShowMessageBox("Error", "No records are tagged for printing.");
    return;
  }
  Dialog::accept();
}

PrintChoices TPrintForm::Choices() const {
  return {.range = static_cast<RecordRange>(range_->index()),
          .layout = static_cast<PrintLayout>(layout_->index()),
          .landscape = orientation_->index() == 1,
          .page_header = header_->isChecked(),
          .page_footer = footer_->isChecked(),
          .line_between_records = line_->isChecked(),
          .untag = untag_->isChecked(),
          .font = ChosenFont()};
}

// Only the bytes of the working buffer are put back; the database is not moved to the record they
// came from.
TReportLayoutForm TPrintForm::CreateReport() {
  // An earlier preview may have left another record in the working buffer.
  std::ranges::copy(current_record_, database_.record().begin());
  return TReportLayoutForm(database_, Choices());
}

// Untagging makes sense only for the tagged range. Leaving that range also clears the box, so a
// tick does not come back unseen when the user returns to it, and Choices cannot report one for
// another range.
void TPrintForm::ApplyRules() {
  const PrintChoices choices = Choices();
  untag_->setEnabled(choices.range == RecordRange::kTagged);
  if (choices.range != RecordRange::kTagged) untag_->setChecked(false);
  layout_button_->setEnabled(choices.layout == PrintLayout::kCustom);
}

void TPrintForm::ShowPrinter() { printer_->setText("Current Printer: " + PrinterCaption(CurrentPrinter().name)); }

void TPrintForm::PrinterSetupButtonClick() {
  // The caption is refreshed whatever the answer was; after a cancel it simply shows the same
  // printer.
  PrinterSetupDialog(this).exec();
  ShowPrinter();
}

void TPrintForm::FontButtonClick() {
  QFontDialog dialog(ChosenFont(), this);
  // A cancelled dialog leaves the font alone. A new one counts from the next report, in later
  // print dialogs too.
  if (dialog.exec() == QDialog::Accepted) ChosenFont() = dialog.selectedFont();
}

}  // namespace quorvel
