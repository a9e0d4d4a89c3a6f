#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>

#include "platform/ISoundPlayer.h"

class SdlSoundPlayerFactory;

struct MixChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
// A clip decoded into the sound device's format.
using MixChunkPtr = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;

// One clip loaded through SDL_mixer; playing hands the clip to the factory's mixer, which keeps it
// until it has played to its end.
class SdlSoundPlayer : public ISoundPlayer {
public:
    // clip: null when the file or the sound device failed, so the player cannot play.
    SdlSoundPlayer(SdlSoundPlayerFactory& factory, MixChunkPtr clip, std::uint32_t lengthMs);

    bool CanPlay() const override;
    void Play() override;
    std::uint32_t LengthMs() const override;

private:
    SdlSoundPlayerFactory& m_factory;
    MixChunkPtr m_clip;
    const bool m_canPlay;
    const std::uint32_t m_lengthMs;
};
