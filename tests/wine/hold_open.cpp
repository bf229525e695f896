// hold_open FILE PROGRAM: runs the program while holding the file open as a player would, and passes on its status.

#include <process.h>
#include <windows.h>

int main(int argc, char** argv) {
  if (argc != 3 ||
      CreateFileA(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr) == INVALID_HANDLE_VALUE) {
    return 2;
  }
  return static_cast<int>(_spawnl(_P_WAIT, argv[2], argv[2], nullptr));
}
