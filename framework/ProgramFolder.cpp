/*
 * Defines the program folder's text; it stays empty until assigned.
 */
#include "framework/ProgramFolder.h"

std::string g_strProgramFolder;
