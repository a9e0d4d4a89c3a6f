#pragma once

#include <filesystem>
#include <string>

// Checks made before the program's first window, each giving one line for stderr that says what is wrong
// and how to fix it; an empty text when all is well.

// Sound/ or Help/ is missing from the program folder: the program runs, but says nothing or shows no help.
std::string MissingDataProblem(const std::filesystem::path& programFolder);
