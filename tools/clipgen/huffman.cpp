#include "tools/clipgen/huffman.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace clipgen {

HuffmanTable::HuffmanTable(int table_select) {
  constexpr std::array kLinbits = {0, 1, 2, 3, 4, 6, 8, 10, 13, 4, 5, 6, 7, 8, 9, 11, 13};
  if (table_select < kFirstTable || table_select > kLastTable) {
    throw std::runtime_error("the generator has no Huffman table " + std::to_string(table_select));
  }
  linbits_ = kLinbits[table_select - kFirstTable];
  if (table_select >= 24) {
    book_ = &kBook24;
  } else {
    book_ = table_select >= 16 ? &kBook16 : &kBook15;
  }
}

const Code& HuffmanTable::CodeOf(int x, int y) const { return (*book_)[std::min(x, kEscape)][std::min(y, kEscape)]; }

int HuffmanTable::PairBits(int x, int y) const {
  int bits = CodeOf(x, y).length;
  for (const int magnitude : {x, y}) {
    bits += (magnitude >= kEscape ? linbits_ : 0) + (magnitude > 0 ? 1 : 0);
  }
  return bits;
}

void HuffmanTable::PutPair(Bits& bits, int x, int y) const {
  const Code& code = CodeOf(std::abs(x), std::abs(y));
  Put(bits, code.value, code.length);
  for (const int value : {x, y}) {
    if (std::abs(value) >= kEscape) {
      Put(bits, std::abs(value) - kEscape, linbits_);
    }
    if (value != 0) {
      bits.push_back(value < 0);
    }
  }
}

int RegionOf(int line, BlockType block_type, const Format& format) {
  switch (block_type) {
    case BlockType::kLong:
      if (line < format.long_edges[kRegion0Count + 1]) {
        return 0;
      }
      return line < format.long_edges[kRegion0Count + kRegion1Count + 2] ? 1 : 2;
    case BlockType::kShort:
      return line < kShortWindows * format.short_edges[3] ? 0 : 1;
    default:
      return line < format.long_edges[8] ? 0 : 1;
  }
}

}  // namespace clipgen
