#pragma once

#include <QScrollArea>

#include <map>

class QLabel;

namespace quorvel {

struct TFieldRecord;

/// What stands for one field on a form. Either may be missing.
struct FieldControls {
  QLabel* caption = nullptr;
  QWidget* editor = nullptr;
};

/// Copies the place and size that the controls have now into the field record.
void StoreGeometry(const FieldControls& controls, TFieldRecord& field);

/// The scrolling page of the record window and of the designers, with the controls of each field by field number.
/// A control's position is relative to the page, however far that is scrolled.
class FieldForm : public QScrollArea {
 public:
  /// The page fills the view and reaches as far as its controls, but is never smaller than `least_page_size`.
  explicit FieldForm(QSize least_page_size = {0, 0});

  const std::map<int, FieldControls>& fields() const { return fields_; }

  /// Takes the controls over and shows them at their geometry, in place of those that the field had.
  void SetControls(int field, FieldControls controls);

  void RemoveControls(int field);

  /// For a field that no longer exists: removes its controls and moves the fields behind it up by one number.
  void DeleteField(int field);

  /// The topmost control at a point of the page, or null.
  QWidget* ControlAt(QPoint point) const;

  /// The number of the field that a caption or an editor belongs to; 0 for anything else.
  int FieldOf(const QWidget* control) const;

  /// Brings the editor of a field into view.
  void ScrollTo(int field);

  /// Moves every caption and editor.
  void MoveAll(QPoint step);

  /// Call it after moving or resizing a control.
  void FitPage();

 private:
  QSize least_page_size_;
  std::map<int, FieldControls> fields_;
};

}  // namespace quorvel
