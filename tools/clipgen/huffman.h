#pragma once

#include <array>

#include "tools/clipgen/bits.h"
#include "tools/clipgen/code_books.h"
#include "tools/clipgen/layer3.h"

namespace clipgen {

inline constexpr int kFirstTable = 15;
inline constexpr int kLastTable = 31;

// A code book, and the bits that carry what a magnitude has beyond kEscape.
class HuffmanTable {
 public:
  explicit HuffmanTable(int table_select);

  int LargestMagnitude() const { return kEscape + (1 << linbits_) - 1; }

  // The bits that a pair of magnitudes takes, signs included.
  int PairBits(int x, int y) const;

  void PutPair(Bits& bits, int x, int y) const;

 private:
  const Code& CodeOf(int x, int y) const;

  const CodeBook* book_;
  int linbits_;
};

// Which entry of table_select codes a line.
int RegionOf(int line, BlockType block_type, const Format& format);

inline HuffmanTable TableOf(int line, const SideInfo& side, const Format& format) {
  return HuffmanTable(side.coding.table_select[RegionOf(line, side.block_type, format)]);
}

}  // namespace clipgen
