#pragma once

#include <cstddef>

// The base64 and quoted-printable transfer encodings of mail texts.
// Every block returned comes from the C heap (calloc, grown with realloc), is zero-filled past the
// result's terminating NUL, and belongs to the caller, who releases it with free(). A function that
// cannot allocate its block, or whose size would overflow, returns NULL and sets m_bError.
class CMimeCodec {
public:
    // Set to 1 by the decoders when they meet malformed input. It is never cleared here, so it gathers
    // over calls: a caller clears it before the calls it wants to check.
    int m_bError = 0;

    // Decodes at most *length characters of text; *length becomes the number of bytes decoded.
    // CR and LF are skipped silently; other characters outside the alphabet set m_bError.
    unsigned char* Base64Decode(const char* text, int* length);
    // Base64 text with lines of 76 characters, each ended by CR LF.
    char* Base64Encode(const unsigned char* data, int length);
    // Only upper-case hexadecimal digits make an escape; a soft line break is "=" CR LF.
    char* QuotedPrintableDecode(const char* text);
    // Hard line breaks pass as they come; a soft line break keeps every line within 76 characters.
    char* QuotedPrintableEncode(const char* text);
    // Grows the buffer by 10 bytes once fewer than 4 (literal) or 6 (escape) bytes are left after used;
    // the new bytes are zero. Leaves the buffer alone and returns NULL when it cannot grow.
    char* GrowBuffer(char* buffer, size_t used, size_t* capacity, bool literal);

private:
    // Makes room for the next write of the encoder; on failure releases the buffer and returns false.
    bool GrowOrRelease(char*& buffer, size_t used, size_t& capacity, bool literal);
};

// Decodes the first RFC 2047 encoded word (=?charset?Q?text?= or =?charset?B?text?=) of a header text.
// text is a NUL-terminated heap block, which is given up: the result takes its place and the caller
// frees the result. The blanks that lead the text are dropped when a word is decoded; the charset is
// ignored. A final CR LF is cut off in place; otherwise a text without a decodable word comes back
// unchanged, as the same block. NULL gives NULL.
char* DecodeEncodedWord(char* text);

// The first place where needle occurs in haystack, letters compared without regard to case; NULL if none.
const char* StrStrNoCase(const char* haystack, const char* needle);
