#pragma once

#include <cstdint>
#include <string_view>

namespace quorvel {

enum class ProductCode : std::uint8_t { kTalvoren, kQuorvel, kBrisance, kOlvessa };

/// One of the maker's products: all that the installer knows about it.
struct Product {
  ProductCode code;
  std::string_view default_folder;
  std::string_view archive_name;
  std::string_view program_file;
  std::string_view help_file;
  std::string_view settings_file;
  std::string_view display_name;
};

/// The product with this display name, in any letter case; null when there is none.
const Product* FindProduct(std::string_view name);

}  // namespace quorvel
