// The least that any program can do to leave eight files of these sizes in the working folder.

#include <fcntl.h>
#include <unistd.h>

int main(void) {
  static const int sizes[8] = {9255, 9673, 9673, 9673, 9673, 9673, 9673, 10091};
  static char bytes[10091];
  char name[] = "A.wav";
  for (int i = 0; i < 8; ++i, ++name[0]) {
    const int file = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (file < 0 || write(file, bytes, sizes[i]) != sizes[i] || close(file) != 0) {
      return 1;
    }
  }
  return 0;
}
