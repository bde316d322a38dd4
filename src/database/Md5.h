// MD5 (RFC 1321), for the password check text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest Md5(const void* bytes, std::size_t count);
