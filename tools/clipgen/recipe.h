#pragma once

#include <optional>
#include <vector>

// What a note sounds like. Samples and times count from the first sample that a decoder puts out.
namespace clipgen {

// Decibels at equal steps from 0 to kCurveSeconds, joined by straight lines; the last value holds from there on.
// One value is a constant, two are a steady decay, thirteen are a value every 50 ms.
using Curve = std::vector<double>;
inline constexpr double kCurveSeconds = 0.6;

struct Partial {
  double hertz;
  double degrees;  // the phase at sample 0: it places the beats with other partials, and the peaks
  double level;    // the amplitude in dBFS
  Curve envelope;  // added to the level
};

// A smooth step between silence and full strength.
struct Ramp {
  int first_sample;
  int samples;
};

struct Tone {
  std::optional<Ramp> onset{};  // none: the tone was struck before the clip begins
  std::vector<Partial> partials;
};

struct StereoImage {
  double right_over_left;  // dB
  Curve sway;              // the part of the side signal that no balance explains, in dB against the mid signal
};

struct Recipe {
  Tone note;
  Tone background{};                    // what sounds beneath it: the tail of the previous note of the scale
  std::optional<StereoImage> stereo{};  // none: one channel
  std::optional<Ramp> cut{};            // none: still sounding at the last sample
};

}  // namespace clipgen
