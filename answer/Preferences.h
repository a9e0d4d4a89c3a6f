#pragma once

#include "platform/IProfile.h"

// One option of the main window in the profile's "Preferences" section, with the value it has while none is
// stored. The preferences dialog edits the options; the main window applies them.
struct Preference {
    const char* key;
    int defaultValue;
};

inline constexpr char kPreferencesSection[] = "Preferences";
inline constexpr Preference kShowCalculatorButtons{"Show Calculator Buttons", 1};
inline constexpr Preference kSpeakOnInput{"Speak On Input", 0};
inline constexpr Preference kAlwaysOnTop{"Always On Top", 1};
inline constexpr Preference kCloseToTrayIcon{"Close To Tray Icon", 1};

// The stored value of the option, or its default.
inline int ReadPreference(const IProfile& profile, const Preference& preference) {
    return profile.GetProfileInt(kPreferencesSection, preference.key, preference.defaultValue);
}
