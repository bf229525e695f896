// Runs of the Linux program in which the file system fails.

#include <unistd.h>

#include "tests/support.h"

namespace {

// A folder with the program and eight old files.
struct Scene : TempFolder {
  Scene() {
    Install(kLinuxProgram, Path());
    PlantOldFiles(Path());
  }

  Outcome Failure(char letter, const std::string& cause) const {
    return {1, "", "Impossible d'écrire " + (Path() / FileName(letter)).string() + " : " + cause + ".\n"};
  }
};

// The trace itself goes to /dev/null, so that standard error holds only what the program writes.
std::string Injecting(const std::string& fault) { return "strace -o /dev/null -e inject=" + fault + " ./Quimbral"; }

TEST(Failure, RealOnesAreReportedAndStopTheRun) {
  // Root ignores permission bits.
  const std::string as_user = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  struct Case {
    std::string command;
    char letter;
    std::string cause;
    std::string left;
  };
  // The run stops at the failing note, so those after it stay untouched. Under the limit of 9500
  // bytes A fits with its 9255, while B, 9673 long, is cut short. On the small disk A to D take
  // twelve pages and E gets the last two, 8192 of its 9673 bytes.
  const std::vector<Case> cases = {
      {"chmod a-w C.wav; " + as_user + "./Quimbral", 'C', "accès refusé", "NNoooooo"},
      {"rm ?.wav; chmod a-w .; " + as_user + "./Quimbral", 'A', "accès refusé", "--------"},
      {"rm D.wav; mkdir D.wav; ./Quimbral", 'D', "un dossier porte ce nom", "NNNdoooo"},
      {"prlimit --fsize=9500 ./Quimbral", 'B', "taille de fichier maximale dépassée", "Npoooooo"},
      {R"(unshare --map-root-user --mount sh -c 'mount --bind -o ro "$PWD" "$PWD" && "$PWD/Quimbral"')", 'A',
       "disque protégé en écriture", "oooooooo"},
      // A disk of fourteen pages, three for each note, covers the folder; what is left on it is copied out.
      {R"(rm ?.wav; mkdir disk; unshare --map-root-user --mount sh -c '
            mount -t tmpfs -o size=56k none disk && touch disk/Quimbral && mount --bind Quimbral disk/Quimbral &&
            mount --rbind disk "$PWD" && "$PWD/Quimbral"; status=$?; cp disk/?.wav .; exit $status')",
       'E', "espace disque insuffisant", "NNNNp---"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.command);
    const Scene scene;
    EXPECT_EQ(Shell(test.command, scene.Path()), scene.Failure(test.letter, test.cause));
    EXPECT_EQ(Survey(scene.Path()), test.left);
  }
}

// Relies on the program making one openat, one write and one close for each note and no others
// before them, so that call i + 1 belongs to the note kLetters[i].
TEST(Failure, OfEachOpenWriteAndCloseInTurn) {
  struct Case {
    std::string fault;
    std::string cause;
    // A failed open leaves the old file, a failed write finds it already emptied, and a failed
    // close comes after all the bytes are in.
    char file_in_hand;
  };
  for (const Case& test : {Case{"openat:error=EMFILE", "erreur système 24", 'o'},
                           Case{"write:error=ENOSPC", "espace disque insuffisant", '0'},
                           Case{"close:error=EIO", "erreur d'entrée-sortie", 'N'}}) {
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
      const std::string fault = test.fault + ":when=" + std::to_string(i + 1);
      SCOPED_TRACE(fault);
      const Scene scene;
      EXPECT_EQ(Shell(Injecting(fault), scene.Path()), scene.Failure(kLetters[i], test.cause));
      // For the third write, i is 2 and the folder reads NN0ooooo.
      EXPECT_EQ(Survey(scene.Path()), std::string(i, 'N') + test.file_in_hand + std::string(7 - i, 'o'));
    }
  }
}

TEST(Failure, InterruptedAndShortWritesAreCarriedOn) {
  const Scene scene;
  // Calls 1, 3, 5 and so on are interrupted, so each note needs a second write.
  EXPECT_EQ(Shell(Injecting("write:error=EINTR:when=1+2"), scene.Path()), kSilentSuccess);
  EXPECT_EQ(Survey(scene.Path()), "NNNNNNNN");

  // strace only claims that the 100 bytes were written, so the file holds just what was carried on.
  EXPECT_EQ(Shell(Injecting("write:retval=100:when=1"), scene.Path()), kSilentSuccess);
  EXPECT_TRUE(ReadFile(scene.Path() / "A.wav") == ReadFile(NotePath('A')).substr(100));
}

TEST(Failure, TheMessageStaysOutOfTheFileWhenStandardErrorIsClosed) {
  const Scene scene;
  // With descriptor 2 closed, the next file opened gets that number, and a message sent there
  // would land in A.wav. Only the first write is made to fail, so such a message would get through
  // and the file would not be empty.
  const std::string command = "strace -o /dev/null -e inject=write:error=EIO:when=1 sh -c 'exec ./Quimbral 2>&-'";
  EXPECT_EQ(Shell(command, scene.Path()).status, 1);
  EXPECT_EQ(Survey(scene.Path()), "0ooooooo");
}

}  // namespace
