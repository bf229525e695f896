// Runs of the Linux program that succeed.

#include "tests/support.h"

namespace {

// The program is started from another folder, so a file written to the working folder instead of
// beside the program would turn up in elsewhere.
TEST(Program, WritesEightFilesBesideItselfAndNothingElse) {
  const TempFolder folder;
  const TempFolder elsewhere;
  Install(kLinuxProgram, folder.Path());

  EXPECT_EQ(Shell(Quoted(folder.Path() / "Quimbral"), elsewhere.Path()), kSilentSuccess);
  // The nine entries are the eight notes and the program.
  EXPECT_EQ(OutputOf("ls -A | wc -l; stat -c %s ?.wav | xargs", folder.Path()),
            "9\n9255 9673 9673 9673 9673 9673 9673 10091\n");
  EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

TEST(Program, ReplacesLongerFilesOneAtATimeWithOneWriteEach) {
  const TempFolder folder;
  Install(kLinuxProgram, folder.Path());
  PlantOldFiles(folder.Path());

  const Outcome trace = Shell("strace -qq -e trace=openat,write,close ./Quimbral", folder.Path());
  // strace writes to standard error. The pattern has to match all of it, so a second write, a call
  // on another file or an open before the previous close fails the test.
  std::string expected;
  for (const char letter : kLetters) {
    expected += "openat[^\n]*/" + FileName(letter) + "[^\n]*\nwrite[^\n]*\nclose[^\n]*\n";
  }
  EXPECT_THAT(trace.err, testing::MatchesRegex(expected));
  EXPECT_EQ(Survey(folder.Path()), "NNNNNNNN");
}

TEST(Program, FindsItsFolderInAwkwardPlaces) {
  std::string long_path = "deep";
  // Steps of 101 characters, starting from 4, end at 3842. That leaves room for the temporary
  // folder and the file name below the 4096 that Linux allows for a path.
  while (long_path.size() < 3'800) {
    long_path += "/" + std::string(100, 'x');
  }
  // Each command starts one level above the folder, with the folder's path in $F.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"with spaces", R"("$F/Quimbral")"},
      {"été 音楽", R"("$F/Quimbral")"},
      {"not \xFF\xFE UTF-8", R"("$F/Quimbral")"},
      {R"(back\slash\)", R"("$F/Quimbral")"},
      {long_path, R"("$F/Quimbral")"},
      {"linked", R"(ln -s "$F/Quimbral" link && ./link)"},
      {"on the path", R"(PATH="$F" Quimbral)"},
      {"with arguments", R"(env -i "$F/Quimbral" --help /tmp)"},
      {"under a false name", R"(bash -c 'exec -a /tmp/other "$0"' "$F/Quimbral")"},
      {"root without proc", R"(unshare --map-root-user --root="$F" /Quimbral)"},
      {"root with proc", R"(mkdir "$F/proc" && unshare --map-root-user --mount sh -c \
                              'mount --rbind /proc "$0/proc" && unshare --root="$0" /Quimbral' "$F")"},
  };
  for (const auto& [name, command] : cases) {
    // Cut short because of the long path.
    SCOPED_TRACE(name.substr(0, 40));
    const TempFolder parent;
    const fs::path folder = parent.Path() / name;
    Install(kLinuxProgram, folder);

    // F is set from a quoted word, so that spaces, backslashes and invalid UTF-8 arrive unchanged.
    EXPECT_EQ(Shell("F=" + Quoted(folder) + "; " + command, parent.Path()), kSilentSuccess);
    EXPECT_EQ(Survey(folder), "NNNNNNNN");
  }
}

TEST(Program, RunsCleanUnderAsanAndUbsan) {
  const TempFolder folder;
  Install(kBuilds / "sanitize/bin/Quimbral", folder.Path());

  // A sanitizer's report goes to standard error, which Shell captures, and would break this
  // comparison.
  EXPECT_EQ(Shell("./Quimbral", folder.Path()), kSilentSuccess);
  EXPECT_EQ(Survey(folder.Path()), "NNNNNNNN");
}

}  // namespace
