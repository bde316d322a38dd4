// Little-endian numbers inside the format's byte arrays.
#pragma once

#include <cstdint>
#include <cstring>

inline std::int32_t ReadInt32(const std::uint8_t* bytes) {
  std::uint32_t value = 0;
  // Byte n supplies bits 8n to 8n+7, so the bytes 01 00 00 80 give 0x80000001, which the cast
  // turns negative.
  for (int n = 0; n < 4; ++n) value |= std::uint32_t{bytes[n]} << (8 * n);
  return static_cast<std::int32_t>(value);
}

inline std::int64_t ReadInt64(const std::uint8_t* bytes) {
  std::uint64_t value = 0;
  for (int n = 0; n < 8; ++n) value |= std::uint64_t{bytes[n]} << (8 * n);
  return static_cast<std::int64_t>(value);
}

inline void WriteInt32(std::uint8_t* bytes, std::int32_t value) {
  // The inverse of ReadInt32: byte n gets bits 8n to 8n+7 of the value's two's-complement form.
  for (int n = 0; n < 4; ++n) bytes[n] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * n));
}
