/*
 * Tests the SDL-mixer sound players and the clips shipped under the program folder. One test
 * decodes every token's clip with the analysis helpers and checks its format, trimming and
 * loudness. The rest open clips through SdlSoundPlayerFactory with the dummy audio driver and
 * check playability, reported length, overlapping playback, signal handlers, a device that appears
 * later, broken wave files, and which kinds of file under a clip's name are read at all. The
 * file-kind cases run a second thread that unblocks Open if it hangs on a pipe.
 */
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AudioAnalysis.h"
#include "platform/linux/SdlSoundPlayerFactory.h"
#include "profile/EnvironmentOverride.h"
#include "profile/TempFolder.h"
#include "speech/SoundTokens.h"

namespace {

const std::string kProgramFolder = NUMIVOX_PROGRAM_FOLDER;

std::string ClipPath(int token) { return SoundFilePath(kProgramFolder, token); }

// Reads the whole file as bytes; a missing file gives an empty vector because the stream fails and
// both iterators are at the end at once.
std::vector<char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ClipsTest, EveryTokenHasAMonoClipTrimmedOfSilenceAtTheSameLoudness) {
    for (int token = 0; token < SOUND_TOKEN_COUNT; ++token) {
        SCOPED_TRACE(ClipPath(token));
        auto clip = LoadMonoClip(ClipPath(token));
        ASSERT_TRUE(clip) << "missing, or not mono 16-bit";
        EXPECT_EQ(clip->sampleRate, 22050);
        auto segments = VoicedSegments(*clip);
        // VoicedSegments must find exactly one stretch of sound, because a pause inside a word
        // long enough to split it would sound like two clips.
        ASSERT_EQ(segments.size(), 1u) << "a word must not pause as long as the gap between two clips";
        EXPECT_LT(clip->Ms(segments[0].begin), 10) << "silence before the word";
        EXPECT_LT(clip->Ms(clip->samples.size() - segments[0].end), 10) << "silence after the word";
        // The RMS level must be within 1.5 dB of -20 dB, so all clips play at about the same
        // loudness.
        EXPECT_NEAR(RmsDb(clip->samples), -20, 1.5);
    }
}

