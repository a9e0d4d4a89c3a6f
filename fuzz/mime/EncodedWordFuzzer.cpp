/*
 * Decodes a zero-terminated heap copy of any input as header text. strlen stops at the first zero
 * byte, so only the text before it sets the length the result may not exceed.
 */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "tests/mime/MimeBlocks.h"
#include "utilities/MimeCodec.h"

// Decodes any header text; decoding never makes it longer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    char* text = HeapCopy(std::string_view(reinterpret_cast<const char*>(data), size));
    const size_t length = std::strlen(text);
    Block<char> decoded(DecodeEncodedWord(text));
    Require(decoded != nullptr && std::strlen(decoded.get()) <= length);
    return 0;
}
