/*
 * Asks whether a shared file may be replaced, and keeps the answer in choice_, which is both the
 * memory of an "All" answer and the fallback for a dialog without one.
 */
#include "setup/overwrite_policy.h"

#include "platform/host/path.h"
#include "platform/install/file_version.h"

namespace quorvel {
namespace {

FileFacts DescribeWithVersion(std::string_view path) {
  FileFacts facts = DescribeFile(path);
  facts.version = install::GetFileVersionText(path);
  return facts;
}

}  // namespace

bool OverwritePolicy::ShouldReplace(std::string_view target, std::string_view source) {
  using enum OverwriteChoice;
  if (choice_ != kReplaceAll && choice_ != kSkipAll) {
    FileFacts incoming = DescribeWithVersion(source);
    incoming.name = host::NamePart(incoming.name);
    // Since choice_ starts as kReplace, closing the very first dialog replaces the file; after a
    // kSkip, closing the next one skips.
    choice_ = question_(DescribeWithVersion(target), incoming).value_or(choice_);
  }
  return choice_ == kReplace || choice_ == kReplaceAll;
}

}  // namespace quorvel
