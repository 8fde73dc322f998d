/*
 * Keeps the text of each box and says Yes only to questions that hold one of the listed phrases;
 * any other fails the test and gets No, or Cancel where that is offered.
 */
#include "database/support/willing_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace quorvel::test {

void WillingUser::Show(BoxType type, std::string_view text) {
  transcript.append(text).append("\n");
  errors += type == BoxType::kError ? 1 : 0;
}

bool WillingUser::Ask(BoxType /*type*/, std::string_view text) {
  transcript.append(text).append("\n");
  // The phrases are matched exactly, including upper and lower case.
  const bool known =
      std::ranges::any_of(std::array{"Rebuild it?", "wish to convert", "delete the field", "make a backup copy",
                                     "delete the backup", "was interrupted", "Overwrite it?", "delete the database"},
                          [&](const char* part) { return text.find(part) != std::string_view::npos; });
  EXPECT_TRUE(known) << "unexpected question: " << text;
  return known;
}

Reply WillingUser::AskWithCancel(BoxType type, std::string_view text) {
  return Ask(type, text) ? Reply::kYes : Reply::kCancel;
}

}  // namespace quorvel::test
