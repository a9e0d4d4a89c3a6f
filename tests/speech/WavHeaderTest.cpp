/*
 * Tests the wave header parser on RIFF files built byte by byte in memory, so each case can change
 * one thing: chunk order, odd-size padding, declared sizes larger than the bytes present, or
 * format fields that disagree. ReadWavHeader must accept these 16-bit mono PCM files wherever the
 * chunks sit and report only the data bytes present, cut to whole frames. It must refuse
 * everything else. WavLengthMs turns data bytes and byte rate into milliseconds rounded to the
 * nearest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/WavHeader.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Appends the low size bytes of value, least significant first, as RIFF stores numbers.
void PutLe(Bytes& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Defaults describe 16-bit mono PCM (tag 1) at 22050 Hz: 2-byte frames, so 22050 × 2 = 44100 bytes
// a second.
struct Format {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint32_t avgBytes = 44100;
    std::uint16_t blockAlign = 2;
    std::uint16_t bits = 16;
};

// Lays out the fields in the fmt chunk's order, 16 bytes in all.
Bytes FormatBody(const Format& f) {
    Bytes body;
    PutLe(body, f.tag, 2);
    PutLe(body, f.channels, 2);
    PutLe(body, f.rate, 4);
    PutLe(body, f.avgBytes, 4);
    PutLe(body, f.blockAlign, 2);
    PutLe(body, f.bits, 2);
    return body;
}

// A chunk whose declared size may differ from the bytes that follow it.
Bytes Chunk(const std::string& id, const Bytes& body, std::optional<std::uint32_t> declared = std::nullopt) {
    Bytes chunk(id.begin(), id.end());
    PutLe(chunk, declared.value_or(static_cast<std::uint32_t>(body.size())), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    // RIFF pads an odd-size body to an even length; no pad is added when a size is declared, so a
    // chunk meant to be cut short stays exactly as given.
    if (body.size() % 2 && !declared) chunk.push_back(0);
    return chunk;
}

Bytes Riff(const std::vector<Bytes>& chunks, const std::string& form = "WAVE") {
    Bytes file{'R', 'I', 'F', 'F'};
    PutLe(file, 0, 4);  // readers must not trust the RIFF size
    file.insert(file.end(), form.begin(), form.end());
    for (const auto& chunk : chunks) file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

Bytes Samples(std::size_t count) { return Bytes(count, 0x11); }

TEST(WavHeaderTest, ReadsTheFormatAndTheBytesOfSoundPresent) {
    // Each file must give 16-bit mono at 22050 Hz. dataBytes is what follows the data header in
    // the file, never more than that, and cut to whole 2-byte frames, so 9 bytes give 8.
    const struct {
        const char* name;
        Bytes file;
        std::uint32_t dataBytes;
    } cases[] = {
        {"plain", Riff({Chunk("fmt ", FormatBody({})), Chunk("data", Samples(44100))}), 44100},
        {"other chunks first, one of odd size",
         Riff({Chunk("LIST", Samples(7)), Chunk("fmt ", FormatBody({})), Chunk("fact", Samples(4)),
               Chunk("data", Samples(100))}),
         100},
        {"a longer format chunk",
         Riff({Chunk("fmt ",
                     [] {
                         Bytes body = FormatBody({});
                         PutLe(body, 0, 2);  // cbSize of WAVEFORMATEX
                         return body;
                     }()),
               Chunk("data", Samples(8))}),
         8},
        {"data before the format", Riff({Chunk("data", Samples(6)), Chunk("fmt ", FormatBody({}))}), 6},
        {"data cut short", Riff({Chunk("fmt ", FormatBody({})), Chunk("data", Samples(1000), 1u << 30)}),
         1000},
        {"data claiming the largest size",
         Riff({Chunk("fmt ", FormatBody({})), Chunk("data", Samples(4), 0xFFFFFFFF)}), 4},
        {"a partial sample frame at the end",
         Riff({Chunk("fmt ", FormatBody({})), Chunk("data", Samples(9))}), 8},
        {"no sound at all", Riff({Chunk("fmt ", FormatBody({})), Chunk("data", {})}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto header = ReadWavHeader(c.file);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->channels, 1);
        EXPECT_EQ(header->sampleRate, 22050u);
        EXPECT_EQ(header->bitsPerSample, 16);
        EXPECT_EQ(header->dataBytes, c.dataBytes);
    }
}

TEST(WavHeaderTest, RefusesWhatIsNotPcmWaveAudio) {
    const Bytes data = Chunk("data", Samples(100));
    auto withFormat = [&](Format f) { return Riff({Chunk("fmt ", FormatBody(f)), data}); };
    const Bytes good = withFormat({});
    // Each case breaks one thing in an otherwise good file. In good, bytes 0–11 are the RIFF
    // header and bytes 12–35 are the 24-byte format chunk, so cutting at 11, 30 or 36 ends inside
    // the header, inside the format, or just before the data.
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"cut inside the RIFF header", Bytes(good.begin(), good.begin() + 11)},
        {"cut inside the format chunk", Bytes(good.begin(), good.begin() + 30)},
        {"cut before the data chunk", Bytes(good.begin(), good.begin() + 36)},
        {"not RIFF",
         [&] {
             Bytes file = good;
             // Changes the tag's last letter so it no longer reads RIFF.
             file[3] = 'X';
             return file;
         }()},
        {"not WAVE", Riff({Chunk("fmt ", FormatBody({})), data}, "AVI ")},
        {"no format chunk", Riff({data})},
        {"no data chunk", Riff({Chunk("fmt ", FormatBody({}))})},
        {"format chunk too short", Riff({Chunk("fmt ",
                                               [] {
                                                   Bytes body = FormatBody({});
                                                   // 14 bytes end before the bits-per-sample field.
                                                   body.resize(14);
                                                   return body;
                                               }()),
                                         data})},
        {"format chunk cut short in the file", Riff({Chunk("fmt ", Samples(4), 16)})},
        {"a chunk that claims the rest of a huge file",
         Riff({Chunk("LIST", Samples(2), 0xFFFFFFFF), Chunk("fmt ", FormatBody({})), data})},
        {"floating point", withFormat({.tag = 3, .avgBytes = 88200, .blockAlign = 4, .bits = 32})},
        {"extensible", withFormat({.tag = 0xFFFE})},
        {"no channels", withFormat({.channels = 0, .avgBytes = 0, .blockAlign = 0})},
        {"no sample rate", withFormat({.rate = 0, .avgBytes = 0})},
        {"12-bit samples", withFormat({.bits = 12})},
        {"block size against the sample size", withFormat({.blockAlign = 4})},
        {"byte rate against the block size", withFormat({.avgBytes = 44101})},
        {"byte rate overflowing 32 bits",
         withFormat({.channels = 8, .rate = 0x40000000, .avgBytes = 0, .blockAlign = 16})},
    };
    // Every case must give no header. In the last case, 0x40000000 frames a second × 16-byte
    // blocks = 2^34 bytes, which does not fit in 32 bits.
    for (const auto& c : cases) EXPECT_FALSE(ReadWavHeader(c.file)) << c.name;
}

TEST(WavHeaderTest, GivesTheLengthInMillisecondsRoundedToTheNearest) {
    const struct {
        std::uint32_t avgBytes;
        std::uint32_t dataBytes;
        std::uint32_t ms;
    } cases[] = {
        {44100, 44100, 1000},
        {44100, 0, 0},
        {8000, 4, 1},  // half a millisecond rounds up
        {8000, 3, 0},  // 0.375 ms rounds down
        {44100, 22050, 500},
        {1, 0xFFFFFFFF, std::numeric_limits<std::uint32_t>::max()},  // does not fit: the largest value
        {0, 100, 0},
    };
    // Only the byte rate and data size are set. The expected length is dataBytes × 1000 / avgBytes
    // rounded to the nearest, e.g. 4 bytes at 8000 a second is 0.5 ms, which gives 1. A zero byte
    // rate gives 0.
    for (const auto& c : cases) {
        WavHeader header;
        header.avgBytesPerSec = c.avgBytes;
        header.dataBytes = c.dataBytes;
        EXPECT_EQ(WavLengthMs(header), c.ms) << c.avgBytes << " " << c.dataBytes;
    }
}

}  // namespace
