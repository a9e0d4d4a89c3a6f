// How long the first clip of a run takes from its request to the mixer, each run a fresh process on SDL's
// dummy driver: with the sound module opened on the request, with it opened in the background beforehand,
// and with SDL linked into the program (the baseline, measured in the same run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/RunTimesReporter.h"

namespace {

// The probe's figure in microseconds; negative when it failed.
double ProbeMicroseconds(const std::string& command) {
    double microseconds = -1;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        if (std::fscanf(pipe, "%lf", &microseconds) != 1) microseconds = -1;
        if (pclose(pipe) != 0) microseconds = -1;
    }
    return microseconds;
}

// The ways: "linked", SDL linked into the probe (the baseline); "on_request", the module opened at the
// request; "preloaded", the module opened in the background beforehand.
void FirstClip(benchmark::State& state, const std::string& command) {
    for (auto _ : state) {
        const double microseconds = ProbeMicroseconds(command);
        if (microseconds < 0) {
            state.SkipWithError("the probe could not play the clip");
            break;
        }
        state.SetIterationTime(microseconds / 1e6);
    }
}

void PrintRatios(const RunTimesReporter& times) {
    const auto baseline = times.Time("FirstClip/linked");
    for (const char* way : {"on_request", "preloaded"}) {
        const auto ms = times.Time(std::string("FirstClip/") + way);
        if (!baseline || !ms) continue;
        std::printf("first clip, module opened %s: %.1f ms, %.2fx of SDL linked in\n", way, *ms,
                    *ms / *baseline);
    }
}

}  // namespace

#define FIRST_CLIP(way, command)                            \
    BENCHMARK_CAPTURE(FirstClip, way, std::string(command)) \
        ->UseManualTime()                                   \
        ->Iterations(20)                                    \
        ->Unit(benchmark::kMillisecond)
FIRST_CLIP(linked, NUMIVOX_LINKED_PROBE);
FIRST_CLIP(on_request, NUMIVOX_MODULE_PROBE);
FIRST_CLIP(preloaded, NUMIVOX_MODULE_PROBE " preloaded");

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
