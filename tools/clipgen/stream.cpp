#include "tools/clipgen/stream.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace clipgen {
namespace {

// A fixed part of the files' ancillary data, which no decoder reads.
constexpr std::string_view kVersionText = "LAME3.97 (beta)";

int WholeBytes(const Bits& bits) { return static_cast<int>((bits.size() + 7) / 8); }

void PutSideInfo(Bits& bits, const SideInfo& side, const Format& format) {
  const Coding& coding = side.coding;
  const bool window_switching_flag = side.block_type != BlockType::kLong;
  Put(bits, side.part2_3_length, 12);
  Put(bits, coding.big_values, 9);
  Put(bits, coding.global_gain, 8);
  Put(bits, coding.scalefac_compress, format.mpeg1 ? 4 : 9);
  bits.push_back(window_switching_flag);
  if (window_switching_flag) {
    Put(bits, static_cast<int>(side.block_type), 2);
    Put(bits, 0, 1);  // mixed_block_flag
    Put(bits, coding.table_select[0], 5);
    Put(bits, coding.table_select[1], 5);
    Put(bits, 0, kShortWindows * 3);  // subblock_gain
  } else {
    for (const int table : coding.table_select) {
      Put(bits, table, 5);
    }
    Put(bits, kRegion0Count, 4);
    Put(bits, kRegion1Count, 3);
  }
  Put(bits, 0, format.mpeg1 ? 1 : 0);  // preflag
  Put(bits, 0, 1);                     // scalefac_scale
  Put(bits, coding.count1table_select, 1);
}

Bytes FrameHead(int main_data_begin, const std::vector<CodedGranule>& granules, const Format& format) {
  Bits bits;
  Put(bits, format.header, 32);
  Put(bits, main_data_begin, format.main_data_begin_bits);
  Put(bits, 0, format.mpeg1 ? 3 : 1);                    // private_bits
  Put(bits, 0, format.mpeg1 ? format.channels * 4 : 0);  // scfsi
  for (const CodedGranule& granule : granules) {
    PutSideInfo(bits, granule.side, format);
  }
  return ToBytes(bits);
}

}  // namespace

Stream::Stream(const StreamPlan& plan) : plan_(plan), filler_bit_(plan.first_filler_bit) {}

// In bytes of the reservoir, for a frame counted from 0.
int Stream::AreaStart(int frame) const { return plan_.frames.at(0).main_data_begin + frame * plan_.format.area_bytes; }

// A gap holds as many whole bytes of the version text as fit, wherever in a byte it begins, and then filler bits.
void Stream::FillUpTo(int byte) {
  const int gap = 8 * byte - static_cast<int>(reservoir_.size());
  if (gap < 0) {
    throw std::runtime_error("the main data run into the tail");
  }
  for (const char letter : kVersionText.substr(0, gap / 8)) {
    Put(reservoir_, letter, 8);
  }
  while (std::ssize(reservoir_) < 8 * byte) {
    reservoir_.push_back(filler_bit_);
    filler_bit_ = !filler_bit_;
  }
}

void Stream::AddFrame(int main_data_begin, const std::vector<CodedGranule>& granules) {
  const int frame = static_cast<int>(heads_.size());
  // Main data lie back to back, unless that is further back than the field can say.
  const int furthest = (1 << plan_.format.main_data_begin_bits) - 1;
  const int available = std::min(furthest, AreaStart(frame) - WholeBytes(reservoir_));
  if (main_data_begin != available) {
    throw std::runtime_error("main_data_begin is " + std::to_string(main_data_begin) +
                             ", but the frames before leave " + std::to_string(available));
  }
  FillUpTo(AreaStart(frame) - main_data_begin);
  for (const CodedGranule& granule : granules) {
    reservoir_.insert(reservoir_.end(), granule.main_data.begin(), granule.main_data.end());
  }
  if (WholeBytes(reservoir_) > AreaStart(frame + 1)) {
    throw std::runtime_error("the main data run past the end of the frame");
  }
  heads_.push_back(FrameHead(main_data_begin, granules, plan_.format));
}

Bytes Stream::Finish() {
  const int end = AreaStart(plan_.clip_frames);
  FillUpTo(WholeBytes(reservoir_));  // unlike a text between frames, the tail's begins on a byte
  if (plan_.last_text) {
    FillUpTo(end - *plan_.last_text);
  }
  FillUpTo(end);

  const Bytes areas = ToBytes(reservoir_);
  Bytes clip;
  for (int frame = 0; frame < plan_.clip_frames; ++frame) {
    clip.insert(clip.end(), heads_.at(frame).begin(), heads_.at(frame).end());
    clip.insert(clip.end(), areas.begin() + AreaStart(frame), areas.begin() + AreaStart(frame + 1));
  }
  return clip;
}

}  // namespace clipgen
