#pragma once

#include <cstdint>
#include <string>

#include "platform/text/pictures.h"
#include "platform/widgets/entry_field.h"

namespace quorvel {

/// A date or a time, shown by a picture. The picture's separators come by themselves as the user types.
class PictureField : public EntryField {
 public:
  PictureField(text::PictureKind kind, std::string picture);

  /// A day number or the seconds since midnight. An empty field stands for kNoDate or kNoTime.
  void SetValue(std::int32_t value);

  /// Exactly the value that was set, as long as the text is unchanged: what the picture hides is not lost.
  /// An impossible text gives kNoDate or kNoTime.
  std::int32_t Value() const;

  std::string Complaint() const override;

 protected:
  void Tidy() override { SetValue(Value()); }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString Format(std::int32_t value) const;
  text::DayNumber TypedDate() const;

  text::PictureKind kind_;
  std::string picture_;
  std::int32_t given_ = text::kNoDate;
};

}  // namespace quorvel
