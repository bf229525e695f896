// D.wav sounds F4.

#include "clips/D.inc"
#include "notes/note_file.h"
#include "notes/note_piece.h"

constexpr NoteFile<23> kFile(kMpeg1Form, kClipD);

void WriteNoteDPiece1() { AppendRun(kFile.Run<0, 1787>()); }
void WriteNoteDPiece2() { AppendRun(kFile.Run<1788, 3575>()); }
void WriteNoteDPiece3() { AppendRun(kFile.Run<3576, 5363>()); }
void WriteNoteDPiece4() { AppendRun(kFile.Run<5364, 7151>()); }
void WriteNoteDPiece5() { AppendRun(kFile.Run<7152, 8939>()); }
void WriteNoteDPiece6() { AppendRun(kFile.Run<8940, 9672>()); }
