#pragma once

#include <filesystem>
#include <string>

// Checks made before the program's first window, each giving one line for stderr that says what is wrong
// and how to fix it; an empty text when all is well.

// The X display named by display (the value of DISPLAY; null when it is unset) cannot be reached. Without
// one Qt aborts with a list of its platform plugins, which tells a user nothing.
std::string XDisplayProblem(const char* display);

// Sound/ or Help/ is missing from the program folder: the program runs, but says nothing or shows no help.
std::string MissingDataProblem(const std::filesystem::path& programFolder);
