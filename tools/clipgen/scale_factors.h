#pragma once

#include <vector>

#include "tools/clipgen/layer3.h"

namespace clipgen {

// A run of lines that share a scale factor.
struct Band {
  int first_line;
  int end_line;
  int scalefac_bits;
  int scalefac;  // each unit makes the step 3 dB finer
};

// All bands of a granule in stored order, each with the finest step that the side information allows and that leaves
// its lines within their Huffman table. Where a plan forces more bits than the sound needs, that spends them quietly.
std::vector<Band> ChooseScaleFactors(const Lines& lines, const SideInfo& side, const Format& format);

}  // namespace clipgen
