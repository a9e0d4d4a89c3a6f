#pragma once

#include <filesystem>
#include <string>

#include "speech/SoundTokens.h"

// Every sound token with the clip it names, written out as the recordings are named: what the tests expect
// to hear, never taken from the program's own table.
struct SoundClip {
    int number;
    int token;
    const char* file;
};

inline constexpr SoundClip kSoundClips[] = {
    {0, SOUND_0, "Sound/0.wav"},
    {1, SOUND_1, "Sound/1.wav"},
    {2, SOUND_2, "Sound/2.wav"},
    {3, SOUND_3, "Sound/3.wav"},
    {4, SOUND_4, "Sound/4.wav"},
    {5, SOUND_5, "Sound/5.wav"},
    {6, SOUND_6, "Sound/6.wav"},
    {7, SOUND_7, "Sound/7.wav"},
    {8, SOUND_8, "Sound/8.wav"},
    {9, SOUND_9, "Sound/9.wav"},
    {10, SOUND_0_STOP, "Sound/0Stop.wav"},
    {11, SOUND_1_STOP, "Sound/1Stop.wav"},
    {12, SOUND_2_STOP, "Sound/2Stop.wav"},
    {13, SOUND_3_STOP, "Sound/3Stop.wav"},
    {14, SOUND_4_STOP, "Sound/4Stop.wav"},
    {15, SOUND_5_STOP, "Sound/5Stop.wav"},
    {16, SOUND_6_STOP, "Sound/6Stop.wav"},
    {17, SOUND_7_STOP, "Sound/7Stop.wav"},
    {18, SOUND_8_STOP, "Sound/8Stop.wav"},
    {19, SOUND_9_STOP, "Sound/9Stop.wav"},
    {20, SOUND_PLUS, "Sound/Plus.wav"},
    {21, SOUND_MINUS, "Sound/Minus.wav"},
    {22, SOUND_MULTIPLY, "Sound/Multiply.wav"},
    {23, SOUND_DIVIDE, "Sound/Divide.wav"},
    {24, SOUND_OPEN_BRACKET, "Sound/OpenBracket.wav"},
    {25, SOUND_CLOSE_BRACKET, "Sound/CloseBracket.wav"},
    {26, SOUND_POINT, "Sound/Point.wav"},
    {27, SOUND_EQUALS, "Sound/Equals.wav"},
    {28, SOUND_CLEAR, "Sound/Clear.wav"},
    {29, SOUND_HELP, "Sound/Help.wav"},
    {30, SOUND_HISTORY, "Sound/History.wav"},
    {31, SOUND_PREF_CONV, "Sound/PrefConv.wav"},
    {32, SOUND_COPY_Q, "Sound/CopyQ.wav"},
    {33, SOUND_COPY_A, "Sound/CopyA.wav"},
    {34, SOUND_PASTE_TO_Q, "Sound/PasteToQ.wav"},
    {35, SOUND_PASTE_A_TO_Q, "Sound/PasteAToQ.wav"},
};

// The clip a token should play, under the given program folder; empty for a token without a clip.
inline std::string ExpectedClipPath(const std::string& programFolder, int token) {
    for (const SoundClip& clip : kSoundClips)
        if (clip.token == token) return (std::filesystem::path(programFolder) / clip.file).string();
    return {};
}
