#include "platform/linux/SdlSoundPlayerFactory.h"

#include <SDL.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/RegularFile.h"
#include "platform/linux/WavHeader.h"

namespace {

// The clips' own format, so they are mixed without conversion.
constexpr int kSampleRate = 22050;
constexpr int kChannels = 1;
// About 23 ms per buffer: a key sound starts promptly without the device running dry.
constexpr int kBufferSamples = 512;

// Far above the largest clip shipped (about 70 KiB); anything larger is no clip of ours and is not read.
constexpr std::uintmax_t kLargestClip = 16 * 1024 * 1024;

std::span<const unsigned char> Bytes(const std::string& file) {
    return {reinterpret_cast<const unsigned char*>(file.data()), file.size()};
}

MixChunkPtr DecodeClip(const std::string& file) {
    static_assert(kLargestClip <= std::numeric_limits<int>::max(), "SDL takes a clip's size as an int");
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    return MixChunkPtr(source ? Mix_LoadWAV_RW(source, 1) : nullptr);
}

}  // namespace

SdlSoundPlayerFactory::~SdlSoundPlayerFactory() {
    if (!m_deviceOpen) return;
    Mix_HaltChannel(-1);
    m_clipOnChannel.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<ISoundPlayer> SdlSoundPlayerFactory::Open(const std::string& path) {
    // A pipe, a device or a huge file under a clip's name is a clip that cannot be played.
    const std::optional<std::string> file = ReadRegularFile(path, kLargestClip);
    const std::optional<WavHeader> header = file ? ReadWavHeader(Bytes(*file)) : std::nullopt;
    if (!header) return std::make_unique<SdlSoundPlayer>(*this, nullptr, 0);
    MixChunkPtr clip = OpenDevice() ? DecodeClip(*file) : nullptr;
    return std::make_unique<SdlSoundPlayer>(*this, std::move(clip), WavLengthMs(*header));
}

void SdlSoundPlayerFactory::PlayToEnd(MixChunkPtr clip) {
    ReleaseFinishedClips();
    int channel = PlayOnFreeChannel(clip.get());
    if (channel < 0) return;
    if (m_clipOnChannel.size() <= static_cast<std::size_t>(channel)) m_clipOnChannel.resize(channel + 1);
    // A clip still kept here has ended since the release above, or the mixer would not reuse its channel.
    m_clipOnChannel[channel] = std::move(clip);
}

bool SdlSoundPlayerFactory::OpenDevice() {
    if (m_deviceOpen) return true;
    // SDL would otherwise catch SIGINT and SIGTERM for its event queue, and the program would not end on
    // them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_deviceOpen = true;
    return true;
}

void SdlSoundPlayerFactory::ReleaseFinishedClips() {
    for (std::size_t channel = 0; channel < m_clipOnChannel.size(); ++channel) {
        if (m_clipOnChannel[channel] && !Mix_Playing(static_cast<int>(channel)))
            m_clipOnChannel[channel].reset();
    }
}

int SdlSoundPlayerFactory::PlayOnFreeChannel(Mix_Chunk* clip) {
    int channel = Mix_PlayChannel(-1, clip, 0);
    if (channel >= 0) return channel;
    // Every channel is busy with a clip still sounding: mix on more channels rather than cut one off.
    Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
    return Mix_PlayChannel(-1, clip, 0);
}
