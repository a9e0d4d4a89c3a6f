/*
 * Exports the module's entry point unmangled; each call returns a newly allocated factory.
 */
#include "platform/linux/SoundModule.h"

#include "platform/linux/SdlSoundPlayerFactory.h"

extern "C" __attribute__((visibility("default"))) ISoundPlayerFactory* NumivoxCreateSoundPlayerFactory() {
    return new SdlSoundPlayerFactory();
}
