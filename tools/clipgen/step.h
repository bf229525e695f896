#pragma once

#include <algorithm>
#include <cmath>

#include "tools/clipgen/layer3.h"

namespace clipgen {

// The quantiser of one line. Its powers pass through float, which hides the last-bit differences of maths libraries.
class Step {
 public:
  explicit Step(int global_gain, int scalefac = 0)
      : size_(static_cast<float>(std::exp2((global_gain - kUnitGain) / 4.0 - scalefac / 2.0))) {}

  // What a decoder makes of a coded magnitude.
  double Decoded(int magnitude) const { return size_ * static_cast<float>(std::pow(magnitude, 4.0 / 3)); }

  // The magnitude that comes closest to a line.
  int Nearest(double line) const {
    constexpr double kBeyondEveryTable = 1 << 14;
    const double size = std::abs(line);
    const int below = static_cast<int>(std::min(std::pow(size / size_, 0.75), kBeyondEveryTable));
    return size - Decoded(below) <= Decoded(below + 1) - size ? below : below + 1;
  }

 private:
  double size_;
};

}  // namespace clipgen
