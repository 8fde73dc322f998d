#pragma once

class QWidget;

// Where a database's browse window stood when it was last closed.

namespace quorvel {

struct TDatIniRecord;

/// Before the window is shown. A place that was meant for another screen gives way to one on this.
void RestoreWindowPlace(QWidget& window, const TDatIniRecord& settings);

/// Of a maximized window it keeps the place that this returns to.
void SaveWindowPlace(const QWidget& window, TDatIniRecord& settings);

}  // namespace quorvel
