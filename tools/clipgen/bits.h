#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace clipgen {

using Bits = std::vector<bool>;
using Bytes = std::vector<std::uint8_t>;

// Appends `value` as `width` bits, the most significant first.
inline void Put(Bits& bits, std::uint32_t value, int width) {
  if (std::uint64_t{value} >> width != 0) {
    throw std::runtime_error(std::to_string(value) + " does not fit a field of " + std::to_string(width) + " bits");
  }
  for (int shift = width - 1; shift >= 0; --shift) {
    bits.push_back((value >> shift & 1) != 0);
  }
}

inline Bytes ToBytes(const Bits& bits) {
  Bytes bytes((bits.size() + 7) / 8);
  for (std::size_t i = 0; i < bits.size(); ++i) {
    bytes[i / 8] |= bits[i] ? 0x80 >> i % 8 : 0;
  }
  return bytes;
}

}  // namespace clipgen
