/*
 * Sleeps the calling thread only for a positive count; zero or a negative count returns at once.
 */
#include "runtime/Pause.h"

#include <chrono>
#include <thread>

void Pause(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
