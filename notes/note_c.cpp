// C.wav sounds E4.

#include "clips/C.inc"
#include "notes/note_file.h"
#include "notes/note_piece.h"

constexpr NoteFile<23> kFile(kMpeg1Form, kClipC);

void WriteNoteCPiece1() { AppendRun(kFile.Run<0, 1787>()); }
void WriteNoteCPiece2() { AppendRun(kFile.Run<1788, 3575>()); }
void WriteNoteCPiece3() { AppendRun(kFile.Run<3576, 5363>()); }
void WriteNoteCPiece4() { AppendRun(kFile.Run<5364, 7151>()); }
void WriteNoteCPiece5() { AppendRun(kFile.Run<7152, 8939>()); }
void WriteNoteCPiece6() { AppendRun(kFile.Run<8940, 9672>()); }
