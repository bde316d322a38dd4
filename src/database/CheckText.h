// The password check text stored in a "WCDB" header and used in page keys.
#pragma once

#include "runtime/Text.h"

// The MD5 digest of the password's bytes as 32 lowercase hexadecimal digits,
// digest byte 15 first and byte 0 last (the reverse of the usual MD5 text).
Text MakeCheckText(const Text& password);
