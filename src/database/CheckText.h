// The password check text stored in a "WCDB" header and used in page keys.
#pragma once

#include "runtime/Text.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The MD5 digest of the password's bytes as 32 lowercase hexadecimal digits,
// digest byte 15 first and byte 0 last (the reverse of the usual MD5 text).
Text MakeCheckText(const Text& password);

// MD5 (RFC 1321), for the password check text.
using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest Md5(const void* bytes, std::size_t count);
