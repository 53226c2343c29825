#pragma once

// The diary's first opening in a run is timed in a fresh process of the
// benchmark program itself, started with a flag and a program folder: it
// shows the menu, presses 食事記録, and prints the microseconds to the
// first paint of the filled window.
namespace DiaryOpeningChild {

bool isChild(int argc, char **argv);
int run(int argc, char **argv);

}  // namespace DiaryOpeningChild
