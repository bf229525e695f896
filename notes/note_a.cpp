// A.wav sounds C4.

#include "clips/A.inc"
#include "notes/note_file.h"
#include "notes/note_piece.h"

constexpr NoteFile<22> kFile(kMpeg1Form, kClipA);

// Piece 1 is a byte shorter than in the other notes, so every cut lies a byte earlier.
void WriteNoteAPiece1() { AppendRun(kFile.Run<0, 1786>()); }
void WriteNoteAPiece2() { AppendRun(kFile.Run<1787, 3574>()); }
void WriteNoteAPiece3() { AppendRun(kFile.Run<3575, 5362>()); }
void WriteNoteAPiece4() { AppendRun(kFile.Run<5363, 7150>()); }
void WriteNoteAPiece5() { AppendRun(kFile.Run<7151, 8938>()); }
void WriteNoteAPiece6() { AppendRun(kFile.Run<8939, 9254>()); }
