/*
 * Fuzzes quoted-printable decoding: any text decodes to something no longer. A fresh codec then
 * re-encodes the text in lines of at most 76 characters and decodes it back to the same string
 * with no error.
 */
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "tests/mime/MimeBlocks.h"
#include "utilities/MimeCodec.h"

// Decodes any text, then checks that the text survives encoding and decoding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Block<char> text(HeapCopy(std::string_view(reinterpret_cast<const char*>(data), size)));
    // The length stops at the first zero byte of the input.
    const size_t length = std::strlen(text.get());
    CMimeCodec codec;
    Block<char> decoded(codec.QuotedPrintableDecode(text.get()));
    Require(decoded != nullptr && std::strlen(decoded.get()) <= length);

    CMimeCodec roundTrip;
    Block<char> encoded(roundTrip.QuotedPrintableEncode(text.get()));
    Require(encoded != nullptr && LongestLine(encoded.get()) <= 76);
    Block<char> redecoded(roundTrip.QuotedPrintableDecode(encoded.get()));
    Require(redecoded != nullptr && roundTrip.m_bError == 0 && std::strcmp(redecoded.get(), text.get()) == 0);
    return 0;
}
