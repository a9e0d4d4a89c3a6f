#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Version stamps compiled into this build.
inline constexpr std::string_view kThisBuildStamp = "NXVersionStamp3";
inline constexpr std::string_view kEarlierBuildStamps[] = {"NXVersionStamp2", "NXVersionStamp1"};
// Every stamp begins with this.
inline constexpr std::string_view kStampPrefix = "NXVersionStamp";

// Only this many bytes of the version file count.
inline constexpr std::size_t kVersionFileBytes = 2048;

// The version file: a stamp, a colon and a free text for the user.
struct VersionFile {
    std::string stamp;
    std::string text;
    bool operator==(const VersionFile&) const = default;
};

// The read buffer: kVersionFileBytes blanks, the first of them replaced by the bytes received (those beyond
// kVersionFileBytes are dropped).
std::string BlankBufferWith(const std::string& received);

// The stamp is what precedes the first colon (empty without one), the text what follows it (the whole
// buffer without one); both lose their trailing white space. A NUL byte ends the buffer.
VersionFile ParseVersionFile(const std::string& buffer);

// True when the stamp is none of this build's known stamps and begins with kStampPrefix.
bool NamesNewerBuild(const std::string& stamp);
