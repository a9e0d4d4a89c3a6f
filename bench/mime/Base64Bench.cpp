// Base64 throughput on 10 MB against coreutils' base64, measured in the same run.
// Every figure is in MB/s (10^6 bytes of raw data per second, for decoding too); the ratio at the end
// is ours over coreutils'. coreutils runs as a child process per iteration, reading a file and
// writing to /dev/null, so its figure includes the start of a process (about a millisecond).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/mime/MimeBlocks.h"
#include "tests/profile/TempFolder.h"
#include "utilities/MimeCodec.h"

extern char** environ;

namespace {

constexpr int kDataSize = 10'000'000;

// Runs a program with stdin from a file and stdout to /dev/null; true when it exits with 0.
bool RunFiltered(std::vector<const char*> argv, const std::string& input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawnp(&child, argv[0], &actions, nullptr, const_cast<char* const*>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The same 10 MB of random bytes for every benchmark, in memory and in files for coreutils.
struct Data {
    std::vector<unsigned char> bytes;
    std::string ourText;
    TempFolder folder;
    std::string bytesFile;
    std::string coreutilsTextFile;

    Data() : bytes(kDataSize) {
        std::mt19937 random(76);
        for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(random());
        CMimeCodec codec;
        Block<char> text(codec.Base64Encode(bytes.data(), kDataSize));
        ourText = text.get();
        bytesFile = folder / "data.bin";
        coreutilsTextFile = folder / "data.b64";
        std::ofstream(bytesFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), kDataSize);
        const std::string encode = "base64 < '" + bytesFile + "' > '" + coreutilsTextFile + "'";
        if (std::system(encode.c_str()) != 0) std::fprintf(stderr, "coreutils base64 failed\n");
    }
};

const Data& TheData() {
    static const Data data;
    return data;
}

void NumivoxEncode(benchmark::State& state) {
    const Data& data = TheData();
    for (auto _ : state) {
        CMimeCodec codec;
        Block<char> text(codec.Base64Encode(data.bytes.data(), kDataSize));
        benchmark::DoNotOptimize(text.get());
    }
    state.SetBytesProcessed(state.iterations() * kDataSize);
}

void NumivoxDecode(benchmark::State& state) {
    const Data& data = TheData();
    for (auto _ : state) {
        CMimeCodec codec;
        int length = static_cast<int>(data.ourText.size());
        Block<unsigned char> bytes(codec.Base64Decode(data.ourText.c_str(), &length));
        benchmark::DoNotOptimize(bytes.get());
        if (length != kDataSize || codec.m_bError != 0) state.SkipWithError("decoding failed");
    }
    state.SetBytesProcessed(state.iterations() * kDataSize);
}

void CoreutilsEncode(benchmark::State& state) {
    const Data& data = TheData();
    for (auto _ : state) {
        if (!RunFiltered({"base64"}, data.bytesFile)) state.SkipWithError("base64 failed");
    }
    state.SetBytesProcessed(state.iterations() * kDataSize);
}

void CoreutilsDecode(benchmark::State& state) {
    const Data& data = TheData();
    for (auto _ : state) {
        if (!RunFiltered({"base64", "-d"}, data.coreutilsTextFile)) state.SkipWithError("base64 -d failed");
    }
    state.SetBytesProcessed(state.iterations() * kDataSize);
}

// Prints the usual table, then each operation's MB/s for both and their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double bytesPerSecond = run.counters.at("bytes_per_second");
            Rate& rate = rates_[run.benchmark_name()];
            rate.sum += bytesPerSecond / 1e6;
            rate.count += 1;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* operation : {"encode", "decode"}) {
            const double ours = Mean(std::string(operation) + "/numivox");
            const double theirs = Mean(std::string(operation) + "/coreutils");
            std::printf("%s: numivox %.0f MB/s, coreutils %.0f MB/s, ratio %.2f\n", operation, ours, theirs,
                        theirs > 0 ? ours / theirs : 0.0);
        }
    }

private:
    struct Rate {
        double sum = 0;
        int count = 0;
    };
    double Mean(const std::string& name) const {
        for (const auto& [runName, rate] : rates_) {
            if (runName.rfind(name, 0) == 0 && rate.count > 0) return rate.sum / rate.count;
        }
        return 0;
    }
    std::map<std::string, Rate> rates_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, void (*)(benchmark::State&)> benchmarks[] = {
        {"encode/numivox", NumivoxEncode},
        {"encode/coreutils", CoreutilsEncode},
        {"decode/numivox", NumivoxDecode},
        {"decode/coreutils", CoreutilsDecode},
    };
    for (const auto& [name, function] : benchmarks) {
        benchmark::RegisterBenchmark(name, function)->UseRealTime()->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
