/*
 * Maps each key-store call to one of two IniFile objects, chosen by root. The key path becomes the
 * section and the value name becomes the line name. Writes go through IniFile::Write as a single
 * write, and reads go through IniFile::Read.
 */
#include "platform/linux/FileKeyStore.h"

#include <utility>

#include "platform/linux/Environment.h"

namespace {

// The line name of a value; "@" stands for the default value, as in exported registry files.
std::string LineNameOf(const std::string& valueName) { return valueName.empty() ? "@" : valueName; }

}  // namespace

FileKeyStore::FileKeyStore(std::filesystem::path machineFile, std::filesystem::path userFile)
    : machine_(std::move(machineFile), IniFile::Access::EveryoneReads),
      user_(std::move(userFile), IniFile::Access::OwnerOnly) {}

bool FileKeyStore::SetStringValue(KeyRoot root, const std::string& subkey, const std::string& name,
                                  const std::string& value) {
    // The empty name becomes "@", so setting the default value of "SOFTWARE\\Numivox" writes the
    // line named "@" in that section.
    return FileOf(root).Write({{subkey, LineNameOf(name), value}});
}

std::optional<std::string> FileKeyStore::QueryStringValue(KeyRoot root, const std::string& subkey,
                                                          const std::string& name) const {
    return FileOf(root).Read(subkey, LineNameOf(name));
}

const IniFile& FileKeyStore::FileOf(KeyRoot root) const {
    // Any root other than LocalMachine uses the user's file.
    return root == KeyRoot::LocalMachine ? machine_ : user_;
}

KeyStoreFiles DefaultKeyStoreFiles(const std::filesystem::path& profileFolder) {
    const char* machine = NonEmptyEnvironment("NUMIVOX_MACHINE_KEYS");
    // An empty profileFolder gives an empty user path rather than "registry.ini" relative to the
    // current folder.
    return {machine != nullptr ? std::filesystem::path(machine)
                               : std::filesystem::path("/etc/xdg/numivox/registry.ini"),
            profileFolder.empty() ? profileFolder : profileFolder / "registry.ini"};
}
