#pragma once

// Decoding by tools that are not ours, and measurements on the samples. Full scale is 1; levels are in dB.

#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <vector>

#include "tests/support.h"

using Signal = std::vector<double>;

// Samples `first` up to, but without, `end`.
struct Span {
  int first;
  int end;
};

inline Signal FromFloats(const std::string& bytes) {
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return {samples.begin(), samples.end()};
}

// With the channels interleaved. ffmpeg's strict checks of the stream are on, and any error fails the test.
inline Signal DecodeWithFfmpeg(char letter) {
  return FromFloats(OutputOf("ffmpeg -v error -err_detect bitstream+buffer+compliant+aggressive -i " +
                             Quoted(NotePath(letter)) + " -f f32le -"));
}

inline Signal DecodeWithMpg123(char letter) {
  return FromFloats(OutputOf("mpg123 --quiet --no-gapless --encoding f32 --stdout " + Quoted(NotePath(letter))));
}

inline Signal Mix(const Signal& stereo, double left, double right) {
  Signal mix(stereo.size() / 2);
  for (std::size_t n = 0; n < mix.size(); ++n) {
    mix[n] = left * stereo[2 * n] + right * stereo[2 * n + 1];
  }
  return mix;
}

inline double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

inline double Rms(const Signal& signal, Span span) {
  double energy = 0;
  for (int n = span.first; n < span.end; ++n) {
    energy += signal.at(n) * signal.at(n);
  }
  return Decibels(std::sqrt(energy / (span.end - span.first)));
}

inline double Peak(const Signal& signal, Span span) {
  double peak = 0;
  for (int n = span.first; n < span.end; ++n) {
    peak = std::max(peak, std::abs(signal.at(n)));
  }
  return Decibels(peak);
}

// The spectrum of a span under a Hann window.
class Spectrum {
 public:
  Spectrum(const Signal& signal, Span span, int sample_rate = 44'100) : sample_rate_(sample_rate) {
    const int size = span.end - span.first;
    for (int n = 0; n < size; ++n) {
      windowed_.push_back(signal.at(span.first + n) * (1 - std::cos(2 * std::numbers::pi * n / size)) * 2 / size);
    }
  }

  // Of the sine at this frequency.
  double Amplitude(double hertz) const {
    const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * hertz / sample_rate_);
    std::complex<double> sum;
    for (const double sample : windowed_) {
      sum = sum * turn + sample;
    }
    return std::abs(sum);
  }

  double Level(double hertz) const { return Decibels(Amplitude(hertz)); }

  // The strongest frequency within 4 Hz.
  double PeakNear(double hertz) const {
    std::pair<double, double> strongest;
    for (int step = -200; step <= 200; ++step) {
      const double candidate = hertz + step * 0.02;
      strongest = std::max(strongest, {Amplitude(candidate), candidate});
    }
    return strongest.second;
  }

  // The energy more than 40 Hz from all of `partials`, against the whole.
  double EnergyApartFrom(const std::vector<double>& partials) const {
    double apart = 0;
    double whole = 0;
    for (std::size_t bin = 0; bin < windowed_.size() / 2; ++bin) {
      const double hertz = static_cast<double>(bin) * sample_rate_ / windowed_.size();
      const double energy = std::pow(Amplitude(hertz), 2);
      whole += energy;
      if (std::all_of(partials.begin(), partials.end(), [&](double f) { return std::abs(f - hertz) > 40; })) {
        apart += energy;
      }
    }
    return Decibels(std::sqrt(apart / whole));
  }

 private:
  int sample_rate_;
  Signal windowed_;
};
