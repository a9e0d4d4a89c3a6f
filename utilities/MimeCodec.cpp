#include "utilities/MimeCodec.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/AsciiCase.h"

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xFF;
constexpr size_t kBase64LineLength = 76;
constexpr size_t kQuotedPrintableLineLimit = 72;
constexpr size_t kGrowStep = 10;

constexpr std::array<std::uint8_t, 256> MakeBase64Values() {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotInAlphabet);
    for (std::uint8_t value = 0; value < 64; ++value) {
        values[static_cast<unsigned char>(kBase64Alphabet[value])] = value;
    }
    return values;
}
constexpr std::array<std::uint8_t, 256> kBase64Values = MakeBase64Values();

// -1 for every byte but "0"-"9", "A"-"F" and, when lowerCase, "a"-"f".
constexpr std::array<int, 256> MakeHexValues(bool lowerCase) {
    std::array<int, 256> values{};
    values.fill(-1);
    for (int digit = 0; digit < 10; ++digit) values['0' + digit] = digit;
    for (int digit = 0; digit < 6; ++digit) {
        values['A' + digit] = 10 + digit;
        if (lowerCase) values['a' + digit] = 10 + digit;
    }
    return values;
}
constexpr std::array<int, 256> kUpperHexValues = MakeHexValues(false);
constexpr std::array<int, 256> kAnyCaseHexValues = MakeHexValues(true);

// A body takes only upper-case escapes and keeps "_"; an encoded word's text also takes lower-case ones,
// and its "_" stands for a blank.
enum class QuotedPrintableForm { Body, EncodedWord };

const std::array<int, 256>& HexValuesOf(QuotedPrintableForm form) {
    return form == QuotedPrintableForm::Body ? kUpperHexValues : kAnyCaseHexValues;
}

// The bytes the quoted-printable encoder writes as they are; it escapes all others, including the
// characters that do not survive a trip through EBCDIC.
constexpr std::array<bool, 256> MakeQuotedPrintableLiterals() {
    std::array<bool, 256> literal{};
    auto mark = [&literal](int first, int last) {
        for (int byte = first; byte <= last; ++byte) literal[byte] = true;
    };
    mark('\n', '\n');
    mark('\r', '\r');
    mark(' ', ' ');
    mark('%', '<');
    mark('>', '?');
    mark('A', 'Z');
    mark('_', '_');
    mark('a', 'z');
    return literal;
}
constexpr std::array<bool, 256> kQuotedPrintableLiterals = MakeQuotedPrintableLiterals();

struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};
using BlockPtr = std::unique_ptr<char, FreeBlock>;

std::optional<size_t> CheckedSum(std::optional<size_t> a, size_t b) {
    size_t sum = 0;
    if (!a || __builtin_add_overflow(*a, b, &sum)) return std::nullopt;
    return sum;
}

std::optional<size_t> CheckedProduct(size_t a, size_t b) {
    size_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
    return product;
}

// A zero-filled block, or NULL with the error set when the size overflowed or memory ran out.
char* NewBlock(std::optional<size_t> size, int& error) {
    char* block = size ? static_cast<char*>(std::calloc(*size, 1)) : nullptr;
    if (block == nullptr) error = 1;
    return block;
}

bool StartsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (LowerAscii(*text) != LowerAscii(*prefix)) return false;
    }
    return true;
}

// --- base64 ---

// Skips the characters outside the alphabet from pos. Returns the position of the next alphabet
// character, or count when the skip reaches the end or the padding "=" after a line break.
size_t SkipOutsideAlphabet(const char* text, size_t count, size_t pos, int& error) {
    bool afterLineBreak = false;
    for (; pos < count; ++pos) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (kBase64Values[c] != kNotInAlphabet) return pos;
        if (c == '=' && afterLineBreak) return count;
        afterLineBreak = c == '\r' || c == '\n';
        if (!afterLineBreak) error = 1;
    }
    return count;
}

