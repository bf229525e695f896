#include "tools/clipgen/clips.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/clipgen/coding_choice.h"
#include "tools/clipgen/granule.h"
#include "tools/clipgen/mdct.h"
#include "tools/clipgen/polyphase.h"
#include "tools/clipgen/stream.h"
#include "tools/clipgen/synthesis.h"

namespace clipgen {
namespace {

using Channels = std::vector<std::vector<Slot>>;

// A window must begin as the one before it ends, or the decoder's overlap does not cancel.
void CheckWindowSequence(const StreamPlan& plan, int granule) {
  const auto type_of = [&](int g) {
    return plan.frames[g / plan.format.granules].block_types.at(g % plan.format.granules);
  };
  if (granule == 0) {
    return;
  }
  const bool ended_short = type_of(granule - 1) == BlockType::kStart || type_of(granule - 1) == BlockType::kShort;
  const bool begins_short = type_of(granule) == BlockType::kShort || type_of(granule) == BlockType::kStop;
  if (ended_short != begins_short) {
    throw std::runtime_error("a block type cannot follow the one before it");
  }
}

std::vector<CodedGranule> CodeFrame(const Channels& channels, const StreamPlan& plan, int frame) {
  const Format& format = plan.format;
  const FramePlan& row = plan.frames[frame];
  std::vector<CodedGranule> coded;
  for (int i = 0; i < format.granules; ++i) {
    const int granule = frame * format.granules + i;
    const BlockType block_type = row.block_types.at(i);
    CheckWindowSequence(plan, granule);
    for (int channel = 0; channel < format.channels; ++channel) {
      const int bits = row.part2_3_lengths.at(coded.size());
      const Lines lines = SpectralLines(channels.at(channel), granule, block_type, format);
      const auto codings = row.coding ? std::vector{*row.coding} : PromisingCodings(lines, bits, block_type, format);
      coded.push_back(CodeGranule(lines, bits, block_type, codings, format));
    }
  }
  return coded;
}

Bytes MakeClip(const Note& note) {
  const StreamPlan& plan = note.plan;
  const int frames = static_cast<int>(plan.frames.size());

  Channels channels;
  const int length = SamplesNeededFor(frames * plan.format.granules);
  for (const Samples& samples : Synthesise(note.recipe, plan.format.sample_rate, length)) {
    channels.push_back(SplitIntoSubbands(samples));
  }

  int frame_number = 0;
  try {
    Stream stream(plan);
    for (int frame = 0; frame < frames; ++frame) {
      frame_number = frame + 1;
      stream.AddFrame(plan.frames[frame].main_data_begin, CodeFrame(channels, plan, frame));
    }
    return stream.Finish();
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string("note ") + note.letter + ", frame " + std::to_string(frame_number) + ": " +
                             error.what());
  }
}

void Save(const Bytes& clip, const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(clip.data()), std::ssize(clip));
  file.close();
  if (!file) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace

void WriteClips(const std::vector<Note>& notes, const std::filesystem::path& folder) {
  std::vector<Bytes> clips;
  clips.reserve(notes.size());
  for (const Note& note : notes) {
    clips.push_back(MakeClip(note));
  }
  for (std::size_t i = 0; i < notes.size(); ++i) {
    Save(clips[i], folder / (notes[i].letter + std::string(".mp3")));
  }
}

}  // namespace clipgen
