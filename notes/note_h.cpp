// H.wav sounds C5.

#include "clips/H.inc"
#include "notes/note_file.h"
#include "notes/note_piece.h"

constexpr NoteFile<24> kFile(kMpeg2Form, kClipH);

void WriteNoteHPiece1() { AppendRun(kFile.Run<0, 1787>()); }
void WriteNoteHPiece2() { AppendRun(kFile.Run<1788, 3575>()); }
void WriteNoteHPiece3() { AppendRun(kFile.Run<3576, 5363>()); }
void WriteNoteHPiece4() { AppendRun(kFile.Run<5364, 7151>()); }
void WriteNoteHPiece5() { AppendRun(kFile.Run<7152, 8939>()); }
void WriteNoteHPiece6() { AppendRun(kFile.Run<8940, 10090>()); }
