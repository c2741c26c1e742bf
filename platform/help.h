// The help window: F1 in any window of the program opens its help file.
#pragma once

#include <string>

namespace plat::help {

void setHelpFile(const std::string& path);
const std::string& helpFile();
// Sends the F1 key to the active window, as a keyboard press would.
void sendF1();
// Opens the help window on the help file (what F1 does); nothing when no help file is set.
void show();
// How many times the help window was opened (tests).
int timesShown();

}  // namespace plat::help
