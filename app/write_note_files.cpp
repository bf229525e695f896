#include "app/write_note_files.h"

#include <array>
#include <string_view>

#include "notes/note_output.h"
#include "notes/note_piece.h"
#include "platform/files.h"

namespace {

void WriteNoteFile(std::string_view file_literal, const std::array<NotePiece*, 6>& pieces) {
  // In a root folder this doubles the separator, which file systems accept.
  NoteOutput::Open(platform::ProgramFolder() + platform::ToText(file_literal));
  for (NotePiece* piece : pieces) {
    piece();
  }
  NoteOutput::Close();
}

}  // namespace

void WriteNoteFiles() {
  WriteNoteFile("\\A.wav", {WriteNoteAPiece1, WriteNoteAPiece2, WriteNoteAPiece3, WriteNoteAPiece4, WriteNoteAPiece5,
                            WriteNoteAPiece6});
  WriteNoteFile("\\B.wav", {WriteNoteBPiece1, WriteNoteBPiece2, WriteNoteBPiece3, WriteNoteBPiece4, WriteNoteBPiece5,
                            WriteNoteBPiece6});
  WriteNoteFile("\\C.wav", {WriteNoteCPiece1, WriteNoteCPiece2, WriteNoteCPiece3, WriteNoteCPiece4, WriteNoteCPiece5,
                            WriteNoteCPiece6});
  WriteNoteFile("\\D.wav", {WriteNoteDPiece1, WriteNoteDPiece2, WriteNoteDPiece3, WriteNoteDPiece4, WriteNoteDPiece5,
                            WriteNoteDPiece6});
  WriteNoteFile("\\E.wav", {WriteNoteEPiece1, WriteNoteEPiece2, WriteNoteEPiece3, WriteNoteEPiece4, WriteNoteEPiece5,
                            WriteNoteEPiece6});
  WriteNoteFile("\\F.wav", {WriteNoteFPiece1, WriteNoteFPiece2, WriteNoteFPiece3, WriteNoteFPiece4, WriteNoteFPiece5,
                            WriteNoteFPiece6});
  WriteNoteFile("\\G.wav", {WriteNoteGPiece1, WriteNoteGPiece2, WriteNoteGPiece3, WriteNoteGPiece4, WriteNoteGPiece5,
                            WriteNoteGPiece6});
  WriteNoteFile("\\H.wav", {WriteNoteHPiece1, WriteNoteHPiece2, WriteNoteHPiece3, WriteNoteHPiece4, WriteNoteHPiece5,
                            WriteNoteHPiece6});
}
