// Speaks through the real clock and SDL player into SDL's disk audio driver, which writes the mixed sound
// to a file as a sound card would play it, and finds the spoken clips and the pauses between them there.
//
// Both the tick loop and the audio thread can be held up by the machine for tens of milliseconds, so the
// pauses are checked against what each thread actually did: the pacing against the ticks that ran, and
// where each clip lands in the file against how far the audio thread had got when it was played.
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "AudioAnalysis.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/FakeTimers.h"
#include "fakes/RecordingSoundPlayers.h"
#include "platform/linux/MonotonicClock.h"
#include "platform/linux/SdlSoundPlayerFactory.h"
#include "profile/EnvironmentOverride.h"
#include "profile/TempFolder.h"
#include "speech/SoundTokens.h"
#include "speech/SpeechOutput.h"

namespace {

const std::string kProgramFolder = NUMIVOX_PROGRAM_FOLDER;
constexpr double kMaxAudioLagMs = 70;
constexpr int kAttempts = 5;

// When the audio thread mixed each buffer; written by that thread, read once the device is closed.
struct MixTimes {
    static void BufferMixed(void* self, Uint8*, int bytes) {
        auto& times = *static_cast<MixTimes*>(self);
        times.mixedAtMs.push_back(RecordingSoundPlayers::NowMs());
        times.bufferSamples = bytes / 2;
    }

    std::vector<double> mixedAtMs;
    int bufferSamples = 0;
};

struct Recording {
    MonoSound sound;
    std::vector<RecordingSoundPlayers::Played> played;
    std::vector<double> tickedAtMs;
    MixTimes mixed;

