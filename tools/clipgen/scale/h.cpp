// C5 on the instrument of G, over a weak tail of B4.

#include "tools/clipgen/scale.h"

namespace clipgen {
namespace {

// clang-format off
Recipe Sound() {
  return {
      .note = {.onset = Ramp{.first_sample = 1750, .samples = 110}, .partials = {
        //   Hz  deg   dBFS    envelope: dB at 0 and at 0.6 s
        { 524.02, 261, -19.8, {0, -34.0}},
        {1048.04,  67,  -9.6, {0, -20.9}},
        {1572.06, 226, -22.0, {0, -28.6}},
        {2105.02, 333, -28.3, {0, -38.2}},
        {2637.95,   2, -44.3, {0, -35.8}},
        {3175.31,   8, -49.4, {0, -28.0}},
        {3717.95, 354, -53.7, {0, -25.0}},
        {4266.72, 298, -55.0, {0, -20.2}},
        {4822.45, 259, -62.4, {0, -28.0}},
        {5385.94, 293, -60.7, {0, -34.0}},
      }},
      .background = {.onset = Ramp{.first_sample = 1750, .samples = 110}, .partials = {
        //   Hz  deg   dBFS    envelope: dB at 0 and at 0.6 s
        { 493.51,   0, -36.0, {0, -63.0}},
        { 987.00,   0, -24.0, {0, -63.0}},
        {1481.10,   0, -38.0, {0, -63.0}},
      }},
      .cut = Ramp{.first_sample = 12900, .samples = 200},
  };
}

// Unlike the other notes, this one has its side information fixed to the bit, so each row gives its coding too:
// big_values, global_gain, scalefac_compress, table_select, count1table_select.
StreamPlan Plan() {
  using enum BlockType;
  return {
      .format = kMpeg2Mono,
      .clip_frames = 24,
      .first_filler_bit = false,
      .last_text = 255,
      .frames = {
        // begin  bits
        {255, {   0}, {kStart}, Coding{  0, 210,   0, {0, 0},       0}},  // 1
        {255, {3330}, {kShort}, Coding{285, 121,  40, {30, 31},     0}},  // 2
        {243, {3952}, {kStop},  Coding{279, 143,   0, {30, 30},     1}},  // 3
        {154, {3372}, {kLong},  Coding{278, 152,  11, {29, 30, 24}, 1}},  // 4
        {137, {3804}, {kLong},  Coding{276, 145,   0, {30, 31, 24}, 1}},  // 5
        { 66, {3255}, {kLong},  Coding{278, 145,   0, {29, 30, 26}, 1}},  // 6
        { 64, {3309}, {kLong},  Coding{278, 146,   0, {30, 30, 24}, 1}},  // 7
        { 55, {3231}, {kLong},  Coding{279, 145,   0, {29, 30, 25}, 0}},  // 8
        { 56, {3192}, {kLong},  Coding{278, 147,   6, {29, 30, 24}, 1}},  // 9
        { 62, {3231}, {kLong},  Coding{278, 143,   0, {30, 30, 25}, 1}},  // 10
        { 63, {3218}, {kLong},  Coding{279, 142,   1, {29, 30, 24}, 1}},  // 11
        { 65, {2635}, {kLong},  Coding{269, 154, 255, {27, 29, 24}, 0}},  // 12
        {140, {2532}, {kLong},  Coding{277, 151, 171, {28, 29, 24}, 0}},  // 13
        {228, {2711}, {kLong},  Coding{278, 144,   0, {28, 30, 15}, 0}},  // 14
        {255, {3174}, {kLong},  Coding{278, 141,  10, {30, 30, 25}, 1}},  // 15
        {255, {3130}, {kLong},  Coding{277, 141,  11, {28, 30, 26}, 1}},  // 16
        {255, {2889}, {kLong},  Coding{277, 146, 191, {28, 30, 24}, 0}},  // 17
        {255, {3252}, {kLong},  Coding{279, 140,   6, {29, 30, 25}, 1}},  // 18
        {253, {3569}, {kLong},  Coding{277, 135,   1, {29, 30, 26}, 1}},  // 19
        {211, {3079}, {kLong},  Coding{277, 142,  15, {28, 30, 25}, 1}},  // 20
        {231, {3757}, {kLong},  Coding{280, 135,   0, {29, 30, 26}, 1}},  // 21
        {166, {3309}, {kStart}, Coding{279, 138,   0, {29, 30},     1}},  // 22
        {157, {3785}, {kShort}, Coding{276, 139,   0, {28, 29},     0}},  // 23
        { 88, {   0}, {kStop},  Coding{  0, 210,   0, {0, 0},       0}},  // 24
      },
  };
}
// clang-format on

}  // namespace

Note NoteH() { return {'H', Sound(), Plan()}; }

}  // namespace clipgen
