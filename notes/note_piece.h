#pragma once

#include <cstdint>
#include <span>

// Appends one fixed run of a note's bytes to the open NoteOutput. A note's six pieces, in order, are its file; they
// are cut by byte count, without regard to the frames.
using NotePiece = void();

// What every piece does with its run: hands it to the NoteOutput, twelve bytes at a time.
void AppendRun(std::span<const std::uint8_t> run);

NotePiece WriteNoteAPiece1, WriteNoteAPiece2, WriteNoteAPiece3, WriteNoteAPiece4, WriteNoteAPiece5, WriteNoteAPiece6;
NotePiece WriteNoteBPiece1, WriteNoteBPiece2, WriteNoteBPiece3, WriteNoteBPiece4, WriteNoteBPiece5, WriteNoteBPiece6;
NotePiece WriteNoteCPiece1, WriteNoteCPiece2, WriteNoteCPiece3, WriteNoteCPiece4, WriteNoteCPiece5, WriteNoteCPiece6;
NotePiece WriteNoteDPiece1, WriteNoteDPiece2, WriteNoteDPiece3, WriteNoteDPiece4, WriteNoteDPiece5, WriteNoteDPiece6;
NotePiece WriteNoteEPiece1, WriteNoteEPiece2, WriteNoteEPiece3, WriteNoteEPiece4, WriteNoteEPiece5, WriteNoteEPiece6;
NotePiece WriteNoteFPiece1, WriteNoteFPiece2, WriteNoteFPiece3, WriteNoteFPiece4, WriteNoteFPiece5, WriteNoteFPiece6;
NotePiece WriteNoteGPiece1, WriteNoteGPiece2, WriteNoteGPiece3, WriteNoteGPiece4, WriteNoteGPiece5, WriteNoteGPiece6;
NotePiece WriteNoteHPiece1, WriteNoteHPiece2, WriteNoteHPiece3, WriteNoteHPiece4, WriteNoteHPiece5, WriteNoteHPiece6;
