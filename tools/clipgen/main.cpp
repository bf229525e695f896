/*
 * Writes all clips of the scale into the given folder; a wrong argument count exits with 2, an
 * exception with 1.
 */
#include <exception>
#include <iostream>

#include "tools/clipgen/clips.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: clipgen FOLDER\n";
    return 2;
  }
  try {
    clipgen::WriteClips(clipgen::Scale(), argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "clipgen: " << error.what() << '\n';
    return 1;
  }
}
