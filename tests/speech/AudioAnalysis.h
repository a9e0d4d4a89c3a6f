#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Mono 16-bit sound, as the clips are recorded and the sound device is opened.
struct MonoSound {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    double Ms(std::size_t sampleCount) const {
        return 1000.0 * static_cast<double>(sampleCount) / sampleRate;
    }
};

// A clip decoded by SDL's own wave loader, to check our reader and player against; nothing unless the
// file is mono 16-bit.
std::optional<MonoSound> LoadMonoClip(const std::string& path);

// A stretch of audible sound, in samples.
struct Segment {
    std::size_t begin;
    std::size_t end;
};

// The stretches of sound, split wherever it stays quiet for 60 ms or more; a spoken word has no pause
// that long, while the pause between two clips of a text is longer.
std::vector<Segment> VoicedSegments(const MonoSound& sound);

// The best normalised correlation of clip with the sound starting within searchSamples of around.
double BestCorrelation(const MonoSound& sound, std::size_t around, std::size_t searchSamples,
                       std::span<const std::int16_t> clip);

// The sound's RMS level in dB below full scale.
double RmsDb(std::span<const std::int16_t> samples);
