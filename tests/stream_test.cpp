// The bytes of the files: head, frames, reservoir and tail.

#include <sstream>

#include "tests/frame_reader.h"
#include "tests/support.h"

namespace {

// Reads bytes in hexadecimal, separated by spaces. Zero bytes are kept, whereas a std::string made
// from a plain literal would end at the first one.
std::string Hex(const std::string& digits) {
  std::string bytes;
  std::istringstream stream(digits);
  for (int byte = 0; stream >> std::hex >> byte;) {
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

const std::string kText = "LAME3.97 (beta)";

std::string Filler(int count, std::uint8_t byte) {
  std::string filler(count, static_cast<char>(byte));
  return filler;
}

struct Layout {
  char letter;
  int first_begin;    // main_data_begin of frame 1
  int largest_begin;  // of any frame
  int main_data_bits;
  std::string first_blocks;  // the block types of the granules; all between these two are long
  std::string last_blocks;
  // The alternation runs on from one gap to the next, so only its first bit has to be given.
  int first_filler_bit;
  std::string tail;  // the end of the joined main-data areas
};

const std::vector<Layout> kLayouts = {
    {'A', 28, 390, 65'973, "3", "123", 1, kText + Filler(31, 0x55) + kText + Filler(114, 0x55)},
    {'B', 28, 490, 68'926, "3", "12", 0, kText + Filler(8, 0x55)},
    {'C', 25, 472, 66'719, "3", "1223", 0, kText + Filler(317, 0xAA) + kText + Filler(114, 0xAA)},
    {'D', 26, 478, 67'830, "3", "123", 1, kText + Filler(179, 0xAA) + kText + Filler(114, 0xAA)},
    {'E', 25, 474, 69'381, "3", "122", 1, kText + Filler(113, 0x55)},
    {'F', 23, 463, 68'851, "3", "123", 0, kText + Filler(50, 0xAA) + kText + Filler(114, 0xAA)},
    {'G', 23, 473, 67'397, "3", "123", 1, kText + Filler(230, 0x55) + kText + Filler(114, 0x55)},
    {'H', 255, 255, 71'716, "123", "123", 0, kText + Filler(223, 0x55) + kText + Filler(240, 0x55)},
};

class Stream : public testing::TestWithParam<Layout> {
 protected:
  // file_ needs layout_, and clip_ needs file_, so the order of these members matters.
  const Layout& layout_ = GetParam();
  const std::string file_ = ReadFile(NotePath(layout_.letter));
  const Clip clip_ = ReadClip(file_);
};

TEST_P(Stream, StandsBetweenTheHeadAndOneZeroByte) {
  const bool mono = layout_.letter == 'H';
  // Four bytes of RIFF size, then four of data size; neither counts the zero byte at the end. For
  // A they are 9246 and 9196, the latter being 22 frames of 418 bytes.
  const std::string stereo_sizes = layout_.letter == 'A' ? Hex("1E 24 0 0 EC 23 0 0") : Hex("C0 25 0 0 8E 25 0 0");
  const std::string sizes = mono ? Hex("62 27 0 0 30 27 0 0") : stereo_sizes;
  EXPECT_EQ(file_.substr(0, 58), "RIFF" + sizes.substr(0, 4) + "WAVEfmt " + Hex("1E 0 0 0 55 0") +
                                     Hex(mono ? "1 0 22 56 0 0" : "2 0 44 AC 0 0") +
                                     Hex("80 3E 0 0 1 0 0 0 C 0 1 0 0 0 0 0 1 0 1 0 0 0") + "data" + sizes.substr(4));

  const std::string header = Hex(mono ? "FF F3 C2 C0" : "FF FB 92 60");
  std::size_t next = 58;
  // The header is searched for at every position, so one that turns up inside a frame fails the
  // test just as one that is missing or displaced.
  for (std::size_t at = file_.find(header); at != std::string::npos; at = file_.find(header, at + 1), next += 418) {
    EXPECT_EQ(at, next);
  }
  EXPECT_EQ(file_.substr(next), Hex("0"));
}

TEST_P(Stream, HasItsReservoirBlockTypesAndTail) {
  int largest_begin = 0;
  int bits = 0;
  // One string for each channel. In stereo the granules of a frame alternate between the two
  // channels, so the parity of i picks the string.
  std::vector<std::string> blocks(layout_.letter == 'H' ? 1 : 2);
  for (const Frame& frame : clip_.frames) {
    largest_begin = std::max(largest_begin, frame.main_data_begin);
    bits += frame.End() - frame.Start();
    for (std::size_t i = 0; i < frame.granules.size(); ++i) {
      blocks[i % blocks.size()] += std::to_string(frame.granules[i].block_type);
    }
  }
  EXPECT_EQ(clip_.frames[0].main_data_begin, layout_.first_begin);
  EXPECT_EQ(largest_begin, layout_.largest_begin);
  EXPECT_EQ(bits, layout_.main_data_bits);
  EXPECT_THAT(blocks, testing::Each(testing::MatchesRegex(layout_.first_blocks + "0+" + layout_.last_blocks)));

  // B's tail begins with 164 bytes of main data for a frame beyond the file.
  const int tail_start = (clip_.frames.back().End() + 7) / 8 + (layout_.letter == 'B' ? 164 : 0);
  EXPECT_EQ(clip_.areas.substr(tail_start), layout_.tail);
}

TEST_P(Stream, HasAlternatingBitsBetweenItsMainData) {
  int expected = layout_.first_filler_bit;
  for (std::size_t j = 0; j < clip_.frames.size(); ++j) {
    SCOPED_TRACE("after frame " + std::to_string(j + 1));
    const int end = clip_.frames[j].End();
    // After the last frame the gap ends at the next byte boundary, so it is shorter than 8 bits
    // and frames[j + 1] is not touched below.
    const int next = j + 1 < clip_.frames.size() ? clip_.frames[j + 1].Start() : (end + 7) / 8 * 8;
    ASSERT_GE(next, end);
    if (next - end >= 8) {
      ASSERT_EQ(clip_.frames[j + 1].main_data_begin, 255) << "only H leaves gaps, where it cannot point further back";
    }

    BitReader gap{clip_.areas, std::max(end, 0)};
    // A gap holds the text first, as many of its letters as there are whole bytes, and then
    // alternating bits: 20 bits are LA and four more. Where the frame ends before the file begins,
    // the text is not looked for.
    for (const char letter : kText.substr(0, end < 0 ? 0 : (next - end) / 8)) {
      ASSERT_EQ(gap.Read(8), letter);
    }
    for (; gap.position < next; expected ^= 1) {
      ASSERT_EQ(gap.Read(1), expected);
    }
  }
}

TEST_P(Stream, EndsEveryGranulesCodeOnItsLastBit) {
  for (const Frame& frame : clip_.frames) {
    for (const Granule& granule : frame.granules) {
      if (granule.start >= 0) {  // the first one begins before the file
        // CodedLength stops after the pairs, so equal lengths also mean that no quadruples follow
        // them.
        EXPECT_EQ(CodedLength(clip_, granule), granule.part2_3_length) << "at bit " << granule.start;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Stream, testing::ValuesIn(kLayouts),
                         [](const auto& test) { return std::string(1, test.param.letter); });

TEST(StreamOfH, HasItsSideInformationFixedToTheBit) {
  const std::string file = ReadFile(NotePath('H'));
  // Frames are counted from 1. The 9 bytes follow the head and the 4-byte frame header: 58 + 4 =
  // 62.
  const auto side_information = [&](int frame) { return file.substr(62 + 418 * (frame - 1), 9); };
  // The first byte is main_data_begin: 255 in frames 1 and 2, 154 in frame 4 and 88 in frame 24.
  EXPECT_EQ(side_information(1), Hex("FF 00 00 03 48 01 40 00 00"));
  EXPECT_EQ(side_information(2), Hex("FF 68 14 75 E4 51 9E F8 00"));
  EXPECT_EQ(side_information(4), Hex("9A 69 64 5A 60 16 EF B0 DD"));
  EXPECT_EQ(side_information(24), Hex("58 00 00 03 48 01 C0 00 00"));
}

}  // namespace
