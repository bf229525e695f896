#pragma once

#include <vector>

#include "tools/clipgen/layer3.h"
#include "tools/clipgen/polyphase.h"

namespace clipgen {

// A granule's window reaches into the next granule, and the last slot of that into a filter's length of samples.
constexpr int SamplesNeededFor(int granules) { return (granules + 1) * kLines + kPolyphaseTaps; }

// Subband samples to the spectral lines of one granule, counted from 0.
Lines SpectralLines(const std::vector<Slot>& slots, int granule, BlockType block_type, const Format& format);

}  // namespace clipgen
