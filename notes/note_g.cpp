// G.wav sounds B4.

#include "clips/G.inc"
#include "notes/note_file.h"
#include "notes/note_piece.h"

constexpr NoteFile<23> kFile(kMpeg1Form, kClipG);

void WriteNoteGPiece1() { AppendRun(kFile.Run<0, 1787>()); }
void WriteNoteGPiece2() { AppendRun(kFile.Run<1788, 3575>()); }
void WriteNoteGPiece3() { AppendRun(kFile.Run<3576, 5363>()); }
void WriteNoteGPiece4() { AppendRun(kFile.Run<5364, 7151>()); }
void WriteNoteGPiece5() { AppendRun(kFile.Run<7152, 8939>()); }
void WriteNoteGPiece6() { AppendRun(kFile.Run<8940, 9672>()); }