// Writes the bytes of an unfinished group of 2 or 3 characters; a single character gives none.
size_t WriteLastGroup(std::uint32_t group, int characters, unsigned char* out) {
    if (characters == 2) {
        out[0] = static_cast<unsigned char>(group >> 4);
        return 1;
    }
    if (characters == 3) {
        out[0] = static_cast<unsigned char>(group >> 10);
        out[1] = static_cast<unsigned char>(group >> 2);
        return 2;
    }
    return 0;
}

// Decodes text[0, count) into out, which has room for count bytes; returns the bytes written.
size_t DecodeBase64Into(const char* text, size_t count, unsigned char* out, int& error) {
    size_t written = 0;
    std::uint32_t group = 0;
    int characters = 0;
    size_t pos = 0;
    while (pos < count && text[pos] != '=') {
        pos = SkipOutsideAlphabet(text, count, pos, error);
        if (pos == count) break;
        group = (group << 6) | kBase64Values[static_cast<unsigned char>(text[pos++])];
        if (++characters == 4) {
            out[written++] = static_cast<unsigned char>(group >> 16);
            out[written++] = static_cast<unsigned char>(group >> 8);
            out[written++] = static_cast<unsigned char>(group);
            group = 0;
            characters = 0;
        }
    }
    return written + WriteLastGroup(group, characters, out + written);
}

char* DecodeBase64Block(const char* text, size_t count, size_t& written, int& error) {
    char* block = NewBlock(CheckedSum(count, 1), error);
    if (block == nullptr) return nullptr;
    written = DecodeBase64Into(text, count, reinterpret_cast<unsigned char*>(block), error);
    block[written] = '\0';
    return block;
}

// The four characters of the group data[0, 3), of which the first `bytes` are present.
void EncodeGroup(const unsigned char* data, size_t bytes, char* out) {
    const std::uint32_t group = (std::uint32_t{data[0]} << 16) |
                                (bytes > 1 ? std::uint32_t{data[1]} << 8 : 0) |
                                (bytes > 2 ? std::uint32_t{data[2]} : 0);
    out[0] = kBase64Alphabet[(group >> 18) & 0x3F];
    out[1] = kBase64Alphabet[(group >> 12) & 0x3F];
    out[2] = bytes > 1 ? kBase64Alphabet[(group >> 6) & 0x3F] : '=';
    out[3] = bytes > 2 ? kBase64Alphabet[group & 0x3F] : '=';
}

std::optional<size_t> Base64EncodedSize(size_t length) {
    const std::optional<size_t> quadrupled = CheckedProduct(length, 4);
    if (!quadrupled) return std::nullopt;
    const size_t characters = *quadrupled / 3;
    return CheckedSum(CheckedSum(characters, 10), 2 * (characters / kBase64LineLength));
}

// --- quoted-printable ---

bool IsSoftBreakAt(const char* text, size_t count, size_t pos) {
    return pos + 1 < count && text[pos] == '\r' && text[pos + 1] == '\n';
}

// Handles the "=" at pos, which has at least two characters after it; returns where decoding resumes.
size_t DecodeEscape(const char* text, size_t count, size_t pos, const std::array<int, 256>& hexValues,
                    char* out, size_t& written, int& error) {
    if (IsSoftBreakAt(text, count, pos + 1)) return pos + 3;
    const int high = hexValues[static_cast<unsigned char>(text[pos + 1])];
    if (high < 0) error = 1;
    // A soft break found here drops the character before it too.
    if (IsSoftBreakAt(text, count, pos + 2)) return pos + 3;
    const int low = hexValues[static_cast<unsigned char>(text[pos + 2])];
    if (low < 0) error = 1;
    if (high < 0 || low < 0) return pos + 1;
    out[written++] = static_cast<char>(high * 16 + low);
    return pos + 3;
}

// Decodes text[0, count) into out, which has room for count bytes; returns the bytes written.
// An escape cut short by the end sets the error and ends the decoding.
size_t DecodeQuotedPrintableInto(const char* text, size_t count, QuotedPrintableForm form, char* out,
                                 int& error) {
    const bool underscoreIsBlank = form == QuotedPrintableForm::EncodedWord;
    size_t written = 0;
    size_t pos = 0;
    while (pos < count) {
        const char c = text[pos];
        if (c != '=') {
            out[written++] = underscoreIsBlank && c == '_' ? ' ' : c;
            ++pos;
        } else if (count - pos < 3) {
            error = 1;
            break;
        } else {
            pos = DecodeEscape(text, count, pos, HexValuesOf(form), out, written, error);
        }
    }
    return written;
}

