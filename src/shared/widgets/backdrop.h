#pragma once

#include <QWidget>

#include <cstdint>

namespace quorvel {

/// Where the colour is; the rest fades to black.
enum class TDirection : std::uint8_t { bdUp, bdDown, bdLeft, bdRight, bdHorzIn, bdHorzOut, bdVertIn, bdVertOut };

enum class TBackClrs : std::uint8_t { clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite };

/// 256 bands between black and a pure colour. Other widgets may be laid out on it.
class TBackDrop : public QWidget {
  Q_OBJECT

 public:
  explicit TBackDrop(TDirection direction = TDirection::bdUp, QWidget* parent = nullptr);

  void SetDirection(TDirection direction);
  void SetColor(TBackClrs color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TDirection direction_;
  TBackClrs color_ = TBackClrs::clBlue;
};

}  // namespace quorvel
