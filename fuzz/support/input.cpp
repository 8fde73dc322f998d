/*
 * Packs named files and a string of choices into one flat byte string, and takes such a string
 * apart again. Both directions treat it as a run of length-prefixed parts: the choices, then name
 * and contents in turn. Unpacking has no failure path, so a damaged string still yields an input.
 */
#include "fuzz/support/input.h"

#include <array>
#include <cstdint>
#include <random>
#include <utility>

#include "platform/host/bytes.h"
#include "platform/host/path.h"

namespace quorvel::fuzz {
namespace {

using Length = std::uint32_t;

void AppendPart(std::string& bytes, std::string_view part) {
  std::array<std::uint8_t, sizeof(Length)> length{};
  StoreLittleEndian<Length>(length, 0, static_cast<Length>(part.size()));
  bytes.append(AsText(length)).append(part);
}

std::string TakePart(std::string_view& bytes) {
  if (bytes.size() < sizeof(Length)) return std::string(std::exchange(bytes, {}));
  // A stored length beyond the end is cut by substr to what is left, so the next line removes the
  // size really taken: length 100 before 3 bytes gives those 3 and empties the view.
  const std::string_view part = bytes.substr(sizeof(Length), LoadLittleEndian<Length>(AsBytes(bytes)));
  bytes.remove_prefix(sizeof(Length) + part.size());
  return std::string(part);
}

}  // namespace

Input Input::Of(const test::TempFolder& folder, std::string choices) {
  Input input{std::move(choices)};
  for (const std::string& name : folder.Names()) input.files[name] = test::ReadBytes(folder / name);
  return input;
}

Input Input::Unpack(std::string_view bytes) {
  Input input{TakePart(bytes)};
  while (!bytes.empty()) {
    const std::string name(host::NamePart(TakePart(bytes)));
    // The name is taken in a statement of its own, since an assignment evaluates its right side
    // first. A repeated name replaces the earlier contents.
    input.files[name] = TakePart(bytes);
  }
  return input;
}

std::string Input::Pack() const {
  std::string bytes;
  AppendPart(bytes, choices);
  for (const auto& [name, contents] : files) {
    AppendPart(bytes, name);
    AppendPart(bytes, contents);
  }
  return bytes;
}

void Input::WriteTo(const test::TempFolder& folder) const {
  for (const auto& [name, contents] : files) test::WriteBytes(folder / name, contents);
}

// The provider points into choices, so the input must outlive it unchanged.
FuzzedDataProvider Input::Chooser() const { return {AsBytes(choices).data(), choices.size()}; }

std::string ArbitraryChoices(unsigned number) {
  std::mt19937 random(number);
  std::string choices(64, '\0');
  for (char& choice : choices) choice = static_cast<char>(random());
  return choices;
}

}  // namespace quorvel::fuzz
