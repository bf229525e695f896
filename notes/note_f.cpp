// F.wav sounds A4.

#include "clips/F.inc"
#include "notes/note_file.h"
#include "notes/note_piece.h"

constexpr NoteFile<23> kFile(kMpeg1Form, kClipF);

void WriteNoteFPiece1() { AppendRun(kFile.Run<0, 1787>()); }
void WriteNoteFPiece2() { AppendRun(kFile.Run<1788, 3575>()); }
void WriteNoteFPiece3() { AppendRun(kFile.Run<3576, 5363>()); }
void WriteNoteFPiece4() { AppendRun(kFile.Run<5364, 7151>()); }
void WriteNoteFPiece5() { AppendRun(kFile.Run<7152, 8939>()); }
void WriteNoteFPiece6() { AppendRun(kFile.Run<8940, 9672>()); }
