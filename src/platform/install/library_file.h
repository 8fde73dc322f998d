#pragma once

#include "platform/host/bytes.h"

namespace quorvel::install {

struct VersionResource {
  ByteView bytes;     ///< Within the file; empty when it has no such resource.
  bool wide = false;  ///< Its texts are UTF-16, as in every 32-bit and 64-bit library.
};

/// Finds the first version resource of a Windows library or program, in the 16-bit ("NE") or the later ("PE") format.
/// Any bytes at all may be passed.
VersionResource FindVersionResource(ByteView file);

}  // namespace quorvel::install
