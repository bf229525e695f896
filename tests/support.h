#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

inline constexpr std::string_view kLetters = "ABCDEFGH";
inline const fs::path kSources = SOURCE_FOLDER;
inline const fs::path kBuilds = BUILD_FOLDER;
inline const fs::path kLinuxProgram = kBuilds / "linux/bin/Quimbral";

// A new folder that every user may write to, removed with all it holds at the end of its scope.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

struct Outcome {
  int status;
  std::string out;
  std::string err;

  bool operator==(const Outcome&) const = default;
};
void PrintTo(const Outcome& outcome, std::ostream* stream);

inline const Outcome kSilentSuccess{0, "", ""};

Outcome Shell(const std::string& command, const fs::path& working_folder = "/");

// The output of a command that has to succeed without complaint.
std::string OutputOf(const std::string& command, const fs::path& working_folder = "/");

std::string Quoted(const std::string& word);
std::string ReadFile(const fs::path& path);
std::string FileName(char letter);

// Copies an executable into a folder, which is made if need be.
void Install(const fs::path& program, const fs::path& folder);

// The file as the Linux program writes it in an ordinary run.
fs::path NotePath(char letter);

// Puts eight older files, each longer than any note, where the notes go.
void PlantOldFiles(const fs::path& folder);

// What stands under the names A.wav to H.wav, a character each: "N" the complete note, "p" a prefix of it, "0" an empty
// file, "o" the old file, "d" a folder, "-" nothing, "?" anything else.
std::string Survey(const fs::path& folder);
