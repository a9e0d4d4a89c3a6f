#pragma once

#include "platform/ISoundPlayer.h"

// The SDL player lives in a module of its own, opened when sound is first needed: SDL_mixer brings some
// 40 shared libraries (codecs, synthesizers, sound servers) that a start should not wait for.

// The module's file, beside the executable.
inline constexpr char kSoundModuleFile[] = "numivox-sound.so";

// The module's one entry point: a new factory of SDL players, which the caller owns.
inline constexpr char kSoundModuleEntry[] = "NumivoxCreateSoundPlayerFactory";
using CreateSoundPlayerFactory = ISoundPlayerFactory*();
