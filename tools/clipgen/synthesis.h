#pragma once

#include <vector>

#include "tools/clipgen/recipe.h"

namespace clipgen {

using Samples = std::vector<double>;

// Recipe to samples. The result holds the channels as they are coded: the only one, or (L + R) / sqrt 2 and
// (L - R) / sqrt 2.
std::vector<Samples> Synthesise(const Recipe& recipe, int sample_rate, int length);

}  // namespace clipgen
