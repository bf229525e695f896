// E.wav sounds G4.

#include "clips/E.inc"
#include "notes/note_file.h"
#include "notes/note_piece.h"

constexpr NoteFile<23> kFile(kMpeg1Form, kClipE);

void WriteNoteEPiece1() { AppendRun(kFile.Run<0, 1787>()); }
void WriteNoteEPiece2() { AppendRun(kFile.Run<1788, 3575>()); }
void WriteNoteEPiece3() { AppendRun(kFile.Run<3576, 5363>()); }
void WriteNoteEPiece4() { AppendRun(kFile.Run<5364, 7151>()); }
void WriteNoteEPiece5() { AppendRun(kFile.Run<7152, 8939>()); }
void WriteNoteEPiece6() { AppendRun(kFile.Run<8940, 9672>()); }