class SdlSoundPlayerTest : public testing::Test {
protected:
    const EnvironmentOverride driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(SdlSoundPlayerTest, PlaysEveryClipAtOnceWithoutCuttingAnyOff) {
    SdlSoundPlayerFactory players;
    for (int token = 0; token < SOUND_TOKEN_COUNT; ++token) {
        SCOPED_TRACE(ClipPath(token));
        auto player = players.Open(ClipPath(token));
        ASSERT_TRUE(player->CanPlay());
        auto clip = LoadMonoClip(ClipPath(token));
        ASSERT_TRUE(clip);
        EXPECT_NEAR(player->LengthMs(), clip->Ms(clip->samples.size()), 1.0);
        player->Play();
    }
    // More clips than the mixer starts with channels; each keeps playing after its player is gone.
    EXPECT_EQ(Mix_Playing(-1), SOUND_TOKEN_COUNT);
}

TEST_F(SdlSoundPlayerTest, LeavesTheSignalsThatEndTheProgramAlone) {
    SdlSoundPlayerFactory players;
    ASSERT_TRUE(players.Open(ClipPath(SOUND_EQUALS))->CanPlay());
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        // Passing null as the new action only reads the handler; a player that initialised SDL
        // must have left the default handler in place.
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
}

TEST_F(SdlSoundPlayerTest, CannotPlayWithoutASoundDeviceButUsesOneThatAppearsLater) {
    // Held in an optional so the override can be dropped partway through; with an unknown driver
    // the audio device cannot open.
    std::optional<EnvironmentOverride> noDevice(std::in_place, "SDL_AUDIODRIVER", "no-such-driver");
    SdlSoundPlayerFactory players;
    auto player = players.Open(ClipPath(SOUND_EQUALS));
    EXPECT_FALSE(player->CanPlay());
    EXPECT_GT(player->LengthMs(), 0u) << "the file itself was read";
    player->Play();

    // Dropping the override brings back the fixture's dummy driver. The same factory must then
    // give a playable player, so a failed device open is not kept for good.
    noDevice.reset();
    EXPECT_TRUE(players.Open(ClipPath(SOUND_EQUALS))->CanPlay());
}

TEST_F(SdlSoundPlayerTest, CannotPlayWhatIsNoWaveAudio) {
    const TempFolder folder;
    std::vector<char> clip = FileBytes(ClipPath(SOUND_EQUALS));
    auto write = [&](const char* name, std::vector<char> bytes) {
        folder.Write(name, std::string_view(bytes.data(), bytes.size()));
        return (folder / name).string();
    };
    const std::string paths[] = {
        (folder / "missing.wav").string(),
        write("empty.wav", {}),
        write("text.wav", {'h', 'e', 'l', 'l', 'o'}),
        write("header-cut.wav", {clip.begin(), clip.begin() + 40}),
    };
    SdlSoundPlayerFactory players;
    for (const auto& path : paths) {
        auto player = players.Open(path);
        EXPECT_FALSE(player->CanPlay()) << path;
        EXPECT_EQ(player->LengthMs(), 0u) << path;
        player->Play();
    }
    // A clip cut short plays what is there, and that is its length.
    auto cut = players.Open(write("data-cut.wav", {clip.begin(), clip.begin() + 44 + 4410}));
    EXPECT_TRUE(cut->CanPlay());
    EXPECT_EQ(cut->LengthMs(), 100u);  // 4410 bytes at 44100 bytes a second
}

// As the player reads its clips.
constexpr std::uintmax_t kLargestClip = 16 * 1024 * 1024;

// A wave file of size bytes: the shipped clip's header, then silence that takes no room on the disk.
std::string SilentClipOfSize(const TempFolder& folder, std::uintmax_t size) {
    std::vector<char> header = FileBytes(ClipPath(SOUND_EQUALS));
    header.resize(44);  // the clips' header: RIFF, fmt and the data chunk's own header
    auto setSize = [&](std::size_t offset, std::uintmax_t value) {
        // Writes value little-endian into the four bytes at offset, low byte first.
        for (int byte = 0; byte < 4; ++byte) header[offset + byte] = static_cast<char>(value >> (8 * byte));
    };
    // The RIFF size counts everything after its own 8-byte chunk header; for 16 MiB, 16777216 − 8
    // = 16777208.
    setSize(4, size - 8);
    // The data size is everything after the 44-byte header; for 16 MiB, 16777216 − 44 = 16777172.
    setSize(40, size - header.size());
    folder.Write("clip.wav", std::string_view(header.data(), header.size()));
    // Growing the file adds bytes that read as zeros without being written, so a file just past
    // the player's limit needs little real disk space.
    std::filesystem::resize_file(folder / "clip.wav", size);
    return (folder / "clip.wav").string();
}

std::string LinkTo(const TempFolder& folder, const std::string& target) {
    // The link is named clip.wav, so the player sees a clip's name whatever the target is.
    std::filesystem::create_symlink(target, folder / "clip.wav");
    return (folder / "clip.wav").string();
}

// Something under a clip's name; the player reads only a regular file no larger than any clip would be, and
// never waits for whatever else it is.
struct ClipFileCase {
    const char* name;
    // Builds the thing inside the given folder and returns the path to open.
    std::string (*make)(const TempFolder& folder);
    // Whether Open must give a player that can play.
    bool playable;
};

// Lets gtest name a parameter by its row name in failure messages.
void PrintTo(const ClipFileCase& row, std::ostream* out) { *out << row.name; }

class ClipFiles : public SdlSoundPlayerTest, public testing::WithParamInterface<ClipFileCase> {};

TEST_P(ClipFiles, OnlyARegularFileOfAClipsSizeIsPlayed) {
    const TempFolder folder;
    const std::string path = GetParam().make(folder);
    SdlSoundPlayerFactory players;
    std::promise<void> opened;
    // Watchdog: if Open has not returned within ten seconds, it opens the path for writing once,
    // to release a reader blocked on a pipe, and returns true so the test fails instead of
    // hanging.
    auto waited = std::async(std::launch::async, [&path, done = opened.get_future()] {
        if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return false;
        // A writer that comes and goes ends a reader's wait on a pipe.
        close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
        return true;
    });
    // Open runs on the test thread; set_value right after tells the watchdog to stand down, and
    // waited.get() waits for it to finish.
    const bool playable = players.Open(path)->CanPlay();
    opened.set_value();
    EXPECT_FALSE(waited.get()) << "the player waited in opening " << path;
    EXPECT_EQ(playable, GetParam().playable);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ClipFiles,
    testing::Values(
        ClipFileCase{"Clip", [](const TempFolder&) { return ClipPath(SOUND_EQUALS); }, true},
        ClipFileCase{"LinkToAClip",
                     [](const TempFolder& folder) { return LinkTo(folder, ClipPath(SOUND_EQUALS)); }, true},
        ClipFileCase{"AtTheSizeLimit",
                     [](const TempFolder& folder) { return SilentClipOfSize(folder, kLargestClip); }, true},
        ClipFileCase{"SparseAboveTheSizeLimit",
                     [](const TempFolder& folder) { return SilentClipOfSize(folder, kLargestClip + 1); },
                     false},
        ClipFileCase{"Pipe",
                     [](const TempFolder& folder) {
                         // A named pipe: opening it for reading blocks until a writer appears,
                         // which only the watchdog would supply.
                         mkfifo((folder / "clip.wav").c_str(), 0600);
                         return (folder / "clip.wav").string();
                     },
                     false},
        ClipFileCase{"LinkToDevZero", [](const TempFolder& folder) { return LinkTo(folder, "/dev/zero"); },
                     false},
        ClipFileCase{"Folder", [](const TempFolder& folder) { return folder.Path().string(); }, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
