/*
 * Gives the tests temporary folders, a shell with captured output and a way to judge the eight
 * notes in a folder. Shell runs a command in a working folder and keeps the captured output in
 * another, while OutputOf also insists on success. Survey sums up a folder in eight letters by
 * comparing each file with the reference that NotePath has the program make once.
 */
#include "tests/support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Longer than the longest note, which has 10091 bytes, so a file that is overwritten but not
// truncated shows up as '?'.
const std::string kOldContents(20'000, 'o');

char StateOf(const fs::path& file, char letter) {
  if (!fs::exists(file)) {
    return '-';
  }
  if (fs::is_directory(file)) {
    return 'd';
  }
  const std::string found = ReadFile(file);
  const std::string note = ReadFile(NotePath(letter));
  // This has to come before starts_with, since every string starts with the empty one.
  if (found.empty()) {
    return '0';
  }
  if (note.starts_with(found)) {
    return found == note ? 'N' : 'p';
  }
  return found == kOldContents ? 'o' : '?';
}

}  // namespace

TempFolder::TempFolder() {
  std::string name = fs::temp_directory_path() / "quimbral-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) {
    throw std::runtime_error("cannot make " + name);
  }
  path_ = fs::canonical(name);
  // mkdtemp opens the folder to its owner alone, but some tests run the program as another user.
  fs::permissions(path_, fs::perms::all);
}

TempFolder::~TempFolder() {
  // A test may have taken away the write permission, without which the files cannot be removed.
  fs::permissions(path_, fs::perms::all);
  fs::remove_all(path_);
}

void PrintTo(const Outcome& outcome, std::ostream* stream) {
  *stream << "status " << outcome.status << ", output [" << outcome.out << "], errors [" << outcome.err << "]";
}

Outcome Shell(const std::string& command, const fs::path& working_folder) {
  const TempFolder capture;
  const fs::path out = capture.Path() / "out";
  const fs::path err = capture.Path() / "err";
  // The redirection holds for the whole command, and a failed cd ends the shell before the command
  // starts.
  const std::string line = "exec </dev/null >" + Quoted(out) + " 2>" + Quoted(err) + "; cd " + Quoted(working_folder) +
                           " || exit\n" + command;
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

std::string OutputOf(const std::string& command, const fs::path& working_folder) {
  const Outcome outcome = Shell(command, working_folder);
  if (outcome.status != 0 || !outcome.err.empty()) {
    throw std::runtime_error(command + ": status " + std::to_string(outcome.status) + ", " + outcome.err);
  }
  return outcome.out;
}

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) {
    // A quote closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted += c == '\'' ? "'\\''" : std::string(1, c);
  }
  return quoted + "'";
}

std::string ReadFile(const fs::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot read " + path.string());
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

std::string FileName(char letter) { return letter + std::string(".wav"); }

void Install(const fs::path& program, const fs::path& folder) {
  fs::create_directories(folder);
  // Throws if the folder already holds the program.
  fs::copy(program, folder);
  fs::permissions(folder / program.filename(), fs::perms{0755});
}

fs::path NotePath(char letter) {
  static const TempFolder folder;
  // Only the first call finds the folder empty and runs the program; the static folder lasts until
  // the tests end.
  if (fs::is_empty(folder.Path())) {
    Install(kLinuxProgram, folder.Path());
    OutputOf("./Quimbral", folder.Path());
  }
  return folder.Path() / FileName(letter);
}

void PlantOldFiles(const fs::path& folder) {
  for (const char letter : kLetters) {
    std::ofstream(folder / FileName(letter)) << kOldContents;
    fs::permissions(folder / FileName(letter), fs::perms{0666});
  }
}

std::string Survey(const fs::path& folder) {
  std::string states;
  for (const char letter : kLetters) {
    states += StateOf(folder / FileName(letter), letter);
  }
  return states;
}
