// The program's one global variable: the code of the category last switched
// to; empty until the start-up switch to spells.
#pragma once

#include "runtime/Text.h"

extern Text currentCategory;
