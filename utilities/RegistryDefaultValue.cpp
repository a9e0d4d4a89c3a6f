#include "utilities/RegistryDefaultValue.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {
// A read takes at most this many bytes, the NUL included.
constexpr size_t kReadLimit = 1024;
}  // namespace

int ReadRegistryDefaultValue(KeyRoot root, const std::string& subkey, char* out, size_t outSize,
                             const IKeyStore& store) {
    const std::optional<std::string> value = store.QueryStringValue(root, subkey, "");
    if (!value || value->size() >= std::min(outSize, kReadLimit)) return 1;
    std::memcpy(out, value->c_str(), value->size() + 1);
    return 0;
}
