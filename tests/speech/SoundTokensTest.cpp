/*
 * Checks how calculator characters map to sound tokens, where a digit that ends the text gets its
 * own stop token. Also checks how tokens map to clip file names and absolute paths, against the
 * hand-written kSoundClips table. Tokens outside the table must give empty names and paths.
 */
#include <gtest/gtest.h>

#include "speech/SoundTokens.h"
#include "tests/speech/SoundClips.h"

namespace {

struct CharacterCase {
    char character;
    int inside;  // the token inside a text
    int last;    // the token as the text's last character
};

TEST(SoundTokensTest, MapsEachCharacterToItsToken) {
    const CharacterCase cases[] = {
        {'0', SOUND_0, SOUND_0_STOP},
        {'5', SOUND_5, SOUND_5_STOP},
        {'9', SOUND_9, SOUND_9_STOP},
        {'+', SOUND_PLUS, SOUND_PLUS},
        {'-', SOUND_MINUS, SOUND_MINUS},
        {'x', SOUND_MULTIPLY, SOUND_MULTIPLY},
        {'/', SOUND_DIVIDE, SOUND_DIVIDE},
        {'(', SOUND_OPEN_BRACKET, SOUND_OPEN_BRACKET},
        {')', SOUND_CLOSE_BRACKET, SOUND_CLOSE_BRACKET},
        {'.', SOUND_POINT, SOUND_POINT},
        {'=', SOUND_EQUALS, SOUND_EQUALS},
        // Characters without a clip: only the lower-case 'x' multiplies.
        {'X', SOUND_NONE, SOUND_NONE},
        {'*', SOUND_NONE, SOUND_NONE},
        {' ', SOUND_NONE, SOUND_NONE},
        {'i', SOUND_NONE, SOUND_NONE},
        {'\0', SOUND_NONE, SOUND_NONE},
        {'\xB2', SOUND_NONE, SOUND_NONE},  // bytes above 0x7F are negative chars here
        {'\xFF', SOUND_NONE, SOUND_NONE},
    };
    for (const auto& c : cases) {
        // Prints the character as a number, so control characters and high bytes show up readably
        // in failures.
        SCOPED_TRACE(testing::Message() << "character " << static_cast<int>(c.character));
        EXPECT_EQ(CharacterToken(c.character, false), c.inside);
        EXPECT_EQ(CharacterToken(c.character, true), c.last);
    }
}

TEST(SoundTokensTest, NamesEachTokensClip) {
    for (const SoundClip& clip : kSoundClips) {
        // Each token constant must equal the number written beside it, so the table fixes each
        // token's value as well as its file.
        EXPECT_EQ(clip.token, clip.number) << clip.file;
        EXPECT_EQ(SoundFileName(clip.number), clip.file) << clip.number;
    }
    // SOUND_NONE, one past the last token, and far values on both sides must all give an empty
    // name.
    for (int token : {int{SOUND_NONE}, int{SOUND_TOKEN_COUNT}, -1000, 1000})
        EXPECT_EQ(SoundFileName(token), "") << token;
}

TEST(SoundTokensTest, MakesTheClipsPathAbsoluteUnderTheProgramFolder) {
    const struct {
        const char* folder;
        int token;
        const char* path;
    } cases[] = {
        {"/opt/Numivox", SOUND_EQUALS, "/opt/Numivox/Sound/Equals.wav"},
        {"/opt/Numivox/", SOUND_7_STOP, "/opt/Numivox/Sound/7Stop.wav"},
        {"/", SOUND_POINT, "/Sound/Point.wav"},
        {"/opt/Numivox", SOUND_NONE, ""},
        {"/opt/Numivox", SOUND_TOKEN_COUNT, ""},
    };
    // A trailing slash on the folder must not double the separator, and the root folder gives
    // "/Sound/…".
    for (const auto& c : cases)
        EXPECT_EQ(SoundFilePath(c.folder, c.token), c.path) << c.folder << " " << c.token;
}

}  // namespace
