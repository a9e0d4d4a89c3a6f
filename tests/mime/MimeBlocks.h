#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

// Owns a heap block handed out by the codec.
struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};
template <typename T>
using Block = std::unique_ptr<T, FreeBlock>;

// A NUL-terminated heap copy, as the encoded-word decoder takes it.
inline char* HeapCopy(std::string_view text) {
    char* block = static_cast<char*>(std::calloc(text.size() + 1, 1));
    std::memcpy(block, text.data(), text.size());
    return block;
}

// The length of the longest line, a CR before the line feed not counted.
inline size_t LongestLine(std::string_view text) {
    size_t longest = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        longest = std::max(longest, line.size());
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return longest;
}
