// B4 over a weak tail of A4, cut at 0.6 s.

#include "tools/clipgen/scale.h"

namespace clipgen {
namespace {

// clang-format off
Recipe Sound() {
  // The envelopes reach their second value at 0.6 s, just where the cut begins (26,461 / 44,100),
  // so the lowest partial falls from -15.8 to -48.8 dBFS. The cut scales its three samples by
  // about 0.85, 0.5 and 0.15, and sample 26,464 is silent.
  return {
      .note = {.partials = {
        //   Hz  deg   dBFS    envelope: dB at 0 and at 0.6 s
        { 493.51, 261, -15.8, {0, -33.0}},
        { 987.00,  67, -10.6, {0, -20.0}},
        {1481.10, 227, -23.0, {0, -27.6}},
        {1979.70, 333, -29.3, {0, -37.3}},
        {2483.80,   2, -45.3, {0, -34.8}},
        {2989.20,   8, -50.4, {0, -27.0}},
        {3496.00, 354, -54.7, {0, -24.0}},
        {4012.20, 299, -56.0, {0, -19.2}},
        {4536.30, 259, -63.4, {0, -27.0}},
        {5066.40, 294, -61.7, {0, -33.0}},
      }},
      .background = {.partials = {
        //   Hz  deg   dBFS    envelope: dB at 0 and at 0.6 s
        { 440.70,  37, -39.2, {0, -61.1}},
        { 881.40, 160, -26.8, {0, -63.8}},
        {1322.10, 309, -40.8, {0, -63.5}},
      }},
      .stereo = StereoImage{.right_over_left = 0.15, .sway = {-38.6}},
      .cut = Ramp{.first_sample = 26461, .samples = 3},
  };
}

// Each begin depends on the lengths in the rows above. Frame 1 has 2,914 bits, which take 365
// bytes; its area ends at byte 23 + 382 = 405, which leaves the 40 of frame 2. A length that
// changes the count of whole bytes therefore shifts the later begins, and Stream::AddFrame throws
// on a mismatch.
StreamPlan Plan() {
  using enum BlockType;
  // The main data end at byte 8,435 of the reservoir and the areas at 8,809. The tail thus has
  // room for a version text at once and a second one at 8,809 - 129 = 8,680.
  return {
      .format = kMpeg1Stereo,
      .clip_frames = 23,
      .first_filler_bit = true,
      .last_text = 129,
      .frames = {
        // begin  mid side   mid side
        { 23, {1057, 380, 1107, 370}, {kStop, kLong}},    // 1
        { 40, {1185, 334, 1183, 334}, {kLong, kLong}},    // 2
        { 42, {1188, 335, 1188, 335}, {kLong, kLong}},    // 3
        { 43, {1162, 328, 1161, 327}, {kLong, kLong}},    // 4
        { 52, {1053, 297, 1053, 297}, {kLong, kLong}},    // 5
        { 96, { 982, 277,  983, 277}, {kLong, kLong}},    // 6
        {163, {1072, 302, 1072, 303}, {kLong, kLong}},    // 7
        {201, { 987, 278,  987, 279}, {kLong, kLong}},    // 8
        {266, { 910, 256,  911, 257}, {kLong, kLong}},    // 9
        {356, { 918, 259,  918, 259}, {kLong, kLong}},    // 10
        {443, {1109, 313, 1109, 313}, {kLong, kLong}},    // 11
        {469, {1192, 336, 1191, 336}, {kLong, kLong}},    // 12
        {469, {1178, 332, 1178, 333}, {kLong, kLong}},    // 13
        {473, {1215, 342, 1215, 343}, {kLong, kLong}},    // 14
        {465, {1297, 366, 1297, 366}, {kLong, kLong}},    // 15
        {431, {1227, 346, 1227, 346}, {kLong, kLong}},    // 16
        {419, {1281, 361, 1281, 361}, {kLong, kLong}},    // 17
        {390, {1310, 370, 1310, 369}, {kLong, kLong}},    // 18
        {352, {1272, 358, 1272, 359}, {kLong, kLong}},    // 19
        {326, {1193, 336, 1193, 337}, {kLong, kLong}},    // 20
        {325, {1050, 296, 1051, 297}, {kLong, kLong}},    // 21
        {370, {1140, 322, 1139, 321}, {kLong, kStart}},   // 22
        {386, {1300, 275, 1300, 275}, {kShort, kStop}},   // 23
      },
  };
}
// clang-format on

}  // namespace

// Sound and Plan sit in the unnamed namespace because the source of H defines functions with the
// same names.
Note NoteG() { return {'G', Sound(), Plan()}; }

}  // namespace clipgen
