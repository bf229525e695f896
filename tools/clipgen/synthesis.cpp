#include "tools/clipgen/synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace clipgen {
namespace {

using std::numbers::pi;
using std::numbers::sqrt2;

double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

double Sine(double hertz, double seconds, double degrees = 0) {
  return std::sin(2 * pi * (hertz * seconds + degrees / 360));
}

double At(const Curve& curve, double seconds) {
  const std::size_t last = curve.size() - 1;
  const double position = std::min(seconds / kCurveSeconds, 1.0) * last;
  const auto before = static_cast<std::size_t>(position);
  return std::lerp(curve.at(before), curve.at(std::min(before + 1, last)), position - before);
}

// From 0 just before the ramp to 1 just after it.
double Rise(const Ramp& ramp, int sample) {
  const double progress = std::clamp((sample - ramp.first_sample + 1.0) / (ramp.samples + 1), 0.0, 1.0);
  return (1 - std::cos(pi * progress)) / 2;
}

double Sound(const Tone& tone, int sample, double seconds) {
  double sum = 0;
  for (const Partial& partial : tone.partials) {
    sum += Amplitude(partial.level + At(partial.envelope, seconds)) * Sine(partial.hertz, seconds, partial.degrees);
  }
  return tone.onset ? sum * Rise(*tone.onset, sample) : sum;
}

// The side signal as a share of the mid signal. The sway is a slight tremor of the balance, too fast to follow: it
// makes the channels differ without a phase offset, and what it adds stays close to the partials, unlike noise.
double SideShare(const StereoImage& image, double seconds) {
  constexpr double kSlowSwayHertz = 57;
  constexpr double kFastSwayHertz = 95;
  const double right = Amplitude(image.right_over_left);
  const double tremor = Sine(kSlowSwayHertz, seconds) + Sine(kFastSwayHertz, seconds);  // its RMS is 1
  return (1 - right) / (1 + right) + Amplitude(At(image.sway, seconds)) * tremor;
}

}  // namespace

std::vector<Samples> Synthesise(const Recipe& recipe, int sample_rate, int length) {
  std::vector<Samples> channels(recipe.stereo ? 2 : 1, Samples(length));
  for (int n = 0; n < length; ++n) {
    const double seconds = static_cast<double>(n) / sample_rate;
    const double gate = recipe.cut ? 1 - Rise(*recipe.cut, n) : 1;
    const double sound = gate * (Sound(recipe.note, n, seconds) + Sound(recipe.background, n, seconds));
    if (recipe.stereo) {
      channels[0][n] = sqrt2 * sound;
      channels[1][n] = sqrt2 * sound * SideShare(*recipe.stereo, seconds);
    } else {
      channels[0][n] = sound;
    }
  }
  return channels;
}

}  // namespace clipgen
