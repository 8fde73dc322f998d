#pragma once

class QWidget;

namespace quorvel {

class TDatabaseFile;

/// The Search command: asks for the terms, searches under a status window that bars all the others, and browses what
/// was found. Afterwards the current record is the one that the user chose there, or else the same as before.
void RunSearch(QWidget* owner, TDatabaseFile& database);

}  // namespace quorvel
