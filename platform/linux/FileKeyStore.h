#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/IKeyStore.h"
#include "platform/linux/IniFile.h"
#include "platform/linux/ProfileLocation.h"

// The key store in two initialization files, one per root. A key is a section named by its path
// ("SOFTWARE\Numivox"), a value a line of that section; the default value (the empty name) is stored
// under "@". Key and value names match without regard to letter case, as in the registry.
class FileKeyStore : public IKeyStore {
public:
    // machineFile stands for KeyRoot::LocalMachine (readable by everyone, written only by those with the
    // rights to it), userFile for KeyRoot::CurrentUser (the user's own, folder 0700, file 0600).
    FileKeyStore(std::filesystem::path machineFile, std::filesystem::path userFile);

    bool SetStringValue(KeyRoot root, const std::string& subkey, const std::string& name,
                        const std::string& value) override;
    std::optional<std::string> QueryStringValue(KeyRoot root, const std::string& subkey,
                                                const std::string& name) const override;

private:
    const IniFile& FileOf(KeyRoot root) const;

    IniFile machine_;
    IniFile user_;
};

struct KeyStoreFiles {
    std::filesystem::path machine;
    std::filesystem::path user;
};

// machine: $NUMIVOX_MACHINE_KEYS when set (tests point it at a temporary file), else
// /etc/xdg/numivox/registry.ini; user: "registry.ini" beside the profile, in profileFolder (a caller that has
// DefaultProfileFolder() already passes it), or no file (the empty path) where that is empty.
KeyStoreFiles DefaultKeyStoreFiles(const std::filesystem::path& profileFolder = DefaultProfileFolder());
