#pragma once

#include <array>
#include <cstdint>

// The terms of MPEG audio Layer III (ISO/IEC 11172-3 and 13818-3) that all stages share.
namespace clipgen {

inline constexpr int kFrameBytes = 418;  // 128 kbit/s with the padding byte, in both formats
inline constexpr int kSubbands = 32;
inline constexpr int kSlots = 18;  // samples of one subband in a granule
inline constexpr int kLines = kSubbands * kSlots;
inline constexpr int kShortWindows = 3;

struct Format {
  bool mpeg1;
  std::uint32_t header;
  int sample_rate;
  int granules;  // in a frame
  int channels;  // two are mid and side
  int main_data_begin_bits;
  int area_bytes;                   // what the header and the side information leave of a frame
  std::array<int, 23> long_edges;   // the first line of each scale-factor band, then the end
  std::array<int, 14> short_edges;  // the same within one short window
};

inline constexpr Format kMpeg1Stereo{
    .mpeg1 = true,
    .header = 0xFFFB9260,
    .sample_rate = 44'100,
    .granules = 2,
    .channels = 2,
    .main_data_begin_bits = 9,
    .area_bytes = kFrameBytes - 4 - 32,
    .long_edges = {0, 4, 8, 12, 16, 20, 24, 30, 36, 44, 52, 62, 74, 90, 110, 134, 162, 196, 238, 288, 342, 418, 576},
    .short_edges = {0, 4, 8, 12, 16, 22, 30, 40, 52, 66, 84, 106, 136, 192},
};

inline constexpr Format kMpeg2Mono{
    .mpeg1 = false,
    .header = 0xFFF3C2C0,
    .sample_rate = 22'050,
    .granules = 1,
    .channels = 1,
    .main_data_begin_bits = 8,
    .area_bytes = kFrameBytes - 4 - 9,
    .long_edges = {0, 6, 12, 18, 24, 30, 36, 44, 54, 66, 80, 96, 116, 140, 168, 200, 238, 284, 336, 396, 464, 522, 576},
    .short_edges = {0, 4, 8, 12, 18, 24, 32, 42, 56, 74, 100, 132, 174, 192},
};

enum class BlockType { kLong = 0, kStart = 1, kShort = 2, kStop = 3 };

// Where the Huffman regions of a long block part; the same in all our streams.
inline constexpr int kRegion0Count = 6;
inline constexpr int kRegion1Count = 7;

// The global_gain whose step is 1, that is full scale.
inline constexpr int kUnitGain = 210;

// How the lines of a granule are coded. The defaults describe an empty granule.
struct Coding {
  int big_values = 0;                 // pairs of lines that are coded, 0 to 288; the other lines are zero
  int global_gain = kUnitGain;        // the step size, in units of 1.5 dB
  int scalefac_compress = 0;          // selects the widths of the scale factors; 0 stores none
  std::array<int, 3> table_select{};  // the Huffman table of each region; only long blocks have a third
  int count1table_select = 0;         // only stored: our count1 regions are empty
};

// The side information of one channel of one granule. The fields not named here are 0 in all our streams.
struct SideInfo {
  int part2_3_length;  // bits of scale factors and Huffman code, 0 to 4,095
  BlockType block_type;
  Coding coding;
};

// The spectrum of one channel of one granule, in the order in which it is stored. Full scale is 1.
using Lines = std::array<double, kLines>;

}  // namespace clipgen
