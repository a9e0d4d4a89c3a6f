/*
 * Fuzzes base64 decoding with any bytes: decoding must give a buffer. A fresh codec must then
 * re-encode those bytes in lines of at most 76 characters and decode them back exactly, with no
 * error flag.
 */
#include <climits>
#include <cstdint>
#include <cstring>

#include "fuzz/FuzzCheck.h"
#include "tests/mime/MimeBlocks.h"
#include "utilities/MimeCodec.h"

// Decodes any text, then checks that the bytes it gave survive encoding and decoding again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // The length travels as an int, so larger inputs are skipped.
    if (size > INT_MAX) return 0;
    CMimeCodec codec;
    int length = static_cast<int>(size);
    Block<unsigned char> decoded(codec.Base64Decode(reinterpret_cast<const char*>(data), &length));
    // With 8 input bytes, for example, at most 8 / 4 * 3 + 2 = 8 bytes are allowed, followed by a
    // zero.
    Require(decoded != nullptr && static_cast<size_t>(length) <= size / 4 * 3 + 2 &&
            decoded.get()[length] == 0);

    CMimeCodec roundTrip;
    Block<char> encoded(roundTrip.Base64Encode(decoded.get(), length));
    Require(encoded != nullptr && LongestLine(encoded.get()) <= 76);
    int again = static_cast<int>(std::strlen(encoded.get()));
    Block<unsigned char> redecoded(roundTrip.Base64Decode(encoded.get(), &again));
    Require(redecoded != nullptr && roundTrip.m_bError == 0 && again == length &&
            std::memcmp(redecoded.get(), decoded.get(), static_cast<size_t>(length)) == 0);
    return 0;
}
