#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ISoundPlayer.h"

// Wraps other players and notes, for every clip played, the real time just before Play and just after it
// returned (Play may wait while the audio thread mixes), and the length the player reported.
// reportLength may change the length the caller sees.
class RecordingSoundPlayers : public ISoundPlayerFactory {
public:
    struct Played {
        double calledAtMs;
        double returnedAtMs;
        std::uint32_t lengthMs;
    };

    explicit RecordingSoundPlayers(ISoundPlayerFactory& players,
                                   std::function<std::uint32_t(std::uint32_t)> reportLength = nullptr)
        : m_players(players), m_reportLength(std::move(reportLength)) {}

    std::unique_ptr<ISoundPlayer> Open(const std::string& path) override {
        return std::make_unique<Player>(*this, m_players.Open(path));
    }

    static double NowMs() {
        auto now = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration<double, std::milli>(now).count();
    }

    std::vector<Played> played;

private:
    class Player : public ISoundPlayer {
    public:
        Player(RecordingSoundPlayers& owner, std::unique_ptr<ISoundPlayer> player)
            : m_owner(owner), m_player(std::move(player)) {}
        bool CanPlay() const override { return m_player->CanPlay(); }
        void Play() override {
            double calledAt = NowMs();
            m_player->Play();
            m_owner.played.push_back({calledAt, NowMs(), LengthMs()});
        }
        std::uint32_t LengthMs() const override {
            std::uint32_t length = m_player->LengthMs();
            return m_owner.m_reportLength ? m_owner.m_reportLength(length) : length;
        }

    private:
        RecordingSoundPlayers& m_owner;
        std::unique_ptr<ISoundPlayer> m_player;
    };

    ISoundPlayerFactory& m_players;
    std::function<std::uint32_t(std::uint32_t)> m_reportLength;
};
