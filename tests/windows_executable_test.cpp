// The 32-bit Quimbral.exe, read back by tools that are not ours.

#include "tests/support.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

const fs::path kExecutable = kBuilds / "win32/bin/Quimbral.exe";

TEST(WindowsExecutable, IsASmallSelfContained32BitProgramWithoutConsole) {
  const std::string dump = "i686-w64-mingw32-objdump -p " + Quoted(kExecutable);
  EXPECT_THAT(OutputOf(dump), AllOf(HasSubstr("pei-i386"), HasSubstr("(Windows GUI)"), HasSubstr("DYNAMIC_BASE"),
                                    HasSubstr("NX_COMPAT"), HasSubstr("HIGHLOW")));
  EXPECT_EQ(OutputOf(dump + " | sed -n 's/.*DLL Name: //p' | tr A-Z a-z | sort | xargs"),
            "gdi32.dll kernel32.dll msvcrt.dll user32.dll\n");
  EXPECT_LE(fs::file_size(kExecutable), 400 * 1024);
}

TEST(WindowsExecutable, HoldsTheIconAsDrawn) {
  EXPECT_EQ(OutputOf("wrestool --list " + Quoted(kExecutable) + " | sed 's/ offset=[^ ]*//'"),
            "--type=3 --name=30001 --language=0 [type=icon size=744]\n"
            "--type=3 --name=30002 --language=0 [type=icon size=296]\n"
            "--type=14 --name=1 --language=0 [type=group_icon size=36]\n"
            "--type=16 --name=1 --language=0 [type=version size=736]\n");

  const TempFolder folder;
  OutputOf("wrestool --extract --type=14 --output=icon.ico " + Quoted(kExecutable), folder.Path());
  for (const std::size_t size : {32, 16}) {
    const std::string width = std::to_string(size);
    const std::string rgba = OutputOf("icotool --extract --bit-depth=4 --width=" + width +
                                          " --output=- icon.ico | ffmpeg -v error -i - -f rawvideo -pix_fmt rgba -",
                                      folder.Path());
    std::string drawing;
    for (std::size_t pixel = 0; pixel < rgba.size() / 4; ++pixel) {
      ASSERT_EQ(rgba.substr(4 * pixel, 3), std::string(3, '\0')) << "every pixel is black";
      drawing += rgba[4 * pixel + 3] == 0 ? "." : "#";
      drawing += pixel % size == size - 1 ? "\n" : "";
    }
    EXPECT_EQ(drawing, ReadFile(kSources / "resources" / ("icon" + width + ".txt")));
  }
}

TEST(WindowsExecutable, HoldsTheVersionRecord) {
  EXPECT_THAT(OutputOf("LC_ALL=C exiftool -S -n -EXE:all " + Quoted(kExecutable)), testing::EndsWith(R"(
FileVersionNumber: 2011.0.0.0
ProductVersionNumber: 2011.0.0.0
FileFlagsMask: 0
FileFlags: 0
FileOS: 4
ObjectFileType: 1
FileSubtype: 0
LanguageCode: 040C
CharacterSet: 04B0
Comments: Quimbral
CompanyName: Quimbral
FileDescription: Quimbral
LegalCopyright: © Les auteurs de Quimbral
ProductName: Quimbral
FileVersion: 2011.00
ProductVersion: 2011.00
InternalName: Quimbral
OriginalFileName: Quimbral.exe
)"));
  const std::string translation = "wrestool --extract --raw --type=16 " + Quoted(kExecutable) + " | tail -c 4";
  EXPECT_EQ(OutputOf(translation), "\x0C\x04\xB0\x04");
}

}  // namespace
