#pragma once

#include <cstdint>
#include <optional>
#include <span>

// What the header of an uncompressed PCM wave file says about its sound.
struct WavHeader {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t blockAlign = 0;  // bytes of one sample frame, all channels
    std::uint32_t avgBytesPerSec = 0;
    std::uint32_t dataBytes = 0;  // whole sample frames actually present in the file
};

// Reads a RIFF/WAVE file held in memory. Nothing when it is not PCM wave audio or its header contradicts
// itself; a data chunk that claims more bytes than the file holds counts only the bytes that are there.
std::optional<WavHeader> ReadWavHeader(std::span<const unsigned char> file);

// The sound's length in milliseconds, rounded to the nearest; the largest value when it does not fit.
std::uint32_t WavLengthMs(const WavHeader& header);
