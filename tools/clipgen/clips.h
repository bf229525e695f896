#pragma once

#include <filesystem>
#include <vector>

#include "tools/clipgen/scale.h"

namespace clipgen {

// Writes each note's frames into `folder`, as A.mp3 and so on. If a plan cannot be met it throws an error that names
// the note and the frame, and no clip is touched.
void WriteClips(const std::vector<Note>& notes, const std::filesystem::path& folder);

}  // namespace clipgen
