// The 64-bit Quimbral.exe at work. These tests run inside wine/with-wine, on a display of their own.

#include "tests/support.h"

namespace {

const fs::path kBinaries = kBuilds / "win64/bin";
const std::string kScripts = Quoted(kSources / "tests/wine");
const std::string kWatched = "timeout 30 " + kScripts + "/count-windows ";

// A folder that Wine knows as drive Q:.
struct Drive : TempFolder {
  Drive() { OutputOf("ln -sfn " + Quoted(Path()) + R"( "${WINEPREFIX:?}/dosdevices/q:")"); }
};

TEST(Wine, WritesTheSameFilesAsLinuxAndShowsNoWindow) {
  const std::string long_name(200, 'x');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"été 音楽", R"(Q:\été 音楽\Quimbral.exe)"},
      {".", R"(Q:\Quimbral.exe)"},
      {".", R"(\\?\Q:\Quimbral.exe)"},
      {long_name + "/" + long_name, R"(Q:\)" + long_name + R"(\)" + long_name + R"(\Quimbral.exe)"},
  };
  for (const auto& [name, program] : cases) {
    SCOPED_TRACE(program);
    const Drive drive;
    const fs::path folder = drive.Path() / name;
    Install(kBinaries / "Quimbral.exe", folder);
    PlantOldFiles(folder);

    EXPECT_EQ(Shell(kWatched + "$WINE " + Quoted(program)), (Outcome{0, "windows shown: 0\n", ""}));
    EXPECT_EQ(Survey(folder), "NNNNNNNN");
  }
}

TEST(Wine, AFailureShowsOneMessageBoxAndEndsWithStatus1) {
  const std::string run = kWatched + kScripts + "/dismiss-message " + Quoted(kBinaries / "read_message_box.exe") + " ";
  const std::string program = R"( 'Q:\Quimbral.exe')";
  const std::string disk_full_at_e = "strace -o /dev/null -P \"$PWD/E.wav\" -e inject=write,pwrite64:error=ENOSPC ";
  struct Case {
    std::string command;
    std::string message;
    std::string left;
  };
  const std::vector<Case> cases = {
      {"rm D.wav; mkdir D.wav; " + run + "$WINE" + program, R"(Q:\\D.wav : un dossier porte ce nom.)", "NNNdoooo"},
      {run + "$WINE " + Quoted(kBinaries / "hold_open.exe") + R"( 'Q:\C.wav')" + program,
       R"(Q:\\C.wav : fichier utilisé par un autre programme.)", "NNoooooo"},
      {run + disk_full_at_e + "$WINE" + program, R"(Q:\\E.wav : espace disque insuffisant.)", "NNNN0ooo"},
  };
  for (const Case& test : cases) {
    const Drive drive;
    Install(kBinaries / "Quimbral.exe", drive.Path());
    PlantOldFiles(drive.Path());

    EXPECT_EQ(Shell(test.command, drive.Path()),
              (Outcome{1, "Impossible d'écrire " + test.message + "\nwindows shown: 1\n", ""}));
    EXPECT_EQ(Survey(drive.Path()), test.left);
  }
}

TEST(Wine, BuildsTheFormAsDescribed) {
  // The form's style is caption and system menu: not visible, no sizing frame, no minimise or maximise button.
  // Picture1 is an icon with a border and a tab stop, Label1 a centred text. The screen has 96 pixels to the inch.
  const std::string settings = R"(form "Quimbral" style 04C80000 at 168,117 size 431x67
created "" style 50810203 at 78,15 size 34x34
created "Quimbral" style 50000001 at 133,19 size 227x24
first in the tab order: "Quimbral"
background is the window colour: 1, foreground the text colour: 1
font "MS Sans Serif" height -18 weight 700 charset 0 italic 0 underline 0 strikeout 0
)";
  const std::string large = ReadFile(kSources / "resources/icon32.txt");
  const std::string small = ReadFile(kSources / "resources/icon16.txt");
  EXPECT_EQ(OutputOf(kWatched + "$WINE " + Quoted(kBinaries / "form_probe.exe")),
            settings + "large icon\n" + large + "small icon\n" + small + "picture\n" + large +
                "still there after unloading: 0\nwindows shown: 0\n");
}

}  // namespace
