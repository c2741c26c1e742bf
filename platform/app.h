// Program start and end: application set-up, and ending the program at once from anywhere.
#pragma once

#include <functional>

class QApplication;

namespace plat {

// What the process settles before its application object exists; the first call of main.
void prepareProcess();
// Font substitutions, the F1 key and the random seed (once).
void initApplication(QApplication& app);
// Ends the program at once with the exit status, closing every window.
[[noreturn]] void endProgram(int status = 0);
// Runs first when the program ends, given its exit status (tests watch the end with it); the
// program ends after it.
void setEndProgramHook(std::function<void(int status)> hook);

}  // namespace plat
