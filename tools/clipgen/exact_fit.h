#pragma once

#include <optional>
#include <vector>

namespace clipgen {

// One way to code a pair of lines.
struct Candidate {
  int x;
  int y;
  int bits;
  double error;  // squared
};

// Takes one candidate for each pair, so that they cost exactly `bits` with the least error: a multiple-choice
// knapsack. The one search trims a granule that would be too long and fills one that would be too short.
std::optional<std::vector<Candidate>> FitExactly(const std::vector<std::vector<Candidate>>& pairs, int bits);

}  // namespace clipgen
