/*
 * Builds both addresses by joining string literals around the host macro.
 */
#include "update/UpdateUrls.h"

std::string VersionFileUrl() { return "https://" NUMIVOX_UPDATE_HOST "/numivox/NXVersionCheck.txt"; }

std::string DownloadPageUrl() { return "https://" NUMIVOX_UPDATE_HOST "/Numivox/download.htm"; }
