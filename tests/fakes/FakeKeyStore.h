/*
 * Stores string values in one map keyed by root, subkey and value name together, so the same name
 * under another subkey or root stays separate.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/IKeyStore.h"

// An in-memory key store; key and value names are matched exactly.
class FakeKeyStore : public IKeyStore {
public:
    bool SetStringValue(KeyRoot root, const std::string& subkey, const std::string& name,
                        const std::string& value) override {
        // Every write succeeds and overwrites any earlier value under the same triple.
        values[{root, subkey, name}] = value;
        return true;
    }
    std::optional<std::string> QueryStringValue(KeyRoot root, const std::string& subkey,
                                                const std::string& name) const override {
        auto found = values.find({root, subkey, name});
        // An absent value gives nullopt rather than an empty string, so a test can tell an unset
        // value from one set to empty.
        if (found == values.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::tuple<KeyRoot, std::string, std::string>, std::string> values;
};
