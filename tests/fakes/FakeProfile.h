/*
 * Stores every entry as text under one lower-cased "section/key" name, so reads and writes match
 * regardless of case, and integers go through the same strings. writeCount counts write calls
 * rather than entries: WriteProfileStrings adds one however many writes it carries.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/AsciiCase.h"
#include "platform/IProfile.h"

// An in-memory profile that counts writes; names are matched without regard to case as in the file.
class FakeProfile : public IProfile {
public:
    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const override {
        auto found = values.find(Name(section, key));
        // The stored text is parsed with std::stoi, so an entry written as a non-numeric string
        // makes this throw.
        return found == values.end() ? defaultValue : std::stoi(found->second);
    }
    bool WriteProfileInt(const std::string& section, const std::string& key, int value) override {
        // An integer write is a string write, so it also adds one to writeCount.
        return WriteProfileString(section, key, std::to_string(value));
    }
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue = {}) const override {
        auto found = values.find(Name(section, key));
        return found == values.end() ? defaultValue : found->second;
    }
    std::vector<std::string> GetProfileStrings(const std::string& section,
                                               const std::vector<std::string>& keys) const override {
        std::vector<std::string> texts;
        // Missing keys give empty strings, so texts keeps the length and order of keys.
        for (const std::string& key : keys) texts.push_back(GetProfileString(section, key));
        return texts;
    }
    bool WriteProfileString(const std::string& section, const std::string& key,
                            const std::string& value) override {
        ++writeCount;
        values[Name(section, key)] = value;
        return true;
    }
    bool WriteProfileStrings(const std::vector<ProfileWrite>& writes) override {
        ++writeCount;
        for (const auto& write : writes) values[Name(write.section, write.key)] = write.value;
        return true;
    }

    // Keys are "section/key", lower-cased.
    std::map<std::string, std::string> values;
    int writeCount = 0;

    static std::string Name(const std::string& section, const std::string& key) {
        // Case is folded on the joined name, so ("Main", "Left") and ("MAIN", "left") both become
        // "main/left".
        return LowerAscii(section + "/" + key);
    }
};
