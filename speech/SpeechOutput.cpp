/*
 * Speaks a text as a paced chain of clips. Speak resets the position, arms TIMER_SPEECH and plays
 * the first token at once. Each SpeechTick waits until the last clip's length plus kPauseMs has
 * passed, then plays the next token, and kills the timer when no token is left. A key sound goes
 * through PlaySoundToken with bContinue false, which kills the timer, so the spoken text stops
 * where it was. The shared state is m_strSpeech, m_nSpeechPos and the start and length of the last
 * clip.
 */
#include "speech/SpeechOutput.h"

#include <memory>
#include <utility>

#include "speech/SoundTokens.h"

namespace {

// Silence between two clips of a spoken text, so the characters stay apart.
constexpr std::uint32_t kPauseMs = 100;

}  // namespace

CSpeechOutput::CSpeechOutput(std::string programFolder, IClock& clock, ITimers& timers,
                             ISoundPlayerFactory& players, IMessageBox& messageBox)
    : m_programFolder(std::move(programFolder)),
      m_clock(clock),
      m_timers(timers),
      m_players(players),
      m_messageBox(messageBox) {}

void CSpeechOutput::Speak(std::string text) {
    if (text.empty()) return;
    m_strSpeech = std::move(text);
    m_nSpeechPos = 0;
    m_dwSoundLength = 0;
    int token = NextSpeechToken();
    // SOUND_NONE here comes from a first character that has no clip. Nothing plays and no timer is
    // armed, so the rest of the text is not spoken.
    if (token == SOUND_NONE) return;
    m_timers.SetTimer(TIMER_SPEECH, 0);
    PlaySoundToken(token, true);
}

int CSpeechOutput::NextSpeechToken() {
    auto position = static_cast<std::size_t>(m_nSpeechPos);
    if (position >= m_strSpeech.size()) return SOUND_NONE;
    // The test uses the full text length, so "12" speaks SOUND_1 and then SOUND_2_STOP.
    bool isLastCharacter = position + 1 == m_strSpeech.size();
    int token = CharacterToken(m_strSpeech[position], isLastCharacter);
    ++m_nSpeechPos;
    return token;
}

void CSpeechOutput::PlaySoundToken(int token, bool bContinue) {
    if (!bContinue) m_timers.KillTimer(TIMER_SPEECH);
    std::string path = SoundFilePath(m_programFolder, token);
    // An empty path, meaning a token without a clip, skips opening a player. That case and a
    // player that cannot play both lead to the problem box.
    std::unique_ptr<ISoundPlayer> player = path.empty() ? nullptr : m_players.Open(path);
    if (player && player->CanPlay()) {
        player->Play();
    } else {
        ReportSoundProblem();
    }
    // Taken after the clip has started or the box has closed, so the pause runs from then.
    m_dwSoundLength = (player ? player->LengthMs() : 0) + kPauseMs;
    m_dwSoundStart = m_clock.Milliseconds();
}

void CSpeechOutput::SpeakIfEnabled(int token, bool bSpeakOnInput) {
    if (bSpeakOnInput) PlaySoundToken(token, false);
}

bool CSpeechOutput::SpeechTick() {
    // While the box is open the tick neither advances nor ends the text, so speech resumes from
    // the same position once the box closes.
    if (m_bSoundProblemShowing) return true;
    // Unsigned subtraction gives the right gap across one wrap. For example, a start of 0xFFFFFFF0
    // and a reading of 0x10 give 0x20 = 32 ms.
    std::uint32_t elapsed = m_clock.Milliseconds() - m_dwSoundStart;  // wraps with the clock
    if (elapsed < m_dwSoundLength) return true;
    int token = NextSpeechToken();
    // SOUND_NONE ends the spoken text, whether it comes from the end of the text or from a
    // character without a clip.
    if (token == SOUND_NONE) {
        m_timers.KillTimer(TIMER_SPEECH);
        return false;
    }
    PlaySoundToken(token, true);
    return true;
}

void CSpeechOutput::ReportSoundProblem() {
    if (m_bSoundProblemShowing) return;
    m_bSoundProblemShowing = true;
    m_messageBox.MessageBox(
        "Your Windows system is having trouble playing sounds with Numivox\n"
        "Please check your Windows settings and sound card for faults",
        "Sound Problems", MB_OK | MB_ICONINFORMATION);
    // The flag is cleared after the modal call returns, so a later failure can show the box again.
    m_bSoundProblemShowing = false;
}
