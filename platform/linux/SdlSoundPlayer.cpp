/*
 * Holds one decoded clip for the factory to play. CanPlay is fixed when the player is made, so it
 * still answers true after Play has handed the clip on.
 */
#include "platform/linux/SdlSoundPlayer.h"

#include <utility>

#include "platform/linux/SdlSoundPlayerFactory.h"

SdlSoundPlayer::SdlSoundPlayer(SdlSoundPlayerFactory& factory, MixChunkPtr clip, std::uint32_t lengthMs)
    : m_factory(factory), m_clip(std::move(clip)), m_canPlay(m_clip != nullptr), m_lengthMs(lengthMs) {}

bool SdlSoundPlayer::CanPlay() const { return m_canPlay; }

void SdlSoundPlayer::Play() {
    // Moving the clip out leaves m_clip null, so a player sounds at most once and later calls do
    // nothing.
    if (m_clip) m_factory.PlayToEnd(std::move(m_clip));
}

std::uint32_t SdlSoundPlayer::LengthMs() const { return m_lengthMs; }
