#pragma once

#include <vector>

#include "tools/clipgen/bits.h"
#include "tools/clipgen/layer3.h"

namespace clipgen {

// One channel of one granule.
struct CodedGranule {
  SideInfo side;
  Bits main_data;  // scale factors, then Huffman code up to the last of part2_3_length bits
};

// Spectral lines to exactly `part2_3_length` bits, with whichever of `codings` stays truest to them.
CodedGranule CodeGranule(const Lines& lines, int part2_3_length, BlockType block_type,
                         const std::vector<Coding>& codings, const Format& format);

}  // namespace clipgen
