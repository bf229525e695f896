#pragma once

#include <vector>

#include "tools/clipgen/layer3.h"

namespace clipgen {

// The codings worth trying for a granule whose plan gives only its length: those around the finest step at which the
// lines, plainly rounded, still fit that length.
std::vector<Coding> PromisingCodings(const Lines& lines, int part2_3_length, BlockType block_type,
                                     const Format& format);

}  // namespace clipgen
