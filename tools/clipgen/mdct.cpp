#include "tools/clipgen/mdct.h"

#include <cmath>
#include <numbers>
#include <span>

namespace clipgen {
namespace {

using std::numbers::pi;

constexpr int kLongSpan = 2 * kSlots;
constexpr int kShortLines = kSlots / kShortWindows;
constexpr int kShortSpan = 2 * kShortLines;

double SineWindow(int i, int span) { return std::sin(pi / span * (i + 0.5)); }

// Rises like a long window, stays level, then falls like a short one.
double StartWindow(int i) {
  if (i < kSlots) {
    return SineWindow(i, kLongSpan);
  }
  if (i < kSlots + kShortLines) {
    return 1;
  }
  return i < kSlots + kShortSpan ? SineWindow(i - kSlots, kShortSpan) : 0;
}

double Window(BlockType block_type, int i, int span) {
  switch (block_type) {
    case BlockType::kStart:
      return StartWindow(i);
    case BlockType::kStop:
      return StartWindow(span - 1 - i);
    default:
      return SineWindow(i, span);
  }
}

// One line of the transform of `slots`, which are two lines' worth for each line that they yield.
double Transform(std::span<const Slot> slots, BlockType block_type, int line) {
  const int span = static_cast<int>(slots.size());
  const int lines_per_subband = span / 2;
  const int subband = line / lines_per_subband;
  const int m = line % lines_per_subband;
  double sum = 0;
  for (int i = 0; i < span; ++i) {
    const double angle = pi / (2 * span) * (2 * i + 1 + lines_per_subband) * (2 * m + 1);
    sum += slots[i][subband] * Window(block_type, i, span) * std::cos(angle);
  }
  return 4 * sum / span;
}

// The inverse of the butterflies with which the decoder cancels the aliasing between neighbouring subbands.
void ReduceAliasing(Lines& lines) {
  constexpr std::array kCoefficients = {-0.6, -0.535, -0.33, -0.185, -0.095, -0.041, -0.0142, -0.0037};
  for (int edge = kSlots; edge < kLines; edge += kSlots) {
    for (std::size_t i = 0; i < kCoefficients.size(); ++i) {
      const double cs = 1 / std::sqrt(1 + kCoefficients[i] * kCoefficients[i]);
      const double ca = kCoefficients[i] * cs;
      const double below = lines[edge - 1 - i];
      const double above = lines[edge + i];
      lines[edge - 1 - i] = below * cs + above * ca;
      lines[edge + i] = above * cs - below * ca;
    }
  }
}

Lines LongLines(std::span<const Slot> slots, BlockType block_type) {
  Lines lines;
  for (int line = 0; line < kLines; ++line) {
    lines[line] = Transform(slots, block_type, line);
  }
  ReduceAliasing(lines);
  return lines;
}

// Stored band by band, and within a band window by window.
Lines ShortLines(std::span<const Slot> slots, const Format& format) {
  Lines lines;
  int stored = 0;
  for (std::size_t band = 0; band + 1 < format.short_edges.size(); ++band) {
    for (int window = 0; window < kShortWindows; ++window) {
      for (int line = format.short_edges[band]; line < format.short_edges[band + 1]; ++line) {
        lines[stored++] = Transform(slots.subspan(kShortLines * (window + 1), kShortSpan), BlockType::kShort, line);
      }
    }
  }
  return lines;
}

}  // namespace

Lines SpectralLines(const std::vector<Slot>& slots, int granule, BlockType block_type, const Format& format) {
  const auto covered = std::span(slots).subspan(granule * kSlots, kLongSpan);
  Lines lines = block_type == BlockType::kShort ? ShortLines(covered, format) : LongLines(covered, block_type);
  // Maths libraries differ in the last bits. Dropping those, far below hearing, keeps the clips the same everywhere.
  constexpr double kGrid = 0x1p-30;
  for (double& line : lines) {
    line = std::round(line / kGrid) * kGrid;
  }
  return lines;
}

}  // namespace clipgen
