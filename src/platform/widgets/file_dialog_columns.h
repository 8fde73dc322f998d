#pragma once

class QFileDialog;

namespace quorvel {

/// Widens the size and date columns of Qt's own file dialog to their longest texts, and the dialog to its
/// columns as far as the screen allows. Qt sizes them for shorter texts than it shows.
void ShowColumnsWhole(QFileDialog& dialog);

}  // namespace quorvel
