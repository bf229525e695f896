#pragma once

#include <vector>

#include "tools/clipgen/bits.h"
#include "tools/clipgen/granule.h"
#include "tools/clipgen/plan.h"

namespace clipgen {

// Coded granules to frames. The main data of all frames run through the frames' areas as one stream of bits, the
// reservoir, so a frame's bytes are known only when the frames after it are.
class Stream {
 public:
  explicit Stream(const StreamPlan& plan);

  void AddFrame(int main_data_begin, const std::vector<CodedGranule>& granules);

  // Closes the stream with its tail, and cuts the clip out of it.
  Bytes Finish();

 private:
  int AreaStart(int frame) const;
  void FillUpTo(int byte);

  const StreamPlan& plan_;
  std::vector<Bytes> heads_;  // each frame's header and side information
  Bits reservoir_;            // begins with the first frame's main data, that is before the clip
  bool filler_bit_;
};

}  // namespace clipgen
