/*
 * Checks ReadRegistryDefaultValue against a FakeKeyStore. It reads a key's unnamed string value
 * under one root into the caller's buffer, returning 0 when the text and its NUL fit. It returns 1
 * when the value, the key or the root is missing, or when the text does not fit; in each of those
 * cases the shown rows leave the buffer untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tests/fakes/FakeKeyStore.h"
#include "utilities/RegistryDefaultValue.h"

namespace {

const std::string kKey = "SOFTWARE\\Numivox";

TEST(ReadRegistryDefaultValue, CopiesAStringThatFitsElseLeavesOutAlone) {
    const struct {
        const char* name;
        std::optional<std::string> defaultValue;  // none: the key has only a named value
        size_t outSize;
        int result;
    } cases[] = {
        {"a path", "/usr/lib/numivox", 1024, 0},
        {"no default value", std::nullopt, 1024, 1},
        {"an empty text", "", 1024, 0},
        {"1023 characters", std::string(1023, 'p'), 1024, 0},
        {"1024 characters leave no room for the NUL", std::string(1024, 'p'), 1024, 1},
        {"more than a read takes", std::string(1500, 'p'), 4096, 1},
        {"a smaller buffer that fits", "abc", 4, 0},
        {"a smaller buffer that does not fit", "abcd", 4, 1},
        {"no buffer", "", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeKeyStore store;
        // A named value sits beside the default one, so the reader must pick out the unnamed
        // value.
        store.SetStringValue(KeyRoot::LocalMachine, kKey, "Path", "named");
        if (c.defaultValue) store.SetStringValue(KeyRoot::LocalMachine, kKey, "", *c.defaultValue);
        std::vector<char> out(c.outSize + 1, '#');  // one guard byte past the buffer
        EXPECT_EQ(ReadRegistryDefaultValue(KeyRoot::LocalMachine, kKey, out.data(), c.outSize, store),
                  c.result);
        // On success the buffer holds the text, its NUL, then untouched '#' bytes: "abc" in 4
        // bytes fills it exactly. On failure every byte stays '#'.
        const std::string expected =
            c.result == 0 ? *c.defaultValue + '\0' + std::string(c.outSize - c.defaultValue->size() - 1, '#')
                          : std::string(c.outSize, '#');
        EXPECT_EQ(std::string(out.data(), c.outSize), expected);
        // The guard byte shows that nothing is written past outSize.
        EXPECT_EQ(out.back(), '#');
    }
}

TEST(ReadRegistryDefaultValue, FailsForAMissingKeyOrAnotherRoot) {
    FakeKeyStore store;
    store.SetStringValue(KeyRoot::LocalMachine, kKey, "", "text");
    char out[16] = "untouched";
    // Another key under the right root fails, as does the right key under another root.
    EXPECT_EQ(ReadRegistryDefaultValue(KeyRoot::LocalMachine, "SOFTWARE\\Other", out, sizeof out, store), 1);
    EXPECT_EQ(ReadRegistryDefaultValue(KeyRoot::CurrentUser, kKey, out, sizeof out, store), 1);
    EXPECT_STREQ(out, "untouched");
}

}  // namespace
