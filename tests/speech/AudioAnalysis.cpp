/*
 * Measures recorded speech: it loads a reference clip with SDL, finds where sound is audible,
 * matches a clip against the sound near a position, and gives a loudness level. Loading yields
 * nothing unless the wave is mono 16-bit in native byte order. VoicedSegments scans 5 ms frames
 * and merges audible frames into stretches across short quiet spans. BestCorrelation and RmsDb
 * work on raw sample spans and share no state with the others.
 */
#include "AudioAnalysis.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// At 22050 Hz a frame is 22050 × 5 / 1000 = 110 samples after truncation, and the minimum gap is
// 1323 samples.
constexpr double kFrameMs = 5;
constexpr double kMinimumGapMs = 60;
constexpr int kAudiblePeak = 200;  // about -44 dB below full scale, where the clips are trimmed

// One sample past the peak makes the whole frame audible. Widening to int lets abs take -32768
// without overflow.
bool IsAudible(std::span<const std::int16_t> frame) {
    return std::any_of(frame.begin(), frame.end(),
                       [](std::int16_t s) { return std::abs(int{s}) > kAudiblePeak; });
}

}  // namespace

std::optional<MonoSound> LoadMonoClip(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // A failed load returns before anything needs freeing.
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return std::nullopt;
    std::optional<MonoSound> sound;
    if (spec.channels == 1 && spec.format == AUDIO_S16SYS) {
        // Each sample is two bytes, so a trailing odd byte is left out of both the count and the
        // copy.
        sound = MonoSound{spec.freq, std::vector<std::int16_t>(length / 2)};
        std::copy_n(buffer, length - length % 2, reinterpret_cast<Uint8*>(sound->samples.data()));
    }
    // The buffer is freed on both paths, including for a wave in another format, which gives
    // nullopt.
    SDL_FreeWAV(buffer);
    return sound;
}

std::vector<Segment> VoicedSegments(const MonoSound& sound) {
    const auto frame = static_cast<std::size_t>(sound.sampleRate * kFrameMs / 1000);
    const auto minimumGap = static_cast<std::size_t>(sound.sampleRate * kMinimumGapMs / 1000);
    std::vector<Segment> segments;
    std::span<const std::int16_t> samples = sound.samples;
    // The last frame may be shorter than the others, since end is clamped to the sound's size.
    for (std::size_t at = 0; at < samples.size(); at += frame) {
        std::size_t end = std::min(at + frame, samples.size());
        if (!IsAudible(samples.subspan(at, end - at))) continue;
        // A gap is measured from the last stretch's end to this frame's start. At 22050 Hz, a
        // stretch ending at 1100 with the next audible frame at 2310 gives 1210 < 1323, so the two
        // are merged.
        if (!segments.empty() && at - segments.back().end < minimumGap) {
            segments.back().end = end;
        } else {
            segments.push_back({at, end});
        }
    }
    return segments;
}

double BestCorrelation(const MonoSound& sound, std::size_t around, std::size_t searchSamples,
                       std::span<const std::int16_t> clip) {
    double clipEnergy = 0;
    for (std::int16_t s : clip) clipEnergy += static_cast<double>(s) * s;
    double best = 0;
    // The search window is clamped at sample 0 and stops once the clip would run past the sound's
    // end.
    std::size_t first = around > searchSamples ? around - searchSamples : 0;
    for (std::size_t start = first; start <= around + searchSamples; ++start) {
        if (start + clip.size() > sound.samples.size()) break;
        double product = 0;
        double energy = 0;
        for (std::size_t i = 0; i < clip.size(); ++i) {
            double s = sound.samples[start + i];
            product += s * clip[i];
            energy += s * s;
        }
        // Silent windows are skipped. best starts at 0, so negative correlations are never
        // returned.
        if (energy > 0) best = std::max(best, product / std::sqrt(energy * clipEnergy));
    }
    return best;
}

double RmsDb(std::span<const std::int16_t> samples) {
    double energy = 0;
    for (std::int16_t s : samples) energy += static_cast<double>(s) * s;
    // The result is the mean square over full scale squared. A steady 3277 (about a tenth of full
    // scale) gives about -20 dB, and pure silence gives log10(0), minus infinity.
    return 10 * std::log10(energy / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}
