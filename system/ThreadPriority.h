#pragma once

namespace ThreadPriority {

// Lets the calling thread give way to the others, the window's thread and
// the display server first: for work in the background that the user is
// not yet waiting for. It still gets its share of a busy machine, only a
// smaller one. Lasts as long as the thread; where the system offers no way,
// nothing changes.
void yieldToForeground();

}  // namespace ThreadPriority
