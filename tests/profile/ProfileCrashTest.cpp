#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/IniDocument.h"
#include "platform/linux/IniProfile.h"
#include "profile/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 1000;
constexpr int kSlots = 100;

// A whole state of the profile: every history slot and one integer carry the generation, so a file that
// mixes two writes, or holds part of one, differs from every state's text.
std::vector<ProfileWrite> StateWrites(int generation) {
    std::vector<ProfileWrite> writes{{"Crash", "Generation", std::to_string(generation)}};
    for (int slot = 0; slot < kSlots; ++slot)
        writes.push_back(
            {"History Entries", "Entry " + std::to_string(slot),
             std::to_string(generation) + "+" + std::to_string(slot) + "x" + std::string(40, '7')});
    return writes;
}

// The text of the file that holds the given state.
std::string StateText(int generation) {
    IniDocument document("");
    document.Apply(StateWrites(generation));
    return document.Text();
}

// The generation of the whole state the file holds, or -1 when it holds none.
int GenerationOf(const std::string& text) {
    const std::optional<std::string> generation = IniDocument(text).Find("Crash", "Generation");
    if (!generation) return -1;
    return text == StateText(std::stoi(*generation)) ? std::stoi(*generation) : -1;
}

[[noreturn]] void WriteStatesUntilKilled(const fs::path& file, int generation) {
    IniProfile profile(file);
    for (;; ++generation) profile.WriteProfileStrings(StateWrites(generation));
}

std::chrono::microseconds TimeOfOneWrite(const fs::path& file, int generation) {
    const auto start = std::chrono::steady_clock::now();
    IniProfile(file).WriteProfileStrings(StateWrites(generation));
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

TEST(ProfileCrash, AKillAtAnyMomentLeavesTheOldStateOrTheNew) {
    TempFolder folder;
    const fs::path file = folder / "numivox.INI";
    // Kill moments spread over about two writes of the child, so they fall in every step of a write.
    const std::chrono::microseconds writeTime = TimeOfOneWrite(file, 0);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> killDelay(0, 2 * writeTime.count() + 200);

    int generation = 0;
    std::set<fs::path> leftBehind;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteStatesUntilKilled(file, generation + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(killDelay(random)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const int now = GenerationOf(folder.Read(file.filename()));
        ASSERT_GE(now, generation) << "after kill " << kill
                                   << " the file holds no whole state, or an older one";
        generation = now;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
            if (entry.path() != file) leftBehind.insert(entry.path());
    }
    // Each kill between creating the new file and renaming it leaves that file behind: the proof that kills
    // did land inside writes. The next write removes them all.
    const auto interrupted = leftBehind.size();
    EXPECT_GT(interrupted, 0u);
    EXPECT_GT(generation, 0);
    ASSERT_TRUE(IniProfile(file).WriteProfileStrings(StateWrites(generation + 1)));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
    RecordProperty("interruptedWrites", static_cast<int>(interrupted));
    RecordProperty("completedWrites", generation);
    RecordProperty("writeMicroseconds", static_cast<int>(writeTime.count()));
}

}  // namespace
