// Typing into the search box while a load runs, through the real main
// window. A typist thread hands the window system one key at a time at a
// steady pace, so that keys arrive while a load is under way, as they do
// from a keyboard; a queue filled before the first key is handled cannot
// show what a load does about keys that come later.
//
// For each catalogue size: the engine's bare pass, one load of the final
// text, and the word typed at two paces. A typing case's time runs from the
// last key to the final list (the list that the load of the whole word
// shows), with counters for the loads run to their end and those given up.
#pragma once

#include "bench/catalogue/RatioSummary.h"
#include "runtime/Text.h"

#include <string>
#include <vector>

namespace benchcat {

// Writes the 100,000-record catalogue the larger cases read into the run
// directory's Data/, and removes it.
bool WriteTypingBenchCatalogue();
void RemoveTypingBenchCatalogue();

// The names of one size's cases.
struct TypingPlan {
  std::string enginePass;
  std::string oneLoad;
  std::vector<std::string> typing;
};

// Registers the cases over the catalogue of category code, of records
// records, named "Typing<size>/...".
TypingPlan RegisterTypingBenchmarks(const std::string& size, const Text& code, int records);
// The same over the larger catalogue.
TypingPlan RegisterLargeTypingBenchmarks();

// Writes each typing case's time to the final list set against one load of
// the final text and against the engine's bare pass.
void PrintTypingFigures(const RatioSummary& summary, const TypingPlan& plan);

}  // namespace benchcat
