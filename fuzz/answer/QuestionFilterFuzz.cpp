// Any text with any selection: the filtered question holds only question characters, the selection lies
// within it, and filtering it again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "answer/QuestionFilter.h"
#include "fuzz/FuzzCheck.h"

namespace {

// Reads the next sizeof(int) bytes as an int and moves past them. With fewer bytes left it returns
// 0 and takes nothing, so they all go into the question.
int TakeInt(const std::uint8_t*& data, std::size_t& size) {
    int value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int start = TakeInt(data, size);
    int end = TakeInt(data, size);
    // Start and end may come in either order; their order must survive filtering only when it held
    // before.
    const bool ordered = start <= end;
    std::string question(reinterpret_cast<const char*>(data), size);

    FilterQuestion(question, start, end);

    Require(question.find_first_not_of("0123456789()+-*/.") == std::string::npos);
    Require(start >= 0 && end >= 0);
    Require(static_cast<std::size_t>(start) <= question.size() &&
            static_cast<std::size_t>(end) <= question.size());
    Require(!ordered || start <= end);

    const std::string filtered = question;
    const int filteredStart = start;
    const int filteredEnd = end;
    // A second pass must be a fixed point, leaving the text and the selection unchanged.
    FilterQuestion(question, start, end);
    Require(question == filtered && start == filteredStart && end == filteredEnd);
    return 0;
}
