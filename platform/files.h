#pragma once

#include <cstdint>
#include <span>

#include "platform/text.h"

// One output file is open at a time. An operation that fails does not return: see platform/failure.h.
namespace platform {

// The folder that holds the running executable. It ends in a separator only if it is a root.
Text ProgramFolder();

// Creates or empties a file. On every system `path` is a folder, a backslash and the file's name.
void OpenOutput(const Text& path);

void AppendToOutput(std::span<const std::uint8_t> bytes);

void CloseOutput();

}  // namespace platform
