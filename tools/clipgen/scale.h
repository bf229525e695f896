#pragma once

#include <vector>

#include "tools/clipgen/plan.h"
#include "tools/clipgen/recipe.h"

namespace clipgen {

struct Note {
  char letter;
  Recipe recipe;
  StreamPlan plan;
};

// Each has its own source in scale/.
Note NoteA();
Note NoteB();
Note NoteC();
Note NoteD();
Note NoteE();
Note NoteF();
Note NoteG();
Note NoteH();

inline std::vector<Note> Scale() { return {NoteA(), NoteB(), NoteC(), NoteD(), NoteE(), NoteF(), NoteG(), NoteH()}; }

}  // namespace clipgen
