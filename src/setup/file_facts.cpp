/*
 * Turns a path into display strings from one metadata query, so the date and the size describe the
 * same moment; a failed query still yields a record.
 */
#include "setup/file_facts.h"

#include "platform/host/file_system.h"
#include "platform/host/path.h"
#include "platform/install/environment.h"
#include "shared/string_helpers.h"

namespace quorvel {

FileFacts DescribeFile(std::string_view path) {
  const host::Result<host::FileInfo> info = host::GetInfo(path);
  return {.name = host::LowerCasePath(path),
          .date = info ? install::DateTimeText(info->modified) : "",
          .size = FormatThousands(info ? static_cast<std::int64_t>(info->size) : 0)};
}

}  // namespace quorvel
