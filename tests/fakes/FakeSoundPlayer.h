#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ISoundPlayer.h"

// Players for clips that exist only in the test: each path can play or not and has a length;
// every opened and every played path is recorded in order.
class FakeSoundPlayerFactory : public ISoundPlayerFactory {
public:
    struct Clip {
        bool canPlay = true;
        std::uint32_t lengthMs = 300;
    };

    std::unique_ptr<ISoundPlayer> Open(const std::string& path) override {
        opened.push_back(path);
        if (onOpen) onOpen(path);
        auto found = clips.find(path);
        return std::make_unique<Player>(*this, path, found == clips.end() ? defaultClip : found->second);
    }

    std::map<std::string, Clip> clips;  // clips not listed here behave as defaultClip
    Clip defaultClip;
    std::vector<std::string> opened;
    std::vector<std::string> played;
    // Called as each clip is opened, so a test can see what the program had done by then.
    std::function<void(const std::string&)> onOpen;

private:
    class Player : public ISoundPlayer {
    public:
        Player(FakeSoundPlayerFactory& factory, std::string path, Clip clip)
            : m_factory(factory), m_path(std::move(path)), m_clip(clip) {}
        bool CanPlay() const override { return m_clip.canPlay; }
        void Play() override {
            if (m_clip.canPlay) m_factory.played.push_back(m_path);
        }
        std::uint32_t LengthMs() const override { return m_clip.lengthMs; }

    private:
        FakeSoundPlayerFactory& m_factory;
        std::string m_path;
        Clip m_clip;
    };
};
