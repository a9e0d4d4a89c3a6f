#pragma once

#include <string>

// The executable's folder, in its real letter case, with a trailing '/'. The start-up sets it before any
// window exists; the speech and the help dialog find their data below it.
extern std::string g_strProgramFolder;