char* DecodeQuotedPrintableBlock(const char* text, size_t count, QuotedPrintableForm form, size_t& written,
                                 int& error) {
    char* block = NewBlock(CheckedSum(count, 1), error);
    if (block == nullptr) return nullptr;
    written = DecodeQuotedPrintableInto(text, count, form, block, error);
    block[written] = '\0';
    return block;
}

size_t WriteEscape(unsigned char byte, char* out) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    out[0] = '=';
    out[1] = kHexDigits[byte >> 4];
    out[2] = kHexDigits[byte & 0x0F];
    return 3;
}

// --- encoded words ---

// The parts of one encoded word =?charset?X?text?= within a header text.
struct EncodedWord {
    const char* start;  // its "=?"
    char encoding;      // the letter X
    std::string_view text;
    const char* end;  // just after its "?="
};

// Reads the encoded word that starts at the "=?" at start, if its structure is whole there.
std::optional<EncodedWord> ReadEncodedWordAt(const char* start) {
    const char* charset = start + 2;
    const char* charsetEnd = std::strchr(charset, '?');
    if (charsetEnd == nullptr || charsetEnd == charset) return std::nullopt;
    const char encoding = charsetEnd[1];
    if (encoding == '\0' || encoding == '?' || charsetEnd[2] != '?') return std::nullopt;
    const char* text = charsetEnd + 3;
    const char* textEnd = std::strchr(text, '?');
    if (textEnd == nullptr || textEnd[1] != '=') return std::nullopt;
    return EncodedWord{start, encoding, std::string_view(text, static_cast<size_t>(textEnd - text)),
                       textEnd + 2};
}

std::optional<EncodedWord> FindFirstEncodedWord(const char* header) {
    for (const char* start = std::strstr(header, "=?"); start != nullptr;
         start = std::strstr(start + 1, "=?")) {
        if (std::optional<EncodedWord> word = ReadEncodedWordAt(start)) return word;
    }
    return std::nullopt;
}

// The decoded text of the word, NULL for an empty text, an unknown encoding or a failed allocation.
BlockPtr DecodeWordText(const EncodedWord& word, size_t& written) {
    int ignoredError = 0;
    if (word.text.empty()) return nullptr;
    switch (LowerAscii(word.encoding)) {
        case 'q':
            return BlockPtr(DecodeQuotedPrintableBlock(
                word.text.data(), word.text.size(), QuotedPrintableForm::EncodedWord, written, ignoredError));
        case 'b':
            return BlockPtr(DecodeBase64Block(word.text.data(), word.text.size(), written, ignoredError));
        default:
            return nullptr;
    }
}

char* JoinBlock(std::string_view prefix, std::string_view middle, std::string_view suffix) {
    int ignoredError = 0;
    char* block = NewBlock(CheckedSum(CheckedSum(CheckedSum(prefix.size(), middle.size()), suffix.size()), 1),
                           ignoredError);
    if (block == nullptr) return nullptr;
    char* out = block;
    for (std::string_view part : {prefix, middle, suffix}) {
        std::memcpy(out, part.data(), part.size());
        out += part.size();
    }
    *out = '\0';
    return block;
}

// Cuts off a final CR LF, or whatever follows a CR in the next-to-last place.
void CutFinalLineBreak(char* text) {
    const size_t length = std::strlen(text);
    if (length >= 2 && text[length - 2] == '\r') text[length - 2] = '\0';
}

}  // namespace

unsigned char* CMimeCodec::Base64Decode(const char* text, int* length) {
    const int count = *length;
    *length = 0;
    if (count < 0) {
        m_bError = 1;
        return nullptr;
    }
    size_t written = 0;
    char* block = DecodeBase64Block(text, static_cast<size_t>(count), written, m_bError);
    if (block != nullptr) *length = static_cast<int>(written);
    return reinterpret_cast<unsigned char*>(block);
}

