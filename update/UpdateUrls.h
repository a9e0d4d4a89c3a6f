#pragma once

#include <string>

// The update server's addresses. The host is a build setting (NUMIVOX_UPDATE_HOST, "host" or "host:port");
// both are HTTPS so that nobody on the way can fake a newer version or the page it leads to.
std::string VersionFileUrl();
std::string DownloadPageUrl();
