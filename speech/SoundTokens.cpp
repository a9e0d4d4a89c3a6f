/*
 * Turns a spoken text's characters into sound tokens, and turns tokens into clip files under the
 * program folder. CharacterToken chooses a digit's plain or falling clip and passes any other
 * character to SymbolToken. SoundFileName looks up a token's name in the clip table, and
 * SoundFilePath joins that name to the folder.
 */
#include "speech/SoundTokens.h"

#include <array>

namespace {

// The names are in the same order as the token enum, so a token is its own index. Sizing the array
// by SOUND_TOKEN_COUNT makes a table with more names than tokens fail to compile.
constexpr std::array<std::string_view, SOUND_TOKEN_COUNT> kSoundFiles = {
    "Sound/0.wav",           "Sound/1.wav",
    "Sound/2.wav",           "Sound/3.wav",
    "Sound/4.wav",           "Sound/5.wav",
    "Sound/6.wav",           "Sound/7.wav",
    "Sound/8.wav",           "Sound/9.wav",
    "Sound/0Stop.wav",       "Sound/1Stop.wav",
    "Sound/2Stop.wav",       "Sound/3Stop.wav",
    "Sound/4Stop.wav",       "Sound/5Stop.wav",
    "Sound/6Stop.wav",       "Sound/7Stop.wav",
    "Sound/8Stop.wav",       "Sound/9Stop.wav",
    "Sound/Plus.wav",        "Sound/Minus.wav",
    "Sound/Multiply.wav",    "Sound/Divide.wav",
    "Sound/OpenBracket.wav", "Sound/CloseBracket.wav",
    "Sound/Point.wav",       "Sound/Equals.wav",
    "Sound/Clear.wav",       "Sound/Help.wav",
    "Sound/History.wav",     "Sound/PrefConv.wav",
    "Sound/CopyQ.wav",       "Sound/CopyA.wav",
    "Sound/PasteToQ.wav",    "Sound/PasteAToQ.wav",
};

// Any character outside the eight listed here, letters and spaces included, gives SOUND_NONE,
// which callers read as no clip.
int SymbolToken(char c) {
    switch (c) {
        case '+':
            return SOUND_PLUS;
        case '-':
            return SOUND_MINUS;
        case 'x':
            return SOUND_MULTIPLY;
        case '/':
            return SOUND_DIVIDE;
        case '(':
            return SOUND_OPEN_BRACKET;
        case ')':
            return SOUND_CLOSE_BRACKET;
        case '.':
            return SOUND_POINT;
        case '=':
            return SOUND_EQUALS;
        default:
            return SOUND_NONE;
    }
}

}  // namespace

int CharacterToken(char c, bool isLastCharacter) {
    // Both digit runs are consecutive, so adding c - '0' picks the digit. For example, '7' as the
    // last character gives SOUND_0_STOP + 7 = SOUND_7_STOP, and anywhere else it gives SOUND_7.
    if (c >= '0' && c <= '9') return (isLastCharacter ? SOUND_0_STOP : SOUND_0) + (c - '0');
    return SymbolToken(c);
}

std::string_view SoundFileName(int token) {
    // SOUND_NONE (-1) and any value from SOUND_TOKEN_COUNT up are rejected before indexing, so the
    // empty view is the only signal of no clip.
    if (token < 0 || token >= SOUND_TOKEN_COUNT) return {};
    return kSoundFiles[static_cast<std::size_t>(token)];
}

std::string SoundFilePath(const std::string& programFolder, int token) {
    std::string_view file = SoundFileName(token);
    if (file.empty()) return {};
    std::string path = programFolder;
    // A separator is added only to a non-empty folder that lacks one. With an empty folder the
    // result is just the relative name, such as "Sound/7.wav".
    if (!path.empty() && path.back() != '/') path += '/';
    path += file;
    return path;
}
