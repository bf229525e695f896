/*
 * Checks the generator's clips against the committed ones, and its refusal of plans that do not
 * work out. Both tests let WriteClips fill a temporary folder and then look at what it left there:
 * the same files as in notes/clips or, after an exception, none.
 */
#include <functional>

#include "tests/support.h"
#include "tools/clipgen/clips.h"

namespace clipgen {
namespace {

TEST(Clipgen, MakesTheCommittedClips) {
  const TempFolder folder;
  WriteClips(Scale(), folder.Path());
  EXPECT_EQ(Shell("diff -r . " + Quoted(kSources / "notes/clips"), folder.Path()), kSilentSuccess)
      << "The clips are stale. Refresh them with: cmake --build --preset linux --target clips";
}

TEST(Clipgen, StopsAtAPlanThatCannotBeMetAndTouchesNoClip) {
  // Each case spoils note H by one change. The messages count frames from 1, so frames[2] is frame
  // 3.
  const std::vector<std::pair<std::string, std::function<void(Note&)>>> cases = {
      {"note H, frame 3: no coding fills exactly 100 bits", [](Note& h) { h.plan.frames[2].part2_3_lengths = {100}; }},
      {"note H, frame 3: main_data_begin is 240, but the frames before leave 243",
       [](Note& h) { h.plan.frames[2].main_data_begin = 240; }},
      {"note H, frame 6: the main data run past the end of the frame",
       [](Note& h) { h.plan.frames[5].part2_3_lengths = {4000}; }},
      {"note H, frame 4: a block type cannot follow the one before it",
       [](Note& h) { h.plan.frames[3].block_types = {BlockType::kShort}; }},
      {"note H, frame 3: the sound is too loud for the planned gain and tables",
       [](Note& h) { h.recipe.note.partials[1].level += 12; }},
  };
  for (const auto& [message, spoil] : cases) {
    const TempFolder folder;
    // Note A stays whole and comes first, so the empty folder shows that it is not left behind
    // when H fails.
    std::vector<Note> notes = {NoteA(), NoteH()};
    spoil(notes[1]);
    try {
      WriteClips(notes, folder.Path());
      ADD_FAILURE() << "expected: " << message;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), message);
    }
    EXPECT_TRUE(fs::is_empty(folder.Path())) << message;
  }
}

}  // namespace
}  // namespace clipgen
