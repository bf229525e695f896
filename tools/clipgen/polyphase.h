#pragma once

#include <array>
#include <vector>

#include "tools/clipgen/layer3.h"
#include "tools/clipgen/synthesis.h"

namespace clipgen {

// One sample of each subband.
using Slot = std::array<double, kSubbands>;

inline constexpr int kPolyphaseTaps = 512;

// Samples to subband samples, as many slots as the samples fully cover. This is the transpose of the decoder's filter
// bank, so the decoder puts each sample back where it was, with no delay.
std::vector<Slot> SplitIntoSubbands(const Samples& samples);

}  // namespace clipgen
