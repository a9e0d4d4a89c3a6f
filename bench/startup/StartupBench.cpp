// Whole-process start-up: the time from starting a program to its window being mapped, the CPU time and the
// peak memory the program used by then, for numivox and for a bare Qt 6 window; ends with the ratios. numivox
// starts twice: with "Close To Tray Icon" 0, and with a default profile, which without a tray on the display
// must show the window as soon.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <tuple>

#include "platform/linux/IniProfile.h"
#include "tests/profile/TempFolder.h"
#include "tests/program/X11Harness.h"

namespace {

using namespace x11harness;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr char kNumivox[] = "numivox";
constexpr char kNumivoxDefault[] = "numivox, default profile";
constexpr char kBare[] = "bare Qt window";
constexpr char kBareWithText[] = "bare Qt window with text";

using Environment = std::map<std::string, std::string>;

// One X server without a tray for every run, and two settings folders: one with "Close To Tray Icon" 0, one
// left empty (the defaults).
struct Session {
    Session() : x(server.Display()) {
        fs::create_directories(folder / "runtime");
        fs::permissions(folder / "runtime", fs::perms::owner_all);
        fs::create_directories(folder / "default");
        IniProfile(folder / "numivox.INI").WriteProfileInt("Preferences", "Close To Tray Icon", 0);
        trayOff = {{"DISPLAY", server.Display()},
                   {"QT_QPA_PLATFORM", "xcb"},
                   {"NUMIVOX_CONFIG_DIR", folder.string()},
                   {"NUMIVOX_MACHINE_KEYS", (folder / "machine.ini").string()},
                   {"XDG_RUNTIME_DIR", (folder / "runtime").string()}};
        defaults = trayOff;
        defaults["NUMIVOX_CONFIG_DIR"] = (folder / "default").string();
        x.WatchMaps();
    }

    TempFolder temp;
    const fs::path& folder = temp.Path();
    XServer server;
    XConnection x;
    Environment trayOff;
    Environment defaults;
};

Session& TheSession() {
    static Session session;
    return session;
}

void StartToWindowMapped(benchmark::State& state, const std::vector<std::string>& command,
                         const Environment& environment) {
    Session& session = TheSession();
    double rssKb = 0, cpuMs = 0;
    for (auto _ : state) {
        session.x.WaitForMap(0ms);  // drops what earlier runs left
        const auto start = Clock::now();
        Process process(command, environment);
        if (!session.x.WaitForMap(30s)) {
            state.SkipWithError("no window was mapped");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        process.Kill();
        rssKb += static_cast<double>(process.PeakRssKb());
        cpuMs += process.CpuMs();
    }
    state.counters["peak_rss_kb"] = benchmark::Counter(rssKb, benchmark::Counter::kAvgIterations);
    state.counters["process_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

// Prints the usual table, then the figures as ratios of the baselines'.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_figures[run.run_name.function_name] = {
                run.GetAdjustedRealTime(), run.counters.at("process_cpu_ms"), run.counters.at("peak_rss_kb")};
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        PrintRatio(kNumivoxDefault, kNumivox);
        PrintRatio(kNumivox, kBare);
        PrintRatio(kNumivox, kBareWithText);
        PrintRatio(kBareWithText, kBare);
    }
    static std::string Name(const char* program) { return std::string("StartToWindowMapped/") + program; }

private:
    void PrintRatio(const char* program, const char* baseline) const {
        const auto measured = m_figures.find(Name(program)), base = m_figures.find(Name(baseline));
        if (measured == m_figures.end() || base == m_figures.end()) return;
        const Figures& m = measured->second;
        const Figures& b = base->second;
        std::printf("%s / %s: start to window mapped %.2fx (process CPU %.2fx), peak RSS %.2fx\n", program,
                    baseline, m.wallMs / b.wallMs, m.cpuMs / b.cpuMs, m.rssKb / b.rssKb);
    }

    struct Figures {
        double wallMs;
        double cpuMs;
        double rssKb;
    };
    std::map<std::string, Figures> m_figures;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const Session& session = TheSession();
    const std::vector<std::tuple<const char*, std::vector<std::string>, Environment>> programs = {
        {kNumivox, {NUMIVOX_PROGRAM}, session.trayOff},
        {kNumivoxDefault, {NUMIVOX_PROGRAM}, session.defaults},
        {kBare, {BARE_WINDOW_PROGRAM}, session.trayOff},
        {kBareWithText, {BARE_WINDOW_PROGRAM, "text"}, session.trayOff},
    };
    for (const auto& [name, command, environment] : programs)
        benchmark::RegisterBenchmark(RatioReporter::Name(name).c_str(),
                                     [command, environment](benchmark::State& state) {
                                         StartToWindowMapped(state, command, environment);
                                     })
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
