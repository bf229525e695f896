/*
 * Takes a note file apart down to the single code word, so that tests can check how its bits are
 * laid out. ReadClip walks the frames, has ReadGranule parse the side information and joins the
 * main-data areas into one string. Granules start at bit positions in that string, and CodedLength
 * goes back to them to decode the pairs with SkipPair.
 */
#pragma once

// Reads the frames of a note file as a decoder would. Of the generator it shares only the code books.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tools/clipgen/code_books.h"

struct BitReader {
  const std::string& bytes;
  int position;

  int Read(int width) {
    int value = 0;
    for (; width > 0; --width, ++position) {
      // The most significant bit comes first, and at() throws once the position is past the end.
      value = value << 1 | (bytes.at(position / 8) >> (7 - position % 8) & 1);
    }
    return value;
  }
};

// One channel of one granule.
struct Granule {
  int start;  // in bits of the joined main-data areas; negative before the file
  int part2_3_length;
  int big_values;
  int scalefac_compress;
  int block_type;
  std::array<int, 3> table_select;
  std::array<int, 2> region_ends;  // lines
};

struct Frame {
  int main_data_begin;
  std::vector<Granule> granules;

  int Start() const { return granules.front().start; }
  int End() const { return granules.back().start + granules.back().part2_3_length; }
};

struct Clip {
  std::vector<Frame> frames;
  std::string areas;  // the main-data areas, joined
};

inline Granule ReadGranule(BitReader& side, bool mpeg1, int start) {
  Granule granule{};
  granule.start = start;
  granule.part2_3_length = side.Read(12);
  granule.big_values = side.Read(9);
  side.Read(8);  // global_gain
  granule.scalefac_compress = side.Read(mpeg1 ? 4 : 9);
  if (side.Read(1) == 1) {
    granule.block_type = side.Read(2);
    side.Read(1);  // mixed_block_flag
    granule.table_select = {side.Read(5), side.Read(5), 0};
    side.Read(9);  // subblock_gain
    // Both branches take 22 bits. Here only two regions exist, and the end at 576 keeps the third
    // from being reached.
    granule.region_ends = {mpeg1 || granule.block_type == 2 ? 36 : 54, 576};
  } else {
    granule.table_select = {side.Read(5), side.Read(5), side.Read(5)};
    const auto edges = mpeg1 ? std::vector{0, 4, 8, 12, 16, 20, 24, 30, 36, 44, 52, 62, 74, 90, 110, 134}
                             : std::vector{0, 6, 12, 18, 24, 30, 36, 44, 54, 66, 80, 96, 116, 140, 168, 200};
    const int region0_count = side.Read(4);
    // For MPEG-1, counts of 7 and 3 give edges[8] = 36 and edges[12] = 74.
    granule.region_ends = {edges.at(region0_count + 1), edges.at(region0_count + side.Read(3) + 2)};
  }
  side.Read(mpeg1 ? 3 : 2);  // preflag, scalefac_scale, count1table_select
  return granule;
}

inline Clip ReadClip(const std::string& file) {
  Clip clip;
  // The head takes 58 bytes. The single byte after the last frame is too short for another frame
  // and is left out.
  for (int offset = 58; offset + 418 <= std::ssize(file); offset += 418) {
    const bool mpeg1 = (file[offset + 1] & 0x08) != 0;
    BitReader side{file, 8 * (offset + 4)};
    Frame frame{side.Read(mpeg1 ? 9 : 8), {}};
    side.Read(mpeg1 ? 11 : 1);  // private_bits, scfsi
    // main_data_begin counts bytes back from the end of what is joined so far. In frame 1 of A it
    // is 28, which gives -224.
    int start = 8 * (static_cast<int>(clip.areas.size()) - frame.main_data_begin);
    for (int i = 0; i < (mpeg1 ? 4 : 1); ++i) {
      frame.granules.push_back(ReadGranule(side, mpeg1, start));
      start += frame.granules.back().part2_3_length;
    }
    clip.frames.push_back(frame);
    clip.areas += file.substr(side.position / 8, offset + 418 - side.position / 8);
  }
  return clip;
}

// Passes over one pair coded with a table from 15 to 31. The code grows bit by bit until both
// value and length match an entry; the value alone would not do, since 1 and 01 are equal as
// numbers.
inline void SkipPair(BitReader& reader, int table) {
  using clipgen::CodeBook;
  constexpr std::array kLinbits = {0, 1, 2, 3, 4, 6, 8, 10, 13, 4, 5, 6, 7, 8, 9, 11, 13};
  const CodeBook& small_book = table == 15 ? clipgen::kBook15 : clipgen::kBook16;
  const CodeBook& book = table < 24 ? small_book : clipgen::kBook24;
  for (clipgen::Code read{};;) {
    read = {read.value << 1 | reader.Read(1), read.length + 1};
    for (int entry = 0; entry < 256; ++entry) {
      const clipgen::Code& code = book[entry / 16][entry % 16];
      if (code.length == read.length && code.value == read.value) {
        for (const int magnitude : {entry / 16, entry % 16}) {
          // A magnitude of 15 is followed by the table's extra bits, and one other than zero by
          // its sign: with table 18, the pair 15, 1 takes 3 + 1 and then 0 + 1 bits.
          reader.Read((magnitude == 15 ? kLinbits.at(table - 15) : 0) + (magnitude > 0 ? 1 : 0));
        }
        return;
      }
    }
  }
}

// The bits that a granule's scale factors and pairs really take. Only H.wav stores scale factors.
inline int CodedLength(const Clip& clip, const Granule& granule) {
  const int c = granule.scalefac_compress;
  // Four widths are packed in one number. A long block has 6, 5, 5 and 5 scale factors of these
  // widths, a short one 9 of each. For 84 the widths are 1, 0, 1 and 0, which makes 11 or 18 bits.
  const int widths = (c >> 4) / 5 + (c >> 4) % 5 + (c >> 2 & 3) + (c & 3);
  BitReader reader{clip.areas, granule.start + (granule.block_type == 2 ? 9 * widths : 5 * widths + (c >> 4) / 5)};
  for (int line = 0; line < 2 * granule.big_values; line += 2) {
    const auto region =
        std::count_if(granule.region_ends.begin(), granule.region_ends.end(), [&](int end) { return line >= end; });
    SkipPair(reader, granule.table_select[region]);
  }
  return reader.position - granule.start;
}
