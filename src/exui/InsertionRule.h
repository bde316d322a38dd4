// What an edit box admits of an insertion (typed, pasted or committed by an
// input method), the same rule for both kits: only what comes before its
// first line break or NUL; nothing when it holds a character GBK cannot
// hold, or anything but digits where only digits are allowed; and, under a
// maximum in GBK bytes, the longest head of whole characters that still
// fits beside the bytes the box keeps.
#pragma once

#include "runtime/Text.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace exui {

// A UTF-16 text's GBK bytes as the kit converts them; false when a character
// has no GBK form.
using GbkOf = std::function<bool(std::u16string_view text, Text& gbk)>;

struct InsertionLimits {
  unsigned inputFilter = 0;
  int maxLength = 0;          // bytes, 0 for none
  std::size_t keptBytes = 0;  // what the insertion does not replace, in GBK bytes
};

// The admitted part of text; empty when it is refused.
std::u16string AdmittedInsertion(std::u16string_view text, const InsertionLimits& limits, const GbkOf& gbkOf);

// The GBK length of text (what converts of it).
std::size_t GbkLength(std::u16string_view text, const GbkOf& gbkOf);

}  // namespace exui
