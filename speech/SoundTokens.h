#pragma once

#include <string>
#include <string_view>

// Sound tokens: one recorded clip per character or action; plain ints so callers can store and compare them.
enum : int {
    SOUND_NONE = -1,  // no sound: the end of a text or a character that has no clip
    SOUND_0 = 0,      // the digits inside a number
    SOUND_1,
    SOUND_2,
    SOUND_3,
    SOUND_4,
    SOUND_5,
    SOUND_6,
    SOUND_7,
    SOUND_8,
    SOUND_9,
    SOUND_0_STOP,  // the same digits with a falling ending: a text's last character and every digit key
    SOUND_1_STOP,
    SOUND_2_STOP,
    SOUND_3_STOP,
    SOUND_4_STOP,
    SOUND_5_STOP,
    SOUND_6_STOP,
    SOUND_7_STOP,
    SOUND_8_STOP,
    SOUND_9_STOP,
    SOUND_PLUS,
    SOUND_MINUS,
    SOUND_MULTIPLY,
    SOUND_DIVIDE,
    SOUND_OPEN_BRACKET,
    SOUND_CLOSE_BRACKET,
    SOUND_POINT,
    SOUND_EQUALS,
    SOUND_CLEAR,  // the action buttons of the main window
    SOUND_HELP,
    SOUND_HISTORY,
    SOUND_PREF_CONV,
    SOUND_COPY_Q,
    SOUND_COPY_A,
    SOUND_PASTE_TO_Q,
    SOUND_PASTE_A_TO_Q,
    SOUND_TOKEN_COUNT
};

// The token that speaks character c of a text; digits fall only as the text's last character.
// Only the question's own characters have a sound ('x', not '*', multiplies).
int CharacterToken(char c, bool isLastCharacter);

// The clip's file relative to the program folder ("Sound/7.wav"); empty for a token without a clip.
std::string_view SoundFileName(int token);

// The clip's absolute path under the program folder (with or without its trailing '/'), so the clips are
// found whatever the current directory; empty for a token without a clip.
std::string SoundFilePath(const std::string& programFolder, int token);
