/*
 * One global slot; registering again overwrites the earlier routine.
 */
#include "runtime/ShutdownRoutine.h"

#include <utility>

namespace {
ShutdownRoutine slot = nullptr;
}

void RegisterShutdownRoutine(ShutdownRoutine routine) { slot = routine; }

void RunShutdownRoutine() {
  // The slot is emptied before the call, so the routine runs once, and a routine that registers
  // anew keeps its new registration.
  if (ShutdownRoutine routine = std::exchange(slot, nullptr)) routine();
}

void ClearShutdownRoutine() { slot = nullptr; }
