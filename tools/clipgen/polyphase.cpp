/*
 * Splits a signal into 32 subbands, each with one sample for every 32 that go in. SubbandFilter
 * shifts the low-pass prototype up to the middle of a subband, and SplitIntoSubbands moves the
 * result over the samples in hops of 32, so neighbouring slots share 480 of their 512 samples.
 * Nothing is kept between calls.
 */
#include "tools/clipgen/polyphase.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace clipgen {
namespace {

// The standard's prototype low-pass filter up to its middle tap, times 65,536. The other half mirrors it.
constexpr double kPrototypeScale = 65'536;
constexpr std::array<int, kPolyphaseTaps / 2 + 1> kPrototype = {
    0,     -1,    -1,    -1,    -1,    -1,    -1,    -2,    -2,    -2,    -2,    -3,    -3,    -4,    -4,    -5,
    -5,    -6,    -7,    -7,    -8,    -9,    -10,   -11,   -13,   -14,   -16,   -17,   -19,   -21,   -24,   -26,
    -29,   -31,   -35,   -38,   -41,   -45,   -49,   -53,   -58,   -63,   -68,   -73,   -79,   -85,   -91,   -97,
    -104,  -111,  -117,  -125,  -132,  -139,  -147,  -154,  -161,  -169,  -176,  -183,  -190,  -196,  -202,  -208,
    -213,  -218,  -222,  -225,  -227,  -228,  -228,  -227,  -224,  -221,  -215,  -208,  -200,  -189,  -177,  -163,
    -146,  -127,  -106,  -83,   -57,   -29,   2,     36,    72,    111,   153,   197,   244,   294,   347,   401,
    459,   519,   581,   645,   711,   779,   848,   919,   991,   1064,  1137,  1210,  1283,  1356,  1428,  1498,
    1567,  1634,  1698,  1759,  1817,  1870,  1919,  1962,  2001,  2032,  2057,  2075,  2085,  2087,  2080,  2063,
    2037,  2000,  1952,  1893,  1822,  1739,  1644,  1535,  1414,  1280,  1131,  970,   794,   605,   402,   185,
    -45,   -288,  -545,  -814,  -1095, -1388, -1692, -2006, -2330, -2663, -3004, -3351, -3705, -4063, -4425, -4788,
    -5153, -5517, -5879, -6237, -6589, -6935, -7271, -7597, -7910, -8209, -8491, -8755, -8998, -9219, -9416, -9585,
    -9727, -9838, -9916, -9959, -9966, -9935, -9863, -9750, -9592, -9389, -9139, -8840, -8492, -8092, -7640, -7134,
    -6574, -5959, -5288, -4561, -3776, -2935, -2037, -1082, -70,   998,   2122,  3300,  4533,  5818,  7154,  8540,
    9975,  11455, 12980, 14548, 16155, 17799, 19478, 21189, 22929, 24694, 26482, 28289, 30112, 31947, 33791, 35640,
    37489, 39336, 41176, 43006, 44821, 46617, 48390, 50137, 51853, 53534, 55178, 56778, 58333, 59838, 61289, 62684,
    64019, 65290, 66494, 67629, 68692, 69679, 70590, 71420, 72169, 72835, 73415, 73908, 74313, 74630, 74856, 74992,
    75038};

using Filter = std::array<double, kPolyphaseTaps>;

Filter SubbandFilter(int subband) {
  Filter filter;
  for (int tap = 0; tap < kPolyphaseTaps; ++tap) {
    // Tap 256 reads the peak, tap 257 reads entry 255 and tap 511 entry 1, so the index stays
    // within the 257 entries.
    const double prototype = kPrototype[std::min(tap, kPolyphaseTaps - tap)] / kPrototypeScale;
    // Per tap this advances by (2 * subband + 1) / 128 of a turn, the middle of the subband: about
    // 345 Hz for subband 0 at 44,100 Hz.
    const double angle = (2 * subband + 1) * (tap + kSubbands / 2.0) * std::numbers::pi / (2 * kSubbands);
    filter[tap] = prototype * std::cos(angle) / kSubbands;
  }
  return filter;
}

}  // namespace

std::vector<Slot> SplitIntoSubbands(const Samples& samples) {
  // Needs at least 512 samples, since the unsigned subtraction wraps below that. 512 to 543
  // samples give one slot, 544 give two.
  std::vector<Slot> slots((samples.size() - kPolyphaseTaps) / kSubbands + 1);
  for (int subband = 0; subband < kSubbands; ++subband) {
    const Filter filter = SubbandFilter(subband);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
      // The last slot begins no later than 512 samples before the end, so the filter stays inside
      // the samples. The start value must be 0.0, because an int would truncate the running sum at
      // each step.
      const double sum = std::inner_product(filter.begin(), filter.end(), &samples[slot * kSubbands], 0.0);
      // Odd subbands come out upside down in frequency; negating every other sample turns them back.
      slots[slot][subband] = subband % 2 == 1 && slot % 2 == 1 ? -sum : sum;
    }
  }
  return slots;
}

}  // namespace clipgen
