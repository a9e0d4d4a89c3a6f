#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ISoundPlayer.h"
#include "platform/linux/SdlSoundPlayer.h"

// Sound through SDL2 and SDL_mixer. The sound device is opened when the first clip is opened (and again
// at every clip while it fails, so a device that appears later is used); without one no player can play.
// Each clip plays on a mixer channel of its own, so clips overlap instead of cutting each other off.
// A clip's memory is freed at the first clip played after it has ended, and when the factory closes.
class SdlSoundPlayerFactory : public ISoundPlayerFactory {
public:
    SdlSoundPlayerFactory() = default;
    SdlSoundPlayerFactory(const SdlSoundPlayerFactory&) = delete;
    SdlSoundPlayerFactory& operator=(const SdlSoundPlayerFactory&) = delete;
    // Stops every clip and closes the sound device.
    ~SdlSoundPlayerFactory() override;

    std::unique_ptr<ISoundPlayer> Open(const std::string& path) override;

    // Starts clip on a free channel and keeps it until it has played to its end.
    void PlayToEnd(MixChunkPtr clip);

private:
    bool OpenDevice();
    // Clips are freed here rather than when SDL_mixer reports their end: its callback runs on the audio
    // thread, where the mixer may not be called.
    void ReleaseFinishedClips();
    int PlayOnFreeChannel(Mix_Chunk* clip);

    bool m_deviceOpen = false;
    std::vector<MixChunkPtr> m_clipOnChannel;
};
