#include "platform/linux/IniProfile.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

// A stored integer is an optional "+" or "-" and one or more decimal digits, with blanks allowed around
// it, within the range of int. Anything else (an empty text, "12abc", "0x10", "1e3", "--5", a number out
// of range) is not an integer, and the reader then gets the caller's default.
std::optional<int> ParseProfileInt(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

IniProfile::IniProfile(std::filesystem::path file) : file_(std::move(file), IniFile::Access::OwnerOnly) {}

int IniProfile::GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const {
    const std::optional<std::string> text = file_.Read(section, key);
    if (!text) return defaultValue;
    return ParseProfileInt(*text).value_or(defaultValue);
}

bool IniProfile::WriteProfileInt(const std::string& section, const std::string& key, int value) {
    return WriteProfileString(section, key, std::to_string(value));  // the same text as "%d"
}

std::string IniProfile::GetProfileString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue) const {
    return file_.Read(section, key).value_or(defaultValue);
}

std::vector<std::string> IniProfile::GetProfileStrings(const std::string& section,
                                                       const std::vector<std::string>& keys) const {
    std::vector<std::string> values;
    values.reserve(keys.size());
    for (std::optional<std::string>& value : file_.Read(section, keys)) values.push_back(value.value_or(""));
    return values;
}

bool IniProfile::WriteProfileString(const std::string& section, const std::string& key,
                                    const std::string& value) {
    return WriteProfileStrings({{section, key, value}});
}

bool IniProfile::WriteProfileStrings(const std::vector<ProfileWrite>& writes) { return file_.Write(writes); }
