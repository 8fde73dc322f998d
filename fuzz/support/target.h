#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "fuzz/support/input.h"

// Each target defines these two functions.

namespace quorvel::fuzz {

/// Sound inputs, from which the fuzzer starts.
std::vector<Input> Seeds();

/// A crash, a hang, a report of the sanitizers and a failed EXPECT are findings.
void Run(const Input& input);

}  // namespace quorvel::fuzz
