#include "notes/note_output.h"

#include <vector>

#include "platform/files.h"

namespace NoteOutput {
namespace {

// Room for any note, so that the buffer is allocated once.
constexpr std::size_t kBufferSize = 10 * 1024;

std::vector<std::uint8_t> buffer;

}  // namespace

void Open(const platform::Text& path) {
  platform::OpenOutput(path);
  buffer.clear();
  buffer.reserve(kBufferSize);
}

void Append(std::span<const std::uint8_t> bytes) { buffer.insert(buffer.end(), bytes.begin(), bytes.end()); }

void Close() {
  platform::AppendToOutput(buffer);
  platform::CloseOutput();
}

}  // namespace NoteOutput
