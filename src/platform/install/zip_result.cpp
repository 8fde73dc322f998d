#include "platform/install/zip_result.h"

#include <utility>

namespace quorvel::install {
namespace {

constexpr std::pair<std::uint16_t, std::string_view> kTexts[] = {
    {0, "Success"},
    {10, "General Warning"},
    {30, "No Zip File"},
    {40, "Files Skipped"},
    {100, "No Zip File"},
    {110, "Error in Zip Structure"},
    {120, "Not Enough Memory"},
    {130, "Bad Call"},
    {140, "Nothing To Do"},
    {150, "Disk Full"},
    {160, "End-Of-File Encountered"},
    {180, "Library In Use"},
    {190, "Process Cancelled By User"},
    {200, "Test Failed"},
    {210, "Zero Tested"},
    {240, "DLL Not Found"},
    {250, "Internal Logic Error"},
    {280, "Temporary File Error"},
    {350, "Attempt To Remove Parent Directory"},
    {370, "Filename Repeated"},
    {380, "Could Not Update Zip File"},
    {400, "DOS Error"},
    {410, "Multi-disk Error"},
};

}  // namespace

std::string_view ZipResultText(ZipResult result) {
  for (const auto& [code, text] : kTexts) {
    if (ZipResult{code} == result) return text;
  }
  return {};
}

}  // namespace quorvel::install