    // Buffers the audio thread mixed between two moments.
    int BuffersMixedBetween(double from, double to) const {
        return static_cast<int>(std::count_if(mixed.mixedAtMs.begin(), mixed.mixedAtMs.end(),
                                              [&](double at) { return at > from && at <= to; }));
    }
    double BufferMs() const { return sound.Ms(static_cast<std::size_t>(mixed.bufferSamples)); }
    // How far the audio thread fell behind real time between the starts of two clips.
    double AudioLagMs(std::size_t from, std::size_t to) const {
        double realMs = played[to].calledAtMs - played[from].calledAtMs;
        return realMs - BuffersMixedBetween(played[from].calledAtMs, played[to].calledAtMs) * BufferMs();
    }
    // Whether the audio thread kept up well enough for the pauses to be heard: a thread held up for
    // longer than a pause (less a buffer) plays the clips on either side of it together, as a real sound
    // card would.
    bool AudioKeptUp() const {
        for (std::size_t next = 1; next < played.size(); ++next) {
            if (AudioLagMs(next - 1, next) > kMaxAudioLagMs) return false;
        }
        return true;
    }
    // The tick before the one that played a clip at playedAt.
    double TickBeforeThePlay(double playedAt) const {
        auto after = std::lower_bound(tickedAtMs.begin(), tickedAtMs.end(), playedAt);
        return after - tickedAtMs.begin() < 2 ? 0 : *(after - 2);
    }
};

// Speaks text with 10 ms ticks in real time and returns what the device wrote.
Recording SpeakIntoFile(const std::string& text, const std::string& file) {
    const EnvironmentOverride driver("SDL_AUDIODRIVER", "disk");
    const EnvironmentOverride output("SDL_DISKAUDIOFILE", file);
    Recording recording;
    {
        MonotonicClock clock;
        FakeTimers timers;
        FakeMessageBox box;
        SdlSoundPlayerFactory sdlPlayers;
        RecordingSoundPlayers players(sdlPlayers);
        CSpeechOutput speech(kProgramFolder, clock, timers, players, box);
        sdlPlayers.Open(SoundFilePath(kProgramFolder, SOUND_EQUALS));  // opens the device; dropped unplayed
        Mix_SetPostMix(&MixTimes::BufferMixed, &recording.mixed);

        speech.Speak(text);
        while (timers.IsRunning(CSpeechOutput::TIMER_SPEECH)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            recording.tickedAtMs.push_back(RecordingSoundPlayers::NowMs());
            speech.SpeechTick();
        }
        // The audio thread may lag behind: let it mix the last clip to its end and write it out.
        for (int wait = 0; wait < 500 && Mix_Playing(-1) > 0; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_THAT(box.shown, testing::IsEmpty());
        Uint16 format = 0;
        int channels = 0;
        EXPECT_TRUE(Mix_QuerySpec(&recording.sound.sampleRate, &format, &channels));
        EXPECT_EQ(format, AUDIO_S16SYS);
        EXPECT_EQ(channels, 1);
        recording.played = players.played;
        // SDL_mixer keeps the hook for the next device it opens, which would write to this ended recording.
        Mix_SetPostMix(nullptr, nullptr);
    }  // closing the device ends the audio thread
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    recording.sound.samples.resize(bytes.size() / 2);
    std::copy_n(bytes.begin(), recording.sound.samples.size() * 2,
                reinterpret_cast<char*>(recording.sound.samples.data()));
    return recording;
}

// Where clip lies in sound from 'from' on, sample for sample: a lone clip at full volume passes the mixer
// unchanged. sound.samples.size() when it is not there whole.
std::size_t FindClip(const MonoSound& sound, const MonoSound& clip, std::size_t from) {
    auto found = std::search(sound.samples.begin() + static_cast<std::ptrdiff_t>(from), sound.samples.end(),
                             clip.samples.begin(), clip.samples.end());
    return static_cast<std::size_t>(found - sound.samples.begin());
}

bool IsSilent(const MonoSound& sound, std::size_t begin, std::size_t end) {
    return std::all_of(sound.samples.begin() + static_cast<std::ptrdiff_t>(begin),
                       sound.samples.begin() + static_cast<std::ptrdiff_t>(end),
                       [](std::int16_t s) { return s == 0; });
}

TEST(DiskAudioSpeechTest, SpeaksEachCharacterAsItsOwnClipWithAPauseOf100MsBetween) {
    const TempFolder folder;  // not a fixed name: other runs of this test may be writing theirs
    const std::string file = (folder / "numivox-speech.raw").string();
    Recording recording = SpeakIntoFile("=12", file);
    for (int attempt = 1; attempt < kAttempts && !recording.AudioKeptUp(); ++attempt) {
        recording = SpeakIntoFile("=12", file);
    }
    if (!recording.AudioKeptUp()) GTEST_SKIP() << "the machine kept holding up the audio thread";
    const MonoSound& sound = recording.sound;
    ASSERT_EQ(sound.sampleRate, 22050);
    const int spoken[] = {SOUND_EQUALS, SOUND_1, SOUND_2_STOP};
    ASSERT_EQ(recording.played.size(), std::size(spoken));

    std::vector<MonoSound> clips;
    std::vector<std::size_t> starts;
    std::size_t silentFrom = 0;
    for (int token : spoken) {
        SCOPED_TRACE(SoundFileName(token));
        auto clip = LoadMonoClip(SoundFilePath(kProgramFolder, token));
        ASSERT_TRUE(clip);
        std::size_t start = FindClip(sound, *clip, silentFrom);
        ASSERT_LT(start, sound.samples.size()) << "the clip is not in the output whole, after the one before";
        EXPECT_TRUE(IsSilent(sound, silentFrom, start)) << "something sounds before the clip";
        clips.push_back(*clip);
        starts.push_back(start);
        silentFrom = start + clip->samples.size();
    }
    EXPECT_TRUE(IsSilent(sound, silentFrom, sound.samples.size())) << "something sounds after the last clip";

    const double bufferMs = recording.BufferMs();
    for (std::size_t next = 1; next < starts.size(); ++next) {
        SCOPED_TRACE(SoundFileName(spoken[next]));
        const auto& before = recording.played[next - 1];
        const auto& played = recording.played[next];
        const double gapMs = sound.Ms(starts[next] - starts[next - 1] - clips[next - 1].samples.size());
        RecordProperty("gap_ms_" + std::to_string(next), std::to_string(std::lround(gapMs)));
        EXPECT_GT(gapMs, 0) << "the clips overlap";
        // Paced: played at the first tick once the clip before has had its length and the pause, counted
        // from when that clip had started (the clock counts whole milliseconds, hence 1 ms either way).
        const double due = before.returnedAtMs + before.lengthMs + 100;
        EXPECT_GE(played.calledAtMs, due - 1);
        EXPECT_LT(recording.TickBeforeThePlay(played.calledAtMs), due + 1);
        // Rendered: each clip lies in the file where the audio thread had got to when it was played, so the
        // silence between is that pause, give or take one buffer of the device.
        int buffers = recording.BuffersMixedBetween(before.calledAtMs, played.calledAtMs);
        EXPECT_NEAR(sound.Ms(starts[next] - starts[next - 1]), buffers * bufferMs, bufferMs + 1);
    }
}

}  // namespace
