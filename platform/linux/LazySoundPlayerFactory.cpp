#include "platform/linux/LazySoundPlayerFactory.h"

#include <dlfcn.h>

#include <cstdio>
#include <utility>

#include "platform/linux/SoundModule.h"

namespace {

class SilentPlayer : public ISoundPlayer {
public:
    bool CanPlay() const override { return false; }
    void Play() override {}
    std::uint32_t LengthMs() const override { return 0; }
};

std::unique_ptr<ISoundPlayerFactory> LoadModule(const std::filesystem::path& module) {
    // Never closed: SDL's audio thread and exit handlers live in the libraries it brings. Lazy binding, as
    // Qt opens its plugins: binding every symbol of some 40 libraries up front costs a third more time.
    void* handle = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    auto* create =
        handle ? reinterpret_cast<CreateSoundPlayerFactory*>(dlsym(handle, kSoundModuleEntry)) : nullptr;
    if (create == nullptr) {
        std::fprintf(stderr, "numivox: no sound, the sound module does not load: %s\n", dlerror());
        return nullptr;
    }
    return std::unique_ptr<ISoundPlayerFactory>(create());
}

}  // namespace

LazySoundPlayerFactory::LazySoundPlayerFactory(std::filesystem::path module) : m_module(std::move(module)) {}

LazySoundPlayerFactory::~LazySoundPlayerFactory() {
    if (m_loading.valid()) m_loading.wait();
}

void LazySoundPlayerFactory::LoadInBackground() {
    if (m_loaded || m_loading.valid()) return;
    m_loading = std::async(std::launch::async, LoadModule, m_module);
}

std::unique_ptr<ISoundPlayer> LazySoundPlayerFactory::Open(const std::string& path) {
    if (ISoundPlayerFactory* players = Players()) return players->Open(path);
    return std::make_unique<SilentPlayer>();
}

ISoundPlayerFactory* LazySoundPlayerFactory::Players() {
    if (!m_loaded) {
        m_players = m_loading.valid() ? m_loading.get() : LoadModule(m_module);
        m_loaded = true;
    }
    return m_players.get();
}
