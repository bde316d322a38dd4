// A pause that blocks the calling thread and processes no events.
#pragma once

// A negative value counts as 0.
void Pause(int milliseconds);
