#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "platform/ISoundPlayer.h"

// The SDL players of the sound module (SoundModule.h), opened on first need: at the first clip, or earlier
// on a thread of its own when asked, so that the first clip need not wait for the module either.
// A module that cannot be opened is reported once on stderr, and its players cannot play.
class LazySoundPlayerFactory : public ISoundPlayerFactory {
public:
    explicit LazySoundPlayerFactory(std::filesystem::path module);
    LazySoundPlayerFactory(const LazySoundPlayerFactory&) = delete;
    LazySoundPlayerFactory& operator=(const LazySoundPlayerFactory&) = delete;
    // Waits for a load still running, then closes the module's sound device.
    ~LazySoundPlayerFactory() override;

    // Starts opening the module in the background; does nothing once it is open or opening.
    void LoadInBackground();
    std::unique_ptr<ISoundPlayer> Open(const std::string& path) override;

private:
    ISoundPlayerFactory* Players();

    const std::filesystem::path m_module;
    std::future<std::unique_ptr<ISoundPlayerFactory>> m_loading;
    std::unique_ptr<ISoundPlayerFactory> m_players;
    bool m_loaded = false;
};
