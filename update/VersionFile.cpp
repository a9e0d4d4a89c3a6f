/*
 * Pads received version-file bytes into a fixed buffer, splits it at the first colon into a
 * trimmed stamp and text, and decides whether a stamp names an unknown later build.
 */
#include "update/VersionFile.h"

#include <algorithm>

namespace {

// Blank, tab, line feed, vertical tab, form feed and carriage return: the "C" locale's white space.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string WithoutTrailingWhiteSpace(std::string_view text) {
    // For empty or all-white input this is npos, which gives an empty string; otherwise everything
    // up to the last other byte is kept.
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return std::string(last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
}

}  // namespace

std::string BlankBufferWith(const std::string& received) {
    std::string buffer(kVersionFileBytes, ' ');
    // At most kVersionFileBytes bytes are copied; the rest stays blank for the trimming to remove.
    std::copy_n(received.begin(), std::min(received.size(), kVersionFileBytes), buffer.begin());
    return buffer;
}

VersionFile ParseVersionFile(const std::string& buffer) {
    // Without a NUL, find returns npos and substr keeps the whole buffer.
    const std::string_view content = std::string_view(buffer).substr(0, buffer.find('\0'));
    const std::size_t colon = content.find(':');
    if (colon == std::string_view::npos) return {"", WithoutTrailingWhiteSpace(content)};
    return {WithoutTrailingWhiteSpace(content.substr(0, colon)),
            WithoutTrailingWhiteSpace(content.substr(colon + 1))};
}

bool NamesNewerBuild(const std::string& stamp) {
    // The exact matches are refused before the prefix test, so "NXVersionStamp3" is false while
    // "NXVersionStamp3 x" is true.
    if (stamp == kThisBuildStamp) return false;
    for (std::string_view earlier : kEarlierBuildStamps)
        if (stamp == earlier) return false;
    return stamp.starts_with(kStampPrefix);
}
