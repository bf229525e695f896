#pragma once

// Writes A.wav to H.wav into the program folder, in that order, replacing files of those names. It returns only if all
// eight are complete and closed.
void WriteNoteFiles();
