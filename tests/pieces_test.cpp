// The cuts between pieces and between appends leave no trace in a file, so this NoteOutput takes the real one's place.

#include <array>

#include "notes/note_output.h"
#include "notes/note_piece.h"
#include "tests/support.h"

namespace {
// Sizes of the appends since the last clear, in order.
std::vector<std::size_t> appends;
}  // namespace

void NoteOutput::Append(std::span<const std::uint8_t> bytes) { appends.push_back(bytes.size()); }

namespace {

// A braced list of one note's six functions in the order of the pieces; ## builds each name from
// the letter.
#define PIECES_OF(X)                                                                                              \
  {                                                                                                               \
    WriteNote##X##Piece1, WriteNote##X##Piece2, WriteNote##X##Piece3, WriteNote##X##Piece4, WriteNote##X##Piece5, \
        WriteNote##X##Piece6                                                                                      \
  }

TEST(Pieces, AppendTheirRunsTwelveBytesAtATime) {
  struct Case {
    std::array<NotePiece*, 6> pieces;
    std::size_t first;
    std::size_t last;
  };
  const std::vector<Case> notes = {
      {PIECES_OF(A), 1787, 316}, {PIECES_OF(B), 1788, 733}, {PIECES_OF(C), 1788, 733}, {PIECES_OF(D), 1788, 733},
      {PIECES_OF(E), 1788, 733}, {PIECES_OF(F), 1788, 733}, {PIECES_OF(G), 1788, 733}, {PIECES_OF(H), 1788, 1151},
  };
  for (std::size_t note = 0; note < notes.size(); ++note) {
    // Together these make up the file: for A, 1787 + 4 * 1788 + 316 = 9255 bytes.
    const std::array<std::size_t, 6> sizes = {notes[note].first, 1788, 1788, 1788, 1788, notes[note].last};
    for (std::size_t piece = 0; piece < sizes.size(); ++piece) {
      // Full twelves come first, then the rest: 1788 is 149 appends of 12, while 316 is 26 of them
      // and one of 4.
      std::vector<std::size_t> expected(sizes[piece] / 12, 12);
      if (sizes[piece] % 12 != 0) {
        expected.push_back(sizes[piece] % 12);
      }
      // The list is shared by all pieces, so without this the sizes of earlier ones would stay in
      // it.
      appends.clear();
      notes[note].pieces[piece]();
      EXPECT_EQ(appends, expected) << kLetters[note] << ", piece " << piece + 1;
    }
  }
}

}  // namespace
