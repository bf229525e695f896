#pragma once

#include <optional>
#include <vector>

#include "tools/clipgen/layer3.h"

// Where every bit of a note's stream goes.
namespace clipgen {

struct FramePlan {
  int main_data_begin;                 // bytes; it must follow from the frames before
  std::vector<int> part2_3_lengths;    // granule by granule, mid before side
  std::vector<BlockType> block_types;  // one for each granule
  std::optional<Coding> coding{};      // none: the generator chooses what suits the sound
};

struct StreamPlan {
  Format format;
  int clip_frames;                 // a frame planned beyond these leaves only its main data, in the clip's tail
  bool first_filler_bit;           // from this one on, the bits that nothing uses alternate through the whole stream
  std::optional<int> last_text{};  // a second version text begins this many bytes before the end
  std::vector<FramePlan> frames;
};

}  // namespace clipgen
