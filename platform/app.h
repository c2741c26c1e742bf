// Program start and end: application set-up, and ending the program at once from anywhere.
#pragma once

#include <functional>

class QApplication;

namespace plat {

// Font substitutions, the F1 key and the random seed (once).
void initApplication(QApplication& app);
// Ends the program at once, closing every window (tests replace it).
[[noreturn]] void endProgram();
void setEndProgramHook(std::function<void()> hook);  // the hook may throw to unwind a test

}  // namespace plat
