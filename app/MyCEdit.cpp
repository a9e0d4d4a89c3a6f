#include "app/MyCEdit.h"

#include <algorithm>
#include <array>

#include "app/NumivoxDlg.h"
#include "speech/SoundTokens.h"

namespace {

using Action = void (CNumivoxDlg::*)();

// What a character does: a key sound, or one of the window's actions (which play their own).
struct KeyMeaning {
    char16_t character;
    int keySound;
    Action action;
};

constexpr KeyMeaning Sound(char16_t character, int keySound) { return {character, keySound, nullptr}; }
constexpr KeyMeaning Runs(char16_t character, Action action) { return {character, SOUND_NONE, action}; }

// Letters in lower case only: with Shift or Caps Lock they run nothing.
constexpr auto kKeyMeanings = std::to_array<KeyMeaning>({
    Sound(u'0', SOUND_0_STOP),
    Sound(u'1', SOUND_1_STOP),
    Sound(u'2', SOUND_2_STOP),
    Sound(u'3', SOUND_3_STOP),
    Sound(u'4', SOUND_4_STOP),
    Sound(u'5', SOUND_5_STOP),
    Sound(u'6', SOUND_6_STOP),
    Sound(u'7', SOUND_7_STOP),
    Sound(u'8', SOUND_8_STOP),
    Sound(u'9', SOUND_9_STOP),
    Sound(u'(', SOUND_OPEN_BRACKET),
    Sound(u')', SOUND_CLOSE_BRACKET),
    Sound(u'*', SOUND_MULTIPLY),
    Sound(u'+', SOUND_PLUS),
    Sound(u'-', SOUND_MINUS),
    Sound(u'.', SOUND_POINT),
    Sound(u'/', SOUND_DIVIDE),
    Runs(u'q', &CNumivoxDlg::OnClickedClear),
    Runs(u'w', &CNumivoxDlg::OnClickedCopyQuestion),
    Runs(u'e', &CNumivoxDlg::OnClickedCopyAnswer),
    Runs(u'r', &CNumivoxDlg::OnClickedHelp),
    Runs(u't', &CNumivoxDlg::OnClickedHistory),
    Runs(u'y', &CNumivoxDlg::OnClickedPasteQuestion),
    Runs(u'u', &CNumivoxDlg::OnClickedPasteAnswer),
    Runs(u' ', &CNumivoxDlg::OnClickedPasteAnswer),
    Runs(u'i', &CNumivoxDlg::OnClickedPreferences),
    Runs(u'o', &CNumivoxDlg::OnClickedSpeakQuestion),
});

}  // namespace

int VirtualKeyToChar(const KeyDown& key, char16_t* buffer) {
    if (key.control || key.alt || key.text.empty()) return 0;
    const auto count = std::min<std::size_t>(key.text.size(), 2);
    std::copy_n(key.text.begin(), count, buffer);
    return static_cast<int>(count);
}

void MyCEdit::Attach(IEdit& edit) {
    m_edit = &edit;
    m_edit->SetKeyEvents(this);
}

// Only a key that makes exactly one character has a meaning; the field's own handling follows in any case.
void MyCEdit::OnKeyDown(const KeyDown& key) {
    std::array<char16_t, 2> buffer{};
    if (VirtualKeyToChar(key, buffer.data()) != 1) return;
    const auto meaning = std::find_if(kKeyMeanings.begin(), kKeyMeanings.end(),
                                      [&](const KeyMeaning& row) { return row.character == buffer[0]; });
    if (meaning == kKeyMeanings.end()) return;
    if (meaning->action)
        (m_pOwner->*meaning->action)();
    else
        m_pOwner->SpeakIfEnabled(meaning->keySound);
}
