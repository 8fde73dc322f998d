#pragma once

#include "platform/widgets/entry_field.h"

namespace quorvel {

/// A signed number with at most `digits` digits before the point and `decimals` behind it; with no decimals, a whole
/// number. An empty field stands for zero.
class NumberField : public EntryField {
 public:
  NumberField(int digits, int decimals);

  /// A value that is too large to be typed is shown in full all the same.
  void SetValue(double value);

  /// Exactly the value that was set, as long as the text is unchanged: it is not rounded to the decimals shown.
  double Value() const;

  std::string Complaint() const override;

 protected:
  void Tidy() override { SetValue(Value()); }
  void paintEvent(QPaintEvent* event) override;

 private:
  QString Format(double value) const;

  int digits_;
  int decimals_;
  double given_ = 0;
};

}  // namespace quorvel
