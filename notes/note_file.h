#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

struct FrameForm {
  std::uint16_t nChannels;
  std::uint32_t nSamplesPerSec;
};

inline constexpr FrameForm kMpeg1Form{.nChannels = 2, .nSamplesPerSec = 44'100};
inline constexpr FrameForm kMpeg2Form{.nChannels = 1, .nSamplesPerSec = 22'050};

// The bytes of one note file, laid out by the compiler: a RIFF WAVE head, the clip's MPEG Layer III frames and one
// zero byte. There is no "fact" chunk, and the zero byte lies outside the RIFF form; both are part of the format.
template <std::size_t FrameCount>
class NoteFile {
  static constexpr std::size_t kHeadSize = 58;
  static constexpr std::size_t kFrameSize = 418;
  static constexpr std::size_t kDataSize = FrameCount * kFrameSize;
  static constexpr std::size_t kChunkHeadSize = 8;

 public:
  // A clip of any other size does not compile.
  consteval NoteFile(FrameForm form, std::span<const std::uint8_t, kDataSize> clip) {
    PutCode("RIFF");
    Put32(kHeadSize + kDataSize - kChunkHeadSize);
    PutCode("WAVE");

    PutCode("fmt ");
    Put32(30);      // the size of the MPEGLAYER3WAVEFORMAT record that follows
    Put16(0x0055);  // wFormatTag: MPEG Layer-3
    Put16(form.nChannels);
    Put32(form.nSamplesPerSec);
    Put32(128'000 / 8);  // nAvgBytesPerSec
    Put16(1);            // nBlockAlign
    Put16(0);            // wBitsPerSample
    Put16(12);           // cbSize: the bytes after this field
    Put16(1);            // wID: MPEG
    Put32(0);            // fdwFlags: each frame says whether it is padded
    Put16(1);            // nBlockSize: 1 on purpose, not the frame size
    Put16(1);            // nFramesPerBlock
    Put16(0);            // nCodecDelay

    PutCode("data");
    Put32(kDataSize);
    for (const std::uint8_t byte : clip) {
      Put8(byte);
    }

    Put8(0);
  }

  // Bytes `First` to `Last`, both included.
  template <std::size_t First, std::size_t Last>
  constexpr std::span<const std::uint8_t> Run() const {
    return std::span(bytes_).template subspan<First, Last + 1 - First>();
  }

 private:
  constexpr void Put8(std::uint8_t value) { bytes_[size_++] = value; }

  constexpr void Put16(std::uint16_t value) {
    Put8(value & 0xFF);
    Put8(value >> 8);
  }

  constexpr void Put32(std::uint32_t value) {
    Put16(value & 0xFFFF);
    Put16(value >> 16);
  }

  constexpr void PutCode(std::string_view code) {
    for (const char letter : code) {
      Put8(letter);
    }
  }

  std::array<std::uint8_t, kHeadSize + kDataSize + 1> bytes_{};
  std::size_t size_ = 0;
};
