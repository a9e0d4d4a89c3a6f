// The two costs of the settings profile that a user can feel, each beside a baseline from the same run:
//   "=" on a full history (100 slot reads, the shift, one durable replacement of the file), against
//   writing the same bytes durably by hand (write, fsync, rename, fsync of the folder);
//   reading one key from a profile with 100 history entries and the preferences, against reading the
//   file into memory.
// The files live in the temporary folder ($TMPDIR), so fsync costs what that file system charges.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "answer/History.h"
#include "platform/linux/IniProfile.h"
#include "tests/profile/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A question of about 20 characters, or, with a length, of that many (the question field holds up to 8192).
std::string Question(int number, std::size_t length = 0) {
    std::string question = "12.5x(3+" + std::to_string(number) + ")/7-0.25";
    if (question.size() < length) question.insert(0, length - question.size(), '1');
    return question;
}

// A profile as a user's looks after a while: the preferences, a window position and a full history.
void FillProfile(IProfile& profile, std::size_t questionLength) {
    std::vector<ProfileWrite> writes{
        {"Preferences", "Show Calculator Buttons", "1"},
        {"Preferences", "Speak On Input", "0"},
        {"Preferences", "Always On Top", "1"},
        {"Preferences", "Close To Tray Icon", "1"},
        {"Preferences", "Convert Type", "3"},
        {"Preferences", "Convert In", "2.5"},
        {"Window Position", "X", "412"},
        {"Window Position", "Y", "300"},
        {"WebCheck", "Status", "2"},
    };
    for (int slot = 0; slot < MAX_HISTORY_ENTRIES; ++slot)
        writes.push_back({HISTORY_SECTION, HistoryEntryKey(slot), Question(slot, questionLength)});
    profile.WriteProfileStrings(writes);
}

struct FullProfile {
    TempFolder folder;
    fs::path file = folder / "numivox.INI";
    IniProfile profile{file};
    explicit FullProfile(std::size_t questionLength = 0) { FillProfile(profile, questionLength); }
};

// The argument is the length of every question; 0 gives questions of about 20 characters.
void EqualsOnFullHistory(benchmark::State& state) {
    const auto questionLength = static_cast<std::size_t>(state.range(0));
    FullProfile full(questionLength);
    int number = MAX_HISTORY_ENTRIES;
    for (auto _ : state)
        AppendQuestionToHistory(full.profile, Question(number++, questionLength));  // new: shifts
    state.counters["fileBytes"] = static_cast<double>(fs::file_size(full.file));
}

void DurableWriteOfTheSameBytes(benchmark::State& state) {
    FullProfile full(static_cast<std::size_t>(state.range(0)));
    const std::string bytes = full.folder.Read(full.file.filename());
    const std::string temporary = full.file.string() + ".new";
    for (auto _ : state) {
        std::FILE* output = std::fopen(temporary.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), output);
        std::fflush(output);
        fsync(fileno(output));
        std::fclose(output);
        std::rename(temporary.c_str(), full.file.c_str());
        const int folder = open(full.folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
        fsync(folder);
        close(folder);
    }
}

void ReadOneKey(benchmark::State& state, const char* section, const char* key) {
    FullProfile full;
    for (auto _ : state) benchmark::DoNotOptimize(full.profile.GetProfileString(section, key));
}

void ReadFileIntoMemory(benchmark::State& state) {
    FullProfile full;
    const std::size_t size = fs::file_size(full.file);
    for (auto _ : state) {
        std::string bytes(size, '\0');
        const int input = open(full.file.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(read(input, bytes.data(), size));
        close(input);
        benchmark::DoNotOptimize(bytes);
    }
}

BENCHMARK(EqualsOnFullHistory)->Arg(0)->Arg(8192)->Unit(benchmark::kMillisecond);
BENCHMARK(DurableWriteOfTheSameBytes)->Arg(0)->Arg(8192)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadOneKey, first_preference, "Preferences", "Show Calculator Buttons")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadOneKey, last_history_entry, "History Entries", "Entry 99")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFileIntoMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
