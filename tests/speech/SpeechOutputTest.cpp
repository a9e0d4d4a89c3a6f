/*
 * Drives CSpeechOutput with a fake clock, timers, sound players and message box to check how a
 * text is spoken one clip per character. Speak opens and plays the first clip at once and starts
 * the speech timer. Each SpeechTick, which the test calls in place of the window's ticks, plays
 * the next clip once the previous clip's length plus a pause has passed, and stops the timer at
 * the end of the text. Key sounds, a new text, failing clips and a box held open while ticks
 * arrive are checked through the order of opened and played paths, mapped back to tokens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "fakes/FakeClock.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/FakeSoundPlayer.h"
#include "fakes/FakeTimers.h"
#include "speech/SoundTokens.h"
#include "speech/SpeechOutput.h"
#include "tests/speech/SoundClips.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

const std::string kFolder = "/opt/Numivox";
constexpr unsigned kTimerSpeech = CSpeechOutput::TIMER_SPEECH;

// A message box that lets the test act while it is open, as ticks and clicks do during a modal box,
// and records how deeply boxes were nested.
class ModalMessageBox : public FakeMessageBox {
public:
    // Counts boxes open at once around the base recording and runs whileOpen before closing, so a
    // test can tick or play sounds as during a modal loop; deepest above 1 would mean one box
    // opened inside another.
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override {
        ++m_open;
        deepest = std::max(deepest, m_open);
        int answer = FakeMessageBox::MessageBox(text, caption, style);
        if (whileOpen) whileOpen();
        --m_open;
        return answer;
    }

    std::function<void()> whileOpen;
    int deepest = 0;

private:
    int m_open = 0;
};

class SpeechOutputTest : public testing::Test {
protected:
    // The window's 10 ms ticks, delivered while the speech timer runs.
    void TickUntilIdle() {
        // Capped at 100000 ticks (1000 s of fake time), so a text that never ends fails the
        // assertion below instead of looping forever.
        for (int tick = 0; tick < 100000 && timers.IsRunning(kTimerSpeech); ++tick) {
            clock.Advance(10);
            speech.SpeechTick();
        }
        ASSERT_FALSE(timers.IsRunning(kTimerSpeech)) << "the spoken text never ended";
    }

    std::vector<int> PlayedTokens() const { return TokensOf(players.played); }
    std::vector<int> OpenedTokens() const { return TokensOf(players.opened); }

    void SetClip(int token, bool canPlay, std::uint32_t lengthMs) {
        // Keyed by the path a token should open, so a single token's clip can be made to fail or
        // given its own length.
        players.clips[ExpectedClipPath(kFolder, token)] = {canPlay, lengthMs};
    }

    FakeClock clock;
    FakeTimers timers;
    FakeSoundPlayerFactory players;
    ModalMessageBox box;
    CSpeechOutput speech{kFolder, clock, timers, players, box};

private:
    static std::vector<int> TokensOf(const std::vector<std::string>& paths) {
        std::map<std::string, int> tokenOfPath;
        for (const SoundClip& clip : kSoundClips)
            tokenOfPath[ExpectedClipPath(kFolder, clip.token)] = clip.token;
        std::vector<int> tokens;
        for (const auto& path : paths)
            tokens.push_back(tokenOfPath.count(path) ? tokenOfPath.at(path) : SOUND_NONE);
        return tokens;
    }
};

struct SpokenText {
    const char* text;
    std::vector<int> tokens;
};

void PrintTo(const SpokenText& spoken, std::ostream* out) { *out << '"' << spoken.text << '"'; }

class SpeakTextTest : public SpeechOutputTest, public testing::WithParamInterface<SpokenText> {};

TEST_P(SpeakTextTest, PlaysOneClipPerCharacterUntilTheEndOrACharacterWithoutSound) {
    speech.Speak(GetParam().text);
    TickUntilIdle();
    EXPECT_THAT(PlayedTokens(), ElementsAreArray(GetParam().tokens));
    EXPECT_THAT(box.shown, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpeakTextTest,
    testing::Values(SpokenText{"=0", {SOUND_EQUALS, SOUND_0_STOP}}, SpokenText{"7", {SOUND_7_STOP}},
                    SpokenText{"=10", {SOUND_EQUALS, SOUND_1, SOUND_0_STOP}},
                    SpokenText{"=-3", {SOUND_EQUALS, SOUND_MINUS, SOUND_3_STOP}},
                    SpokenText{"(2x3)/4",
                               {SOUND_OPEN_BRACKET, SOUND_2, SOUND_MULTIPLY, SOUND_3, SOUND_CLOSE_BRACKET,
                                SOUND_DIVIDE, SOUND_4_STOP}},
                    SpokenText{"=12.5", {SOUND_EQUALS, SOUND_1, SOUND_2, SOUND_POINT, SOUND_5_STOP}},
                    SpokenText{"=inf", {SOUND_EQUALS}}, SpokenText{"=-nan(ind)", {SOUND_EQUALS, SOUND_MINUS}},
                    SpokenText{"1*2", {SOUND_1}}, SpokenText{"*2", {}}));

TEST_F(SpeechOutputTest, StartsTheFirstClipAtOnceFromTheProgramFolderAndRunsTheShortestTimer) {
    speech.Speak("=5");
    EXPECT_THAT(players.opened, ElementsAre("/opt/Numivox/Sound/Equals.wav"));
    EXPECT_THAT(PlayedTokens(), ElementsAre(SOUND_EQUALS));
    // The speech timer must be the only one running, and with interval 0.
    EXPECT_THAT(timers.running, ElementsAre(std::pair<const unsigned, unsigned>(kTimerSpeech, 0)));
}

TEST_F(SpeechOutputTest, WaitsForTheClipsLengthPlusAPauseAlsoWhenTheClockWraps) {
    for (std::uint32_t start : {1000u, 0xFFFFFF00u}) {  // the second start wraps inside the pause
        SCOPED_TRACE(start);
        players.played.clear();
        clock.now = start;
        // With a 250 ms clip the next one is due 350 ms after the start, so the pause between
        // clips is 100 ms.
        SetClip(SOUND_EQUALS, true, 250);
        speech.Speak("=1");

        // For the second start, 0xFFFFFF00 + 349 wraps past zero to 93, yet the wait must still
        // count as 349 ms and the next clip must not play yet.
        clock.now = start + 349;
        EXPECT_TRUE(speech.SpeechTick());
        EXPECT_TRUE(speech.SpeechTick());
        EXPECT_THAT(PlayedTokens(), ElementsAre(SOUND_EQUALS));

        clock.now = start + 350;
        EXPECT_TRUE(speech.SpeechTick());
        EXPECT_THAT(PlayedTokens(), ElementsAre(SOUND_EQUALS, SOUND_1_STOP));

        clock.now += 400;  // the default clip length plus the pause
        EXPECT_FALSE(speech.SpeechTick()) << "the tick that ends the text needs no default processing";
        EXPECT_FALSE(timers.IsRunning(kTimerSpeech));
    }
}

TEST_F(SpeechOutputTest, AKeySoundEndsASpokenTextForGood) {
    // Both ways a key sound reaches the speech: played directly, and through SpeakIfEnabled with
    // speaking on input switched on.
    const std::vector<std::function<void()>> keySounds = {
        [&] { speech.PlaySoundToken(SOUND_CLEAR, false); },
        [&] { speech.SpeakIfEnabled(SOUND_CLEAR, true); },
    };
    for (const auto& keySound : keySounds) {
        players.played.clear();
        speech.Speak("=123");
        // 400 ms covers the default clip and its pause, so this tick plays the 1 before the key
        // sound cuts in.
        clock.Advance(400);
        speech.SpeechTick();
        keySound();
        EXPECT_FALSE(timers.IsRunning(kTimerSpeech));
        EXPECT_THAT(PlayedTokens(), ElementsAre(SOUND_EQUALS, SOUND_1, SOUND_CLEAR));
    }
}

TEST_F(SpeechOutputTest, NoKeySoundWhileSpeakingOnInputIsOff) {
    speech.Speak("=12");
    // With the flag off, the key sound neither plays nor stops the text.
    speech.SpeakIfEnabled(SOUND_CLEAR, false);
    TickUntilIdle();
    EXPECT_THAT(PlayedTokens(), ElementsAre(SOUND_EQUALS, SOUND_1, SOUND_2_STOP));
}

TEST_F(SpeechOutputTest, ASecondTextReplacesTheFirstAtOnce) {
    speech.Speak("=12");
    clock.Advance(400);
    speech.SpeechTick();
    // The new text's first clip plays at once, without waiting out the old clip's length and
    // pause.
    speech.Speak("=7");
    EXPECT_THAT(PlayedTokens(), ElementsAre(SOUND_EQUALS, SOUND_1, SOUND_EQUALS));
    TickUntilIdle();
    EXPECT_THAT(PlayedTokens(), ElementsAre(SOUND_EQUALS, SOUND_1, SOUND_EQUALS, SOUND_7_STOP));
}

TEST_F(SpeechOutputTest, AnEmptyTextChangesNothing) {
    speech.Speak("");
    EXPECT_FALSE(timers.IsRunning(kTimerSpeech));
    speech.Speak("=12");
    // An empty text while speaking leaves the current text running to its end.
    speech.Speak("");
    TickUntilIdle();
    EXPECT_THAT(PlayedTokens(), ElementsAre(SOUND_EQUALS, SOUND_1, SOUND_2_STOP));
}

TEST_F(SpeechOutputTest, ATextWithoutSoundAtItsStartIsSpokenFromItsSecondCharacterOnlyWhileSpeaking) {
    // When nothing is being spoken, a soundless first character starts nothing and opens no file.
    speech.Speak("a34");
    EXPECT_FALSE(timers.IsRunning(kTimerSpeech));
    EXPECT_THAT(players.opened, IsEmpty());

    speech.Speak("=12");
    speech.Speak("a34");
    speech.SpeechTick();  // no pause is owed for the character without sound
    EXPECT_THAT(PlayedTokens(), ElementsAre(SOUND_EQUALS, SOUND_3));
    TickUntilIdle();
    EXPECT_THAT(PlayedTokens(), ElementsAre(SOUND_EQUALS, SOUND_3, SOUND_4_STOP));
}

TEST_F(SpeechOutputTest, ReportsEveryFailingClipInItsOwnBoxAndSpeaksOn) {
    // Every clip fails, so each opened clip must show its own box and speaking must still reach
    // the last character.
    players.defaultClip = {false, 0};
    speech.Speak("=5");
    EXPECT_EQ(box.shown.size(), 1u);
    TickUntilIdle();
    EXPECT_THAT(OpenedTokens(), ElementsAre(SOUND_EQUALS, SOUND_5_STOP));
    ASSERT_EQ(box.shown.size(), 2u);
    for (const auto& shown : box.shown) {
        EXPECT_EQ(shown.text,
                  "Your Windows system is having trouble playing sounds with Numivox\n"
                  "Please check your Windows settings and sound card for faults");
        EXPECT_EQ(shown.caption, "Sound Problems");
        EXPECT_EQ(shown.style, MB_OK | MB_ICONINFORMATION);
    }
    // Boxes come one after another and are never nested.
    EXPECT_EQ(box.deepest, 1);
}

TEST_F(SpeechOutputTest, ATokenWithoutClipIsReportedWithoutOpeningAFile) {
    // SOUND_NONE, one past the last token and a far token have no clip name, so a box appears but
    // no file is opened.
    for (int token : {int{SOUND_NONE}, int{SOUND_TOKEN_COUNT}, 1000}) {
        SCOPED_TRACE(token);
        box.shown.clear();
        speech.PlaySoundToken(token, false);
        EXPECT_EQ(box.shown.size(), 1u);
    }
    EXPECT_THAT(players.opened, IsEmpty());
}

TEST_F(SpeechOutputTest, TheTextWaitsWhileTheBoxIsOpenAndGoesOnAfterIt) {
    // The equals clip opens but cannot play and has a length of 200 ms; its box stays open through
    // five 5-second ticks, which must keep the text waiting.
    SetClip(SOUND_EQUALS, false, 200);
    std::uint32_t closedAt = 0;
    box.whileOpen = [&] {
        for (int tick = 0; tick < 5; ++tick) {
            clock.Advance(5000);
            EXPECT_TRUE(speech.SpeechTick());
        }
        closedAt = clock.now;
    };
    speech.Speak("=12");
    EXPECT_THAT(players.played, IsEmpty());

    clock.now = closedAt + 299;  // the failed clip's length plus the pause, counted from the box's closing
    speech.SpeechTick();
    // At 299 ms after the box closed, only the equals clip has been opened.
    EXPECT_THAT(OpenedTokens(), ElementsAre(SOUND_EQUALS));
    clock.now = closedAt + 300;
    speech.SpeechTick();
    TickUntilIdle();
    // Only the 1 and the 2 are played; the failing equals clip was opened but never played.
    EXPECT_THAT(PlayedTokens(), ElementsAre(SOUND_1, SOUND_2_STOP));
    EXPECT_EQ(box.shown.size(), 1u);
}

TEST_F(SpeechOutputTest, AFailingClipWhileTheBoxIsOpenOpensNoSecondBox) {
    players.defaultClip = {false, 0};
    // The box for the first failure plays a second failing clip while it is open; that failure
    // must not open a box of its own.
    box.whileOpen = [&] { speech.PlaySoundToken(SOUND_CLEAR, false); };
    speech.PlaySoundToken(SOUND_PLUS, false);
    EXPECT_THAT(OpenedTokens(), ElementsAre(SOUND_PLUS, SOUND_CLEAR));
    EXPECT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.deepest, 1);
}

}  // namespace
