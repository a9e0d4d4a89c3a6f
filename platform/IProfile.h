#pragma once

#include <string>
#include <vector>

// One value of the settings profile, for writes that must land together.
struct ProfileWrite {
    std::string section;
    std::string key;
    std::string value;
};

// The settings profile: named sections of named integer and string values.
// No cache: every read sees every earlier write, including one made by another process.
// Section and key names match without regard to ASCII letter case.
class IProfile {
public:
    virtual ~IProfile() = default;

    // The stored integer, or defaultValue when the key is missing or not a decimal number.
    virtual int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const = 0;
    // Writes the value as "%d"; false when the file could not be written (callers may ignore it).
    virtual bool WriteProfileInt(const std::string& section, const std::string& key, int value) = 0;
    // The stored text, whole, or defaultValue when the key is missing.
    virtual std::string GetProfileString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue = {}) const = 0;
    // The stored texts of several keys of one section, read together from one state of the file; a missing
    // key gives the empty text.
    virtual std::vector<std::string> GetProfileStrings(const std::string& section,
                                                       const std::vector<std::string>& keys) const = 0;
    virtual bool WriteProfileString(const std::string& section, const std::string& key,
                                    const std::string& value) = 0;
    // Applies every write in one replacement of the file: all of them land, or none. A later write of the
    // same section and key wins.
    virtual bool WriteProfileStrings(const std::vector<ProfileWrite>& writes) = 0;
};
