#include "platform/linux/SdlSoundPlayerFactory.h"

#include <SDL.h>

#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

#include "speech/WavHeader.h"

namespace {

// The clips' own format, so they are mixed without conversion.
constexpr int kSampleRate = 22050;
constexpr int kChannels = 1;
// About 23 ms per buffer: a key sound starts promptly without the device running dry.
constexpr int kBufferSamples = 512;

// C streams rather than iostreams: reading a folder or a failing disk then gives an error, not an exception.
std::vector<unsigned char> ReadWholeFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    std::vector<unsigned char> bytes;
    if (!file) return bytes;
    unsigned char block[65536];
    while (std::size_t got = std::fread(block, 1, sizeof block, file.get()))
        bytes.insert(bytes.end(), block, block + got);
    return std::ferror(file.get()) ? std::vector<unsigned char>{} : bytes;
}

MixChunkPtr DecodeClip(const std::vector<unsigned char>& file) {
    if (file.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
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
    std::vector<unsigned char> file = ReadWholeFile(path);
    std::optional<WavHeader> header = ReadWavHeader(file);
    if (!header) return std::make_unique<SdlSoundPlayer>(*this, nullptr, 0);
    MixChunkPtr clip = OpenDevice() ? DecodeClip(file) : nullptr;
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
