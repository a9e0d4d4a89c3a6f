#pragma once

#include <cstddef>
#include <string>

#include "platform/IKeyStore.h"

// Reads the default (unnamed) value of a key as a text. Returns 0 with the text and its NUL copied into
// out, or 1, leaving out untouched, when the key or its default value is missing or cannot be read, or
// when the text and its NUL need more than outSize bytes or more than the 1024 bytes a read takes.
int ReadRegistryDefaultValue(KeyRoot root, const std::string& subkey, char* out, size_t outSize,
                             const IKeyStore& store);
