#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/IProfile.h"
#include "platform/linux/IniFile.h"

// The settings profile in one initialization file of the user's own (folder 0700, file 0600), created by
// the first write. Every call goes to the file; values of any length come back whole.
class IniProfile : public IProfile {
public:
    explicit IniProfile(std::filesystem::path file);

    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const override;
    bool WriteProfileInt(const std::string& section, const std::string& key, int value) override;
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue = {}) const override;
    std::vector<std::string> GetProfileStrings(const std::string& section,
                                               const std::vector<std::string>& keys) const override;
    bool WriteProfileString(const std::string& section, const std::string& key,
                            const std::string& value) override;
    bool WriteProfileStrings(const std::vector<ProfileWrite>& writes) override;

private:
    IniFile file_;
};
