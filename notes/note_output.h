#pragma once

#include <cstdint>
#include <span>

#include "platform/text.h"

// The one note file that is being written. Appends gather in memory and reach the disk in one write, at the close.
namespace NoteOutput {

void Open(const platform::Text& path);
void Append(std::span<const std::uint8_t> bytes);
void Close();

}  // namespace NoteOutput
