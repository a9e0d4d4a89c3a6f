#pragma once

#include <cstdint>
#include <string>

#include "platform/IClock.h"
#include "platform/IMessageBox.h"
#include "platform/ISoundPlayer.h"
#include "platform/ITimers.h"

// The main window's speech: texts spoken one clip per character, each clip started once the previous one
// has had its length plus a short pause, and single key sounds that cut a spoken text short. The main
// window owns one and forwards its speech methods and the ticks of TIMER_SPEECH to it.
class CSpeechOutput {
public:
    // The main window's timer that paces a spoken text.
    static constexpr unsigned TIMER_SPEECH = 0;

    // programFolder: the folder holding Sound/, so the clips never depend on the current directory.
    CSpeechOutput(std::string programFolder, IClock& clock, ITimers& timers, ISoundPlayerFactory& players,
                  IMessageBox& messageBox);

    // Speaks text character by character, replacing any text being spoken; "" changes nothing.
    void Speak(std::string text);
    // The token of the next character of the text being spoken, or SOUND_NONE at its end.
    int NextSpeechToken();
    // Plays one token at once. bContinue false makes it a key sound, which ends any spoken text for good.
    void PlaySoundToken(int token, bool bContinue);
    // A key sound, only when the user has asked for key presses to be spoken.
    void SpeakIfEnabled(int token, bool bSpeakOnInput);
    // One tick of TIMER_SPEECH: starts the next clip once the last one has had its time.
    // Returns false when the spoken text has just ended (the timer message then needs no default processing).
    bool SpeechTick();

private:
    void ReportSoundProblem();

    std::string m_strSpeech;            // the text being spoken
    int m_nSpeechPos = 0;               // the next character of m_strSpeech to speak
    std::uint32_t m_dwSoundLength = 0;  // the last clip's length plus the pause, in ms
    std::uint32_t m_dwSoundStart = 0;   // clock reading when the last clip started
    // A failing sound while the "Sound Problems" box is open adds no second box, and ticks wait for it.
    bool m_bSoundProblemShowing = false;

    const std::string m_programFolder;
    IClock& m_clock;
    ITimers& m_timers;
    ISoundPlayerFactory& m_players;
    IMessageBox& m_messageBox;
};
