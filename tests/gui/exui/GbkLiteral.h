// Test texts are written in UTF-8 here and handed to the kit as GBK.
#pragma once

#include "runtime/Text.h"

inline Text Gbk(const char* utf8)
{
    return Utf8ToGbk(utf8);
}
