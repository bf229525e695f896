/*
 * Divides a granule into bands and gives each the largest scale factor that its stored width can
 * hold and its Huffman tables allow. Widths and BandSizes build two lists that are paired by
 * index, so both must follow the stored order, which for short blocks repeats each band for three
 * windows. A band that fits at no scale factor ends in an exception, not in clipped lines.
 */
#include "tools/clipgen/scale_factors.h"

#include <algorithm>
#include <stdexcept>

#include "tools/clipgen/huffman.h"
#include "tools/clipgen/step.h"

namespace clipgen {
namespace {

// The width of each stored scale factor.
std::vector<int> Widths(const SideInfo& side, const Format& format) {
  const int c = side.coding.scalefac_compress;
  if (c >= (format.mpeg1 ? 1 : 400)) {
    throw std::runtime_error("the generator does not know scalefac_compress " + std::to_string(c));
  }
  // Splits the field into four widths: 171 is 10 * 16 + 11, which gives 2, 0, 2 and 3 bits. The
  // only value let through for MPEG-1, 0, gives four zeros.
  const std::array slen = {(c >> 4) / 5, (c >> 4) % 5, (c & 15) >> 2, c & 3};
  const auto counts = side.block_type == BlockType::kShort ? std::array{9, 9, 9, 9} : std::array{6, 5, 5, 5};
  std::vector<int> widths;
  for (std::size_t group = 0; group < slen.size(); ++group) {
    widths.insert(widths.end(), counts[group], slen[group]);
  }
  return widths;
}

std::vector<int> BandSizes(BlockType block_type, const Format& format) {
  std::vector<int> sizes;
  if (block_type == BlockType::kShort) {
    for (std::size_t band = 1; band < format.short_edges.size(); ++band) {
      sizes.insert(sizes.end(), kShortWindows, format.short_edges[band] - format.short_edges[band - 1]);
    }
  } else {
    for (std::size_t band = 1; band < format.long_edges.size(); ++band) {
      sizes.push_back(format.long_edges[band] - format.long_edges[band - 1]);
    }
  }
  return sizes;
}

bool FitsTables(const Band& band, const Lines& lines, const SideInfo& side, const Format& format) {
  const Step step(side.coding.global_gain, band.scalefac);
  // Lines from 2 * big_values on are not coded, so a band that lies wholly beyond them fits at
  // once and keeps its largest scale factor.
  for (int line = band.first_line; line < std::min(band.end_line, 2 * side.coding.big_values); ++line) {
    if (step.Nearest(lines[line]) > TableOf(line, side, format).LargestMagnitude()) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<Band> ChooseScaleFactors(const Lines& lines, const SideInfo& side, const Format& format) {
  const std::vector<int> sizes = BandSizes(side.block_type, format);
  std::vector<int> widths = Widths(side, format);
  // Adds zero widths, one for a long block (21 to 22) and three for a short one (36 to 39).
  widths.resize(sizes.size());  // the top band stores no scale factor

  std::vector<Band> bands;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const int first_line = bands.empty() ? 0 : bands.back().end_line;
    // A width of 3 bits starts the search at 7; a width of 0 leaves 0 as the only try.
    Band band{first_line, first_line + sizes[i], widths[i], (1 << widths[i]) - 1};
    while (!FitsTables(band, lines, side, format)) {
      if (--band.scalefac < 0) {
        throw std::runtime_error("the sound is too loud for the planned gain and tables");
      }
    }
    bands.push_back(band);
  }
  return bands;
}

}  // namespace clipgen
