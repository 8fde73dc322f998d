/*
 * Keeps a fixed table of products and finds one by its display name. The table lives as long as
 * the program, so callers may keep the pointer and do not own it.
 */
#include "setup/products.h"

#include "platform/host/ascii.h"

namespace quorvel {
namespace {

using enum ProductCode;

// Values follow the field order of Product; swapping two text fields there would still compile.
constexpr Product kProducts[] = {
    {kTalvoren, "C:\\TALVORW", "TALVORW.1", "TALVORW.EXE", "TALVORW.HLP", "TALVORW.INI", "Talvoren For Windows"},
    {kQuorvel, "C:\\QUORVELW", "QUORVELW.1", "QUORVELW.EXE", "QUORVELW.HLP", "QUORVELW.INI", "Quorvel For Windows"},
    {kBrisance, "C:\\BRISWN", "BRISWN.1", "BRISWN.EXE", "BRISWN.HLP", "BRISWN.INI", "Brisance For Windows"},
    {kOlvessa, "C:\\OLVESWN", "OLVESWN.1", "OLVESWN.EXE", "OLVESWN.HLP", "OLVESWN.INI", "Olvessa For Windows"},
};

}  // namespace

const Product* FindProduct(std::string_view name) {
  for (const Product& product : kProducts) {
    if (EqualsIgnoringCase(product.display_name, name)) return &product;
  }
  return nullptr;
}

}  // namespace quorvel
