#include "notes/note_piece.h"

#include "notes/note_output.h"

void AppendRun(std::span<const std::uint8_t> run) {
  constexpr std::size_t kAppendSize = 12;
  for (; run.size() > kAppendSize; run = run.subspan(kAppendSize)) {
    NoteOutput::Append(run.first(kAppendSize));
  }
  NoteOutput::Append(run);
}
