#pragma once

#include <optional>
#include <string>

// The two roots of the key store that stands in for the registry.
enum class KeyRoot {
    LocalMachine,  // machine-wide: ordinary users may read it but not write it
    CurrentUser,
};

// A store of keys (paths such as "SOFTWARE\\Numivox"), each holding named text values;
// the empty name is the key's default value.
class IKeyStore {
public:
    virtual ~IKeyStore() = default;

    // Creates the key when needed and sets one value; false when the store may not be written.
    virtual bool SetStringValue(KeyRoot root, const std::string& subkey, const std::string& name,
                                const std::string& value) = 0;
    // Opens the key read-only; nothing when the key or the value does not exist or cannot be read.
    virtual std::optional<std::string> QueryStringValue(KeyRoot root, const std::string& subkey,
                                                        const std::string& name) const = 0;
};
