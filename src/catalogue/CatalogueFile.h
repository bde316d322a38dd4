// The access password of the catalogue files. It is a setting: the
// environment variable KARVENLO_CATALOGUE_PASSWORD when it is set and not
// empty, converted from UTF-8 to GBK like every text of the program, else the
// password the shipped catalogues are made with. Never shown or logged.
#pragma once

#include "runtime/Text.h"

// Read once, on the first call (made at start-up).
const Text& CataloguePassword();
