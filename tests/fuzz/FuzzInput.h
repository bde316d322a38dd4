// How one fuzz input holds both files: a 4-byte little-endian length n, then
// the database file's n bytes (fewer if the input ends), then the memo
// file's bytes. An input shorter than 4 bytes is a database file alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr const char* kFuzzPassword = "fuzzpass";

struct FuzzFiles {
  std::string data;
  std::string memo;
};

inline FuzzFiles SplitFuzzInput(const std::uint8_t* bytes, std::size_t size) {
  if (size < 4) return {std::string(reinterpret_cast<const char*>(bytes), size), {}};
  const std::size_t length = std::size_t{bytes[0]} | std::size_t{bytes[1]} << 8 | std::size_t{bytes[2]} << 16 |
                             std::size_t{bytes[3]} << 24;
  const std::size_t dataSize = length < size - 4 ? length : size - 4;
  const char* rest = reinterpret_cast<const char*>(bytes + 4);
  return {std::string(rest, dataSize), std::string(rest + dataSize, size - 4 - dataSize)};
}

inline std::string JoinFuzzInput(const FuzzFiles& files) {
  std::string input(4, '\0');
  for (int n = 0; n < 4; ++n) input[n] = static_cast<char>(files.data.size() >> (8 * n));
  return input + files.data + files.memo;
}
