#include "database/screen.h"

#include "shared/installed.h"

namespace quorvel {
namespace {

class AssumedScreen : public Screen {
 public:
  ScreenSize Size() const override { return {1024, 768}; }
  int TextWidth(std::string_view stored) const override { return 8 * static_cast<int>(stored.size()); }
  int TextHeight() const override { return 14; }
};

}  // namespace

const Screen& Screen::Current() {
  static const AssumedScreen kAssumed;
  const Screen* const installed = Installed<Screen>::Current();
  return installed != nullptr ? *installed : kAssumed;
}

}  // namespace quorvel
