#pragma once

#include <string>
#include <string_view>

#include "platform/host/bytes.h"

namespace quorvel::install {

/// The "FileVersion" text that a Windows library gives in its first language, as UTF-8.
/// Empty for any other file, and for one that is damaged or cannot be read.
std::string GetFileVersionText(std::string_view name);

/// The same, from the contents of the file.
std::string VersionTextOf(ByteView file);

}  // namespace quorvel::install
