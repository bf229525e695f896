#include "tools/clipgen/exact_fit.h"

#include <algorithm>
#include <limits>

namespace clipgen {

std::optional<std::vector<Candidate>> FitExactly(const std::vector<std::vector<Candidate>>& pairs, int bits) {
  if (bits < 0) {
    return std::nullopt;
  }

  // least[p][b] is the least error with which the first p pairs cost b bits.
  constexpr double kUnreachable = std::numeric_limits<double>::infinity();
  std::vector least(pairs.size() + 1, std::vector(bits + 1, kUnreachable));
  least[0][0] = 0;
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    for (const Candidate candidate : pairs[p]) {
      for (int b = candidate.bits; b <= bits; ++b) {
        least[p + 1][b] = std::min(least[p + 1][b], least[p][b - candidate.bits] + candidate.error);
      }
    }
  }
  if (least.back()[bits] == kUnreachable) {
    return std::nullopt;
  }

  // Walk back through the sums that made each minimum.
  std::vector<Candidate> chosen(pairs.size());
  for (std::size_t p = pairs.size(); p-- > 0;) {
    chosen[p] = *std::find_if(pairs[p].begin(), pairs[p].end(), [&](const Candidate& candidate) {
      return candidate.bits <= bits && least[p][bits - candidate.bits] + candidate.error == least[p + 1][bits];
    });
    bits -= chosen[p].bits;
  }
  return chosen;
}

}  // namespace clipgen
