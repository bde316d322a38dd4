// How one fuzz input holds both files: a 4-byte little-endian length n, one
// byte s for the database file's length, then the database file's n bytes
// (fewer if the input ends), then the memo file's bytes. An input shorter
// than 5 bytes is a database file alone.
//
// s from 1 to kLargestSparseShift makes the database file 2^s bytes long
// when that is more than its bytes: a sparse file whose hole reads as zeros,
// so a few bytes describe records far apart or a field as wide as the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr const char* kFuzzPassword = "fuzzpass";

// 1 GiB: far beyond what fits in an input, so that a field table, a field
// or the records of a file can lie far beyond its bytes, as in the hostile
// files the engine bounds (a huge field count, a field 2 GB wide, records
// gigabytes apart). The engine reads such tables and texts in pieces and
// reaches far pages from kept keystream checkpoints, so an input still
// costs well under a millisecond; a larger size would mostly measure the
// keystream walk to pages past it.
inline constexpr int kLargestSparseShift = 30;

struct FuzzFiles {
  std::string data;
  std::string memo;
  int sparseShift = 0;  // 0: the database file is just its bytes

  std::uint64_t DataLength() const {
    const std::uint64_t sparse = sparseShift > 0 ? std::uint64_t{1} << sparseShift : 0;
    return sparse > data.size() ? sparse : data.size();
  }
};

inline constexpr std::size_t kFuzzHeaderSize = 5;

inline FuzzFiles SplitFuzzInput(const std::uint8_t* bytes, std::size_t size) {
  if (size < kFuzzHeaderSize) {
    return {std::string(reinterpret_cast<const char*>(bytes), size), {}};
  }
  const std::size_t length =
      std::size_t{bytes[0]} | std::size_t{bytes[1]} << 8 | std::size_t{bytes[2]} << 16 | std::size_t{bytes[3]} << 24;
  const int shift = bytes[4];
  const std::size_t rest = size - kFuzzHeaderSize;
  const std::size_t dataSize = length < rest ? length : rest;
  const char* first = reinterpret_cast<const char*>(bytes + kFuzzHeaderSize);
  return {std::string(first, dataSize), std::string(first + dataSize, rest - dataSize),
          shift <= kLargestSparseShift ? shift : 0};
}

inline std::string JoinFuzzInput(const FuzzFiles& files) {
  std::string input(kFuzzHeaderSize, '\0');
  for (int n = 0; n < 4; ++n) input[n] = static_cast<char>(files.data.size() >> (8 * n));
  input[4] = static_cast<char>(files.sparseShift);
  return input + files.data + files.memo;
}
