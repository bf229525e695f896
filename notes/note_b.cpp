// B.wav sounds D4.

#include "clips/B.inc"
#include "notes/note_file.h"
#include "notes/note_piece.h"

constexpr NoteFile<23> kFile(kMpeg1Form, kClipB);

void WriteNoteBPiece1() { AppendRun(kFile.Run<0, 1787>()); }
void WriteNoteBPiece2() { AppendRun(kFile.Run<1788, 3575>()); }
void WriteNoteBPiece3() { AppendRun(kFile.Run<3576, 5363>()); }
void WriteNoteBPiece4() { AppendRun(kFile.Run<5364, 7151>()); }
void WriteNoteBPiece5() { AppendRun(kFile.Run<7152, 8939>()); }
void WriteNoteBPiece6() { AppendRun(kFile.Run<8940, 9672>()); }
