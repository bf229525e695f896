#include "tools/clipgen/coding_choice.h"

#include <algorithm>
#include <optional>

#include "tools/clipgen/huffman.h"
#include "tools/clipgen/step.h"

namespace clipgen {
namespace {

struct Estimate {
  Coding coding;
  int bits = 0;
};

// Long windows leave the top band, above 16 kHz, empty. Short ones need it to keep a cut sharp.
int UsableLines(BlockType block_type, const Format& format) {
  return block_type == BlockType::kShort ? kLines : format.long_edges.end()[-2];
}

// Up to the last pair that is not zero.
std::vector<int> RoundedMagnitudes(const Lines& lines, int global_gain, BlockType block_type, const Format& format) {
  const Step step(global_gain);
  std::vector<int> magnitudes(UsableLines(block_type, format));
  for (std::size_t line = 0; line < magnitudes.size(); ++line) {
    magnitudes[line] = step.Nearest(lines[line]);
  }
  while (!magnitudes.empty() && magnitudes.end()[-1] == 0 && magnitudes.end()[-2] == 0) {
    magnitudes.resize(magnitudes.size() - 2);
  }
  return magnitudes;
}

// None if the table cannot hold the magnitudes.
std::optional<int> BitsWith(const HuffmanTable& table, const std::vector<int>& magnitudes) {
  int bits = 0;
  for (std::size_t line = 0; line < magnitudes.size(); line += 2) {
    if (std::max(magnitudes[line], magnitudes[line + 1]) > table.LargestMagnitude()) {
      return std::nullopt;
    }
    bits += table.PairBits(magnitudes[line], magnitudes[line + 1]);
  }
  return bits;
}

// The cheapest table for each region; none if the step is too fine for every table.
std::optional<Estimate> EstimateAt(int global_gain, const Lines& lines, BlockType block_type, const Format& format) {
  const std::vector<int> magnitudes = RoundedMagnitudes(lines, global_gain, block_type, format);
  std::array<std::vector<int>, 3> regions;
  for (std::size_t line = 0; line < magnitudes.size(); ++line) {
    regions[RegionOf(line, block_type, format)].push_back(magnitudes[line]);
  }

  Estimate estimate{{.big_values = static_cast<int>(magnitudes.size() / 2), .global_gain = global_gain}};
  for (std::size_t region = 0; region < regions.size(); ++region) {
    std::optional<int> least;
    for (int table = kFirstTable; table <= kLastTable; ++table) {
      const std::optional<int> bits = BitsWith(HuffmanTable(table), regions[region]);
      if (bits && (!least || *bits < *least)) {
        least = bits;
        estimate.coding.table_select[region] = table;
      }
    }
    if (!least) {
      return std::nullopt;
    }
    estimate.bits += *least;
  }
  return estimate;
}

}  // namespace

std::vector<Coding> PromisingCodings(const Lines& lines, int part2_3_length, BlockType block_type,
                                     const Format& format) {
  if (part2_3_length == 0) {
    return {Coding{}};
  }
  // Towards ever finer steps: keep the last coding that fits, and the first few that trimming may bring down to size.
  constexpr std::size_t kMostCodings = 4;
  std::vector<Coding> codings;
  for (int gain = kUnitGain; gain >= 0 && codings.size() < kMostCodings; --gain) {
    const std::optional<Estimate> estimate = EstimateAt(gain, lines, block_type, format);
    if (!estimate) {
      break;
    }
    Coding coding = estimate->coding;
    if (const int spare_bits = part2_3_length - estimate->bits; spare_bits >= 0) {
      // Spare bits have to be spent too, so give them more pairs to go into.
      constexpr int kLongestZeroPair = 4;
      const int pairs = coding.big_values + spare_bits / kLongestZeroPair;
      coding.big_values = std::min(pairs, UsableLines(block_type, format) / 2);
      codings.clear();
    }
    codings.push_back(coding);
  }
  return codings;
}

}  // namespace clipgen
