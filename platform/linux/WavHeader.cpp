/*
 * Parses a RIFF/WAVE header from bytes held in memory. ReadWavHeader walks the chunks that follow
 * the 12-byte RIFF header, hands the first "fmt " body to ReadFormat for checking, and records the
 * size of the first "data" chunk, clipped to what the file holds. WavLengthMs then turns that byte
 * count into a rounded duration. Fields are assembled little-endian byte by byte, so the host's
 * byte order does not matter.
 */
#include "platform/linux/WavHeader.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kFormatBytes = 16;  // the PCM fields of a "fmt " chunk

std::uint16_t ReadLe16(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t ReadLe32(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool HasId(std::span<const unsigned char> bytes, std::size_t at, const char (&id)[5]) {
    return std::memcmp(bytes.data() + at, id, 4) == 0;
}

// Reads the PCM fields of a "fmt " chunk body; nothing for another encoding or contradicting fields.
std::optional<WavHeader> ReadFormat(std::span<const unsigned char> body) {
    // The 16 bytes are the PCM part; a longer body with extension fields passes, and its remaining
    // bytes are ignored.
    if (body.size() < kFormatBytes || ReadLe16(body, 0) != kFormatPcm) return std::nullopt;
    WavHeader header;
    header.channels = ReadLe16(body, 2);
    header.sampleRate = ReadLe32(body, 4);
    header.avgBytesPerSec = ReadLe32(body, 8);
    header.blockAlign = ReadLe16(body, 12);
    header.bitsPerSample = ReadLe16(body, 14);
    bool knownSampleSize = header.bitsPerSample == 8 || header.bitsPerSample == 16 ||
                           header.bitsPerSample == 24 || header.bitsPerSample == 32;
    if (header.channels == 0 || header.sampleRate == 0 || !knownSampleSize) return std::nullopt;
    // For example, 2 channels of 16 bits need a blockAlign of 4.
    if (header.blockAlign != header.channels * (header.bitsPerSample / 8)) return std::nullopt;
    // The product is taken in 64 bits, so a huge rate times blockAlign cannot wrap around and
    // match by accident.
    if (header.avgBytesPerSec != std::uint64_t{header.sampleRate} * header.blockAlign) return std::nullopt;
    return header;
}

}  // namespace

std::optional<WavHeader> ReadWavHeader(std::span<const unsigned char> file) {
    // Fewer than 12 bytes cannot hold the RIFF id, the size and the WAVE id.
    if (file.size() < 12 || !HasId(file, 0, "RIFF") || !HasId(file, 8, "WAVE")) return std::nullopt;
    std::optional<WavHeader> format;
    std::optional<std::uint32_t> dataBytes;
    // The declared RIFF size is often wrong in the wild; the chunks are walked to the real end of the file.
    for (std::size_t at = 12; at + kChunkHeaderBytes <= file.size() && !(format && dataBytes);) {
        std::uint32_t declared = ReadLe32(file, at + 4);
        std::size_t body = at + kChunkHeaderBytes;
        // A declared size that runs past the file's end is capped: a data chunk declared as 1000
        // bytes with 100 left counts 100.
        std::size_t present = std::min<std::size_t>(declared, file.size() - body);
        if (!format && HasId(file, at, "fmt ")) {
            format = ReadFormat(file.subspan(body, present));
            // A "fmt " chunk that fails the checks rejects the whole file, not just that chunk.
            if (!format) return std::nullopt;
        } else if (!dataBytes && HasId(file, at, "data")) {
            dataBytes = static_cast<std::uint32_t>(present);
        }
        // An odd declared size skips one pad byte; once at passes the end, the loop condition
        // stops the walk.
        at = body + present + (declared & 1u);  // chunks are padded to an even size
    }
    if (!format || !dataBytes) return std::nullopt;
    // A trailing partial frame is dropped: 1001 data bytes with blockAlign 4 count as 1000.
    // blockAlign cannot be zero here, since ReadFormat rejects zero channels and sample sizes
    // under 8 bits.
    format->dataBytes = *dataBytes - *dataBytes % format->blockAlign;
    return format;
}

std::uint32_t WavLengthMs(const WavHeader& header) {
    // Guards the division for a header whose byte rate is zero, giving a length of 0.
    if (header.avgBytesPerSec == 0) return 0;
    // Adding half the divisor rounds to the nearest millisecond. Mono 16-bit at 22050 Hz is 44100
    // bytes a second, so 70000 bytes give (70000000 + 22050) / 44100 = 1587 ms.
    std::uint64_t ms =
        (std::uint64_t{header.dataBytes} * 1000 + header.avgBytesPerSec / 2) / header.avgBytesPerSec;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(ms, std::numeric_limits<std::uint32_t>::max()));
}
