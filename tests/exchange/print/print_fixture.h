#pragma once

#include <gmock/gmock.h>

#include <QRectF>
#include <QStringList>

#include "database/support/sample_database.h"
#include "exchange/print/print_choices.h"
#include "support/scripted_user.h"
#include "support/widgets/driving.h"

namespace quorvel::test {

/// A page as another program reads it from the PDF file. Measures are pixels of 1/96 inch.
struct PdfPage {
  struct Word {
    QString text;
    QRectF box;  ///< From the corner of the printed area.
  };

  /// From top to bottom, each with its words from left to right.
  QStringList Lines() const;

  /// Of the first word with this text; a missing one ends the test.
  QRectF BoxOf(const QString& text) const;

  QSize size;
  std::vector<Word> words;
};

/// A station without a printer.
class PrintTest : public ::testing::Test {
 protected:
  PrintTest();

  /// Answers the next file dialog with pdf_path().
  void ExpectPdfDialog();
  std::string pdf_path() const { return station_.folder() / "out.pdf"; }

  /// Reads the PDF file and removes it.
  std::vector<PdfPage> TakePdf();

  std::vector<PdfPage> Print(const PrintChoices& choices);

  /// Adds records named "Rec000" and so on, the last name first, and returns their references by name.
  std::vector<RecordRef> AddNumberedRecords(int count);

  Station station_;
  ScriptedBoxes boxes_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<TDatabaseFile> database_ = MakeDatabase("people.dat");
};

QString RecordName(int number);

/// The names of the numbered records on these pages, in the order in which they stand there.
QStringList RecordsOn(const std::vector<PdfPage>& pages);

}  // namespace quorvel::test