char* CMimeCodec::Base64Encode(const unsigned char* data, int length) {
    const std::optional<size_t> size =
        length < 0 ? std::nullopt : Base64EncodedSize(static_cast<size_t>(length));
    char* block = NewBlock(size, m_bError);
    if (block == nullptr) return nullptr;
    const size_t fullGroupsEnd = static_cast<size_t>(length) / 3 * 3;
    char* out = block;
    size_t lineLength = 0;
    for (size_t pos = 0; pos < fullGroupsEnd; pos += 3) {
        EncodeGroup(data + pos, 3, out);
        out += 4;
        lineLength += 4;
        if (lineLength == kBase64LineLength) {
            *out++ = '\r';
            *out++ = '\n';
            lineLength = 0;
        }
    }
    if (fullGroupsEnd < static_cast<size_t>(length)) {
        EncodeGroup(data + fullGroupsEnd, static_cast<size_t>(length) - fullGroupsEnd, out);
        out += 4;
    }
    *out = '\0';
    return block;
}

char* CMimeCodec::QuotedPrintableDecode(const char* text) {
    size_t written = 0;
    return DecodeQuotedPrintableBlock(text, std::strlen(text), QuotedPrintableForm::Body, written, m_bError);
}

char* CMimeCodec::QuotedPrintableEncode(const char* text) {
    const std::optional<size_t> size = CheckedSum(std::strlen(text), kGrowStep);
    char* block = NewBlock(size, m_bError);
    if (block == nullptr) return nullptr;
    size_t capacity = *size;
    size_t used = 0;
    size_t lineLength = 0;
    for (const unsigned char* in = reinterpret_cast<const unsigned char*>(text); *in != '\0'; ++in) {
        if (*in == '\n') lineLength = 0;
        const bool literal = kQuotedPrintableLiterals[*in];
        if (lineLength >= kQuotedPrintableLineLimit) {
            if (!GrowOrRelease(block, used, capacity, false)) return nullptr;
            std::memcpy(block + used, "=\r\n", 3);
            used += 3;
            lineLength = 0;
        }
        if (!GrowOrRelease(block, used, capacity, literal)) return nullptr;
        if (literal) {
            block[used++] = static_cast<char>(*in);
            lineLength += 1;
        } else {
            used += WriteEscape(*in, block + used);
            lineLength += 3;
        }
    }
    block[used] = '\0';
    return block;
}

char* CMimeCodec::GrowBuffer(char* buffer, size_t used, size_t* capacity, bool literal) {
    const size_t margin = literal ? 3 : 5;
    if (*capacity >= margin && used < *capacity - margin) return buffer;
    const std::optional<size_t> grown = CheckedSum(*capacity, kGrowStep);
    char* block = grown ? static_cast<char*>(std::realloc(buffer, *grown)) : nullptr;
    if (block == nullptr) {
        m_bError = 1;
        return nullptr;
    }
    std::memset(block + *capacity, 0, kGrowStep);
    *capacity = *grown;
    return block;
}

bool CMimeCodec::GrowOrRelease(char*& buffer, size_t used, size_t& capacity, bool literal) {
    char* grown = GrowBuffer(buffer, used, &capacity, literal);
    if (grown == nullptr) std::free(buffer);
    buffer = grown;
    return grown != nullptr;
}

char* DecodeEncodedWord(char* text) {
    if (text == nullptr) return nullptr;
    CutFinalLineBreak(text);
    const char* header = text + std::strspn(text, " ");
    const std::optional<EncodedWord> word = FindFirstEncodedWord(header);
    if (!word) return text;
    size_t written = 0;
    const BlockPtr decoded = DecodeWordText(*word, written);
    if (!decoded) return text;
    // The decoded text ends at its first NUL, as the caller will read it.
    char* joined = JoinBlock(std::string_view(header, static_cast<size_t>(word->start - header)),
                             std::string_view(decoded.get(), strnlen(decoded.get(), written)), word->end);
    if (joined == nullptr) return text;
    std::free(text);
    return joined;
}

const char* StrStrNoCase(const char* haystack, const char* needle) {
    for (const char* start = haystack;; ++start) {
        if (StartsWithNoCase(start, needle)) return start;
        if (*start == '\0') return nullptr;
    }
}
