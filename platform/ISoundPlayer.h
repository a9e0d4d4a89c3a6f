#pragma once

#include <cstdint>
#include <memory>
#include <string>

// One clip, opened from its file when it is about to be played.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    // True when the file opened and the sound device can play it.
    virtual bool CanPlay() const = 0;
    // Starts playback and returns at once. The clip plays to its end even when this player is destroyed
    // first, and is mixed with any clip still playing: a new sound never cuts off an old one.
    virtual void Play() = 0;
    // The clip's length in milliseconds, read from the file; 0 when the file could not be read.
    virtual std::uint32_t LengthMs() const = 0;
};

// Opens one player per clip; the clip's resources are released once it has played to its end.
// Every player must be destroyed before the factory.
class ISoundPlayerFactory {
public:
    virtual ~ISoundPlayerFactory() = default;

    // Never null: a file that cannot be opened gives a player that cannot play.
    virtual std::unique_ptr<ISoundPlayer> Open(const std::string& path) = 0;
};
