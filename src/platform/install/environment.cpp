/*
 * Derives the shared folders from the user's data folder, and writes moments in local time by the
 * C locale in force.
 */
#include "platform/install/environment.h"

#include <array>
#include <ctime>

#include "platform/host/path.h"
#include "platform/host/places.h"

namespace quorvel::install {

std::string WindowsFolder() { return host::Join(host::UserDataFolder(), "veld"); }

std::string SystemFolder() { return host::Join(WindowsFolder(), "system"); }

std::string DateTimeText(host::Timestamp moment) {
  // Rounds down, also before the epoch: -0.5 seconds becomes -1, not 0.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
  std::tm local{};
  ::localtime_r(&seconds, &local);
  std::array<char, 128> text{};
  // A text that does not fit has length 0 and comes out empty.
  return {text.data(), std::strftime(text.data(), text.size(), "%x %X", &local)};
}

}  // namespace quorvel::install
