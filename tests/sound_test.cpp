// What the files sound like when decoded.

#include "tests/measure.h"

namespace {

// The first granule of A to G is cut off, and what a decoder makes of that reaches up to here.
constexpr int kFirstExactSample = 1'632;

// Frames are counted from 1 and the last is included: Frames(3, 3) is samples 2304 up to 3456.
constexpr Span Frames(int first, int last) { return {1'152 * (first - 1), 1'152 * last}; }
// There are 44.1 samples to a millisecond, rounded down: Millis(50, 100) is samples 2205 up to
// 4410.
constexpr Span Millis(int first, int end) { return {441 * first / 10, 441 * end / 10}; }

struct Level {
  Span span;
  double decibels;
};

struct Line {
  double hertz;
  double decibels;
};

struct Sound {
  char letter;
  int length;
  double pitch;
  Span span;                   // over which `partials` and `previous_note` hold
  std::vector<Line> partials;  // against the first partial
  std::vector<Line> previous_note;
  std::vector<Level> rms;
  double largest_sample;
  double side_against_mid;
  int last_loud_sample;  // 0: the note is not cut
};

// clang-format off
const std::vector<Sound> kSounds = {
    {'A', 25'344, 260.9, {kFirstExactSample, 25'344}, {{521.8, -4.0}, {1046.7, -9.4}, {2391.9, -32.2}}, {},
     {{Millis(50, 100), -13.3}, {Millis(300, 350), -17.8}, {Millis(550, 574), -22.9}}, -4.87, -36.8, 0},
    {'B', 26'496, 292.78, Millis(93, 600), {{585.74, -4.1}, {1174.87, -9.8}, {2684.64, -33.2}}, {},
     {{Millis(50, 100), -12.05}, {Millis(100, 150), -14.33}, {Millis(550, 600), -22.7}}, -3.45, -36.2, 0},
    {'C', 26'496, 328.63, Millis(50, 585), {{657.5, -4.2}, {1318.8, -10.1}, {3013.4, -33.9}}, {{292.8, -17.1}},
     {{Frames(3, 3), -12.95}, {Frames(12, 12), -18.25}, {Frames(23, 23), -26.45}}, -3.67, -35.6, 26'021},
    {'D', 26'496, 348.17, Frames(10, 13), {{696.59, -4.2}, {1397.17, -10.5}, {2826.27, -29.3}}, {{328.78, -17.1}},
     {{Frames(7, 7), -16.4}, {Frames(8, 8), -15.75}, {Frames(9, 9), -17.45}}, -4.15, -36, 26'460},
    {'E', 26'496, 391.68, Frames(10, 14), {{783.4, 10.5}, {1175.8, -4.0}, {1571.7, -13.5}}, {{348.3, -5.5}},
     {{Frames(3, 3), -14.7}, {Frames(12, 12), -21.3}, {Frames(23, 23), -29.2}}, -6.7, -38.5, 26'460},
    {'F', 26'496, 439.62, Frames(10, 13), {{879.31, 10.5}, {1319.5, -4.5}, {1763.9, -14.5}}, {{785, -10.5}},
     {{Frames(3, 3), -14.8}, {Frames(12, 12), -22.3}, {Frames(23, 23), -31.0}}, -7.7, -36, 26'460},
    {'G', 26'496, 493.51, Millis(52, 575), {{987.0, 11.1}, {1481.1, -4.9}, {1979.7, -15.4}}, {{881.4, -24}},
     {{Frames(3, 3), -14.8}, {Frames(12, 12), -23.1}, {Frames(23, 23), -33.3}}, -5.6, -36.8, 26'462},
};
// clang-format on

class Stereo : public testing::TestWithParam<Sound> {
 protected:
  // stereo_ needs sound_, and mid_ needs stereo_, so the order of these members matters.
  const Sound& sound_ = GetParam();
  const Signal stereo_ = DecodeWithFfmpeg(sound_.letter);
  const Signal mid_ = Mix(stereo_, 0.5, 0.5);
  const Span exact_{kFirstExactSample, sound_.length};
};

TEST_P(Stereo, HasItsPitchAndPartials) {
  // Frequencies are taken from the longest span, which resolves them best, and levels from the
  // span for which the table gives them.
  const Spectrum whole(mid_, exact_);
  const Spectrum part(mid_, sound_.span);
  EXPECT_NEAR(whole.PeakNear(sound_.pitch), sound_.pitch, 0.1);
  for (const Line& partial : sound_.partials) {
    EXPECT_NEAR(whole.PeakNear(partial.hertz), partial.hertz, 0.5);
    EXPECT_NEAR(part.Level(partial.hertz) - part.Level(sound_.pitch), partial.decibels, 1) << partial.hertz;
  }
  for (const Line& partial : sound_.previous_note) {
    EXPECT_NEAR(part.Level(partial.hertz) - part.Level(sound_.pitch), partial.decibels, 2) << partial.hertz;
  }
}

TEST_P(Stereo, HasItsLevelsImageAndEnd) {
  // The spans below reach up to this length, and reading past the end of the signal throws.
  ASSERT_EQ(mid_.size(), sound_.length);
  for (const Level& level : sound_.rms) {
    EXPECT_NEAR(Rms(mid_, level.span), level.decibels, 0.5) << "from sample " << level.span.first;
  }
  // The channels are interleaved here, so positions count double.
  EXPECT_NEAR(Peak(stereo_, {2 * exact_.first, 2 * exact_.end}), sound_.largest_sample, 1.5);
  EXPECT_NEAR(Rms(Mix(stereo_, 0.5, -0.5), exact_) - Rms(mid_, exact_), sound_.side_against_mid, 1.5);
  // The right channel is louder than the left by 0.08 to 0.2 dB.
  EXPECT_NEAR(Rms(Mix(stereo_, 0, 1), exact_) - Rms(Mix(stereo_, 1, 0), exact_), 0.14, 0.06);

  // A cut note is still loud in its last 50 samples and quiet 4 samples later. C has to be above
  // -36 dB just before sample 26021 and below -50 dB from 26025 on.
  const int end = sound_.last_loud_sample == 0 ? sound_.length : sound_.last_loud_sample;
  EXPECT_GT(Rms(mid_, {end - 50, end}), -36);
  if (end < sound_.length) {
    EXPECT_LT(Peak(stereo_, {2 * (end + 4), 2 * sound_.length}), -50);
  }
}

// The notes hold nothing above 5.1 kHz. A click would, and the eighth difference lets little else through.
TEST_P(Stereo, HasNoClick) {
  Signal treble = mid_;
  // One pass scales a sine of frequency f by sin(pi * f / 44100), which is 0.36 or -9 dB at 5.1
  // kHz. Eight passes take 72 dB off there and next to nothing near 22 kHz.
  for (int order = 0; order < 8; ++order) {
    for (std::size_t n = 0; n + 1 < treble.size(); ++n) {
      treble[n] = (treble[n + 1] - treble[n]) / 2;
    }
  }
  // The last frame is left out, because the notes that are cut end within it.
  EXPECT_LT(Peak(treble, {0, sound_.length - 1'152}), -66);
}

INSTANTIATE_TEST_SUITE_P(, Stereo, testing::ValuesIn(kSounds),
                         [](const auto& test) { return std::string(1, test.param.letter); });

TEST(SoundOfB, IsStruckOverTheTailOfC4) {
  const Signal mid = Mix(DecodeWithFfmpeg('B'), 0.5, 0.5);
  // Windows of 8 ms are short enough to place the stroke between 26 and 42 ms.
  const auto sixth_partial = [&](int centre) { return Spectrum(mid, Millis(centre - 4, centre + 4)).Level(1771); };
  EXPECT_LT(sixth_partial(26), sixth_partial(80) - 12);
  EXPECT_GT(sixth_partial(42), sixth_partial(80) - 3);
  // The tail of C4 drops by some 13 dB between the centres at 280 and 430 ms. Windows of 92 ms are
  // long enough to keep it apart from B's own 292.78 Hz.
  EXPECT_NEAR(Spectrum(mid, Millis(234, 326)).Level(260.75), -31, 2);
  EXPECT_NEAR(Spectrum(mid, Millis(384, 476)).Level(260.75), -44, 3);
}

TEST(SoundOfH, IsAClearC5) {
  const Signal mono = DecodeWithFfmpeg('H');
  ASSERT_EQ(mono.size(), 13'824);

  std::vector<double> partials;
  // H's own ten partials come first, then ten on G's pitch. From the fourth on they are stretched:
  // 4 * 524.02 = 2096.1 becomes about 2105.0 Hz.
  for (const double pitch : {524.02, 493.51}) {
    for (int k = 1; k <= 10; ++k) {
      partials.push_back(k * pitch * (k <= 3 ? 1 : std::sqrt((1 + 0.00057 * k * k) / 1.00057)));
    }
  }
  const Spectrum body(mono, {2'880, 12'096}, 22'050);
  EXPECT_NEAR(body.PeakNear(524.02), 524.02, 0.1);
  EXPECT_NEAR(body.PeakNear(partials[3]), partials[3], 0.5);
  EXPECT_GT(body.Level(partials[1]), std::max(body.Level(partials[0]), body.Level(partials[2])));
  EXPECT_LT(body.EnergyApartFrom(partials), -40);

  const auto frame = [&](int j) { return Rms(mono, {576 * (j - 1), 576 * j}); };
  EXPECT_NEAR(frame(5), -15, 3);
  // From frame 5 to frame 22 it is 0.444 s, so 38 dB a second is a drop of about 17 dB.
  EXPECT_NEAR((frame(5) - frame(22)) / (17 * 576 / 22'050.0), 38, 8) << "dB a second";
  EXPECT_LT(Peak(mono, {0, 1'700}), -50);
  EXPECT_LT(Peak(mono, {13'150, 13'824}), -45);
}

TEST(Decoders, AgreeFromTheThirdFrameOn) {
  for (const char letter : kLetters) {
    const Signal ffmpeg = DecodeWithFfmpeg(letter);
    const Signal mpg123 = DecodeWithMpg123(letter);
    // Counted from the end, since a decoder may drop the first frame.
    const std::size_t compared = ffmpeg.size() - (letter == 'H' ? 2 * 576 : 2 * 2 * 1'152);
    ASSERT_GE(mpg123.size(), compared) << letter;
    double largest_difference = 0;
    for (std::size_t i = 0; i < compared; ++i) {
      largest_difference = std::max(largest_difference, std::abs(ffmpeg.rbegin()[i] - mpg123.rbegin()[i]));
    }
    // The limit is two steps of a 16-bit sample.
    EXPECT_LE(largest_difference * 32'768, 2) << letter;
  }
}

}  // namespace
