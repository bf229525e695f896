#include "tools/clipgen/granule.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "tools/clipgen/exact_fit.h"
#include "tools/clipgen/huffman.h"
#include "tools/clipgen/scale_factors.h"
#include "tools/clipgen/step.h"

namespace clipgen {
namespace {

struct Rounding {
  int magnitude;
  double error;  // squared
};

// All magnitudes from kEscape up cost the same, so of those only the nearest is of use.
std::vector<Rounding> Roundings(double line, const Step& step) {
  std::vector<Rounding> roundings;
  for (int entry = 0; entry <= kEscape; ++entry) {
    const int magnitude = entry < kEscape ? entry : std::max(kEscape, step.Nearest(line));
    const double difference = step.Decoded(magnitude) - std::abs(line);
    roundings.push_back({magnitude, difference * difference});
  }
  return roundings;
}

// The truest way to code a pair at each cost.
std::vector<Candidate> Candidates(double first, double second, const Step& step, const HuffmanTable& table) {
  std::vector<Candidate> candidates;
  const std::vector<Rounding> seconds = Roundings(second, step);
  for (const Rounding& x : Roundings(first, step)) {
    for (const Rounding& y : seconds) {
      const Candidate candidate{.x = first < 0 ? -x.magnitude : x.magnitude,
                                .y = second < 0 ? -y.magnitude : y.magnitude,
                                .bits = table.PairBits(x.magnitude, y.magnitude),
                                .error = x.error + y.error};
      const auto rival = std::find_if(candidates.begin(), candidates.end(),
                                      [&](const Candidate& other) { return other.bits == candidate.bits; });
      if (rival == candidates.end()) {
        candidates.push_back(candidate);
      } else if (candidate.error < rival->error) {
        *rival = candidate;
      }
    }
  }
  return candidates;
}

struct Attempt {
  CodedGranule granule;
  double error = 0;
};

std::optional<Attempt> TryCoding(const Lines& lines, const SideInfo& side, const Format& format) {
  Attempt attempt{{side, {}}};
  Bits& main_data = attempt.granule.main_data;
  const int coded_lines = 2 * side.coding.big_values;

  std::vector<std::vector<Candidate>> pairs;
  for (const Band& band : ChooseScaleFactors(lines, side, format)) {
    Put(main_data, band.scalefac, band.scalefac_bits);
    const Step step(side.coding.global_gain, band.scalefac);
    for (int line = band.first_line; line < std::min(band.end_line, coded_lines); line += 2) {
      pairs.push_back(Candidates(lines[line], lines[line + 1], step, TableOf(line, side, format)));
    }
  }

  const auto chosen = FitExactly(pairs, side.part2_3_length - static_cast<int>(main_data.size()));
  if (!chosen) {
    return std::nullopt;
  }
  for (int line = 0; line < coded_lines; line += 2) {
    const Candidate& pair = chosen->at(line / 2);
    TableOf(line, side, format).PutPair(main_data, pair.x, pair.y);
    attempt.error += pair.error;
  }
  for (int line = coded_lines; line < kLines; ++line) {
    attempt.error += lines[line] * lines[line];
  }
  return attempt;
}

}  // namespace

CodedGranule CodeGranule(const Lines& lines, int part2_3_length, BlockType block_type,
                         const std::vector<Coding>& codings, const Format& format) {
  std::optional<Attempt> best;
  for (const Coding& coding : codings) {
    const std::optional<Attempt> attempt = TryCoding(lines, {part2_3_length, block_type, coding}, format);
    if (attempt && (!best || attempt->error < best->error)) {
      best = attempt;
    }
  }
  if (!best) {
    throw std::runtime_error("no coding fills exactly " + std::to_string(part2_3_length) + " bits");
  }
  return best->granule;
}

}  // namespace clipgen
