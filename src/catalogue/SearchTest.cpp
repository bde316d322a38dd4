/*
 * Search filter for the catalogue list. Any result from FindText other than -1 keeps the record,
 * so a match at any position counts.
 */
#include "catalogue/SearchTest.h"

#include "runtime/TraditionalToSimplified.h"

bool PassesSearchTest(const Text& edid, const Text& name, const Text& filter) {
  return FindText(edid, filter) != -1 || FindText(name, filter) != -1 ||
         FindText(ConvertTraditionalToSimplified(edid), filter) != -1 ||
         FindText(ConvertTraditionalToSimplified(name), filter) != -1;
}
