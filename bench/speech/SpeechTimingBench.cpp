// How late each clip of a spoken text starts against its due time (the previous clip's start, its length
// and the 100 ms pause), over 200 clips, with real 10 ms timers in a Qt event loop, the real clock and the
// SDL player on the dummy driver. The baseline is the same event loop waking once at each due time.
//
// The players shorten every clip's length to its remainder modulo 20 ms, so 200 clips take 22 s instead of
// 100 s while each due time still falls anywhere between two ticks, as with the real lengths.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ITimers.h"
#include "platform/linux/MonotonicClock.h"
#include "platform/linux/SdlSoundPlayerFactory.h"
#include "speech/SpeechOutput.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/RecordingSoundPlayers.h"

namespace {

constexpr int kClips = 200;
constexpr double kPauseMs = 100;
constexpr int kTickMs = 10;
constexpr std::uint32_t kShortenedModuloMs = 20;

double NowMs() { return RecordingSoundPlayers::NowMs(); }

// The window timers as QTimers; each tick calls onTick, and the end of a spoken text calls onKilled.
class QtTimers : public ITimers {
public:
    explicit QtTimers(Qt::TimerType type) : m_type(type) {}

    void SetTimer(unsigned id, unsigned elapseMs) override {
        auto& timer = m_timers[id];
        if (!timer) {
            timer = std::make_unique<QTimer>();
            timer->setTimerType(m_type);
            QObject::connect(timer.get(), &QTimer::timeout, [this] { onTick(); });
        }
        timer->start(std::max<int>(static_cast<int>(elapseMs), kTickMs));
    }
    void KillTimer(unsigned id) override {
        if (m_timers.count(id)) m_timers[id]->stop();
        onKilled();
    }

    std::function<void()> onTick;
    std::function<void()> onKilled;

private:
    Qt::TimerType m_type;
    std::map<unsigned, std::unique_ptr<QTimer>> m_timers;
};

void ReportLateness(benchmark::State& state, std::vector<double> lateMs) {
    std::sort(lateMs.begin(), lateMs.end());
    state.counters["clips"] = static_cast<double>(lateMs.size() + 1);
    state.counters["median_late_ms"] = lateMs[lateMs.size() / 2];
    state.counters["p99_late_ms"] = lateMs[lateMs.size() * 99 / 100];
    state.counters["max_late_ms"] = lateMs.back();
}

std::string TextOfClips(int clips) {
    const std::string sounding = "0123456789+-x/().=";
    std::string text;
    for (int i = 0; i < clips; ++i) text += sounding[static_cast<std::size_t>(i) % sounding.size()];
    return text;
}

void BM_ClipLateness(benchmark::State& state, Qt::TimerType timerType) {
    std::vector<double> lateMs;
    for (auto _ : state) {
        MonotonicClock clock;
        QtTimers timers(timerType);
        SdlSoundPlayerFactory sdlPlayers;
        RecordingSoundPlayers players(sdlPlayers,
                                      [](std::uint32_t length) { return length % kShortenedModuloMs; });
        FakeMessageBox box;
        CSpeechOutput speech(NUMIVOX_PROGRAM_FOLDER, clock, timers, players, box);
        QEventLoop loop;
        timers.onTick = [&] { speech.SpeechTick(); };
        timers.onKilled = [&] { loop.quit(); };
        speech.Speak(TextOfClips(kClips));
        loop.exec();
        // The pause runs from when Play returned, as the speech takes its start after starting the clip.
        const auto& played = players.played;
        for (std::size_t i = 1; i < played.size(); ++i) {
            double due = played[i - 1].returnedAtMs + played[i - 1].lengthMs + kPauseMs;
            lateMs.push_back(played[i].returnedAtMs - due);
        }
    }
    ReportLateness(state, lateMs);
}

// The floor this machine sets: a single-shot timer armed for each due time in turn.
void BM_WakeAtDueTimeBaseline(benchmark::State& state) {
    std::vector<double> lateMs;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        double due = NowMs() + kPauseMs;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            double now = NowMs();
            lateMs.push_back(now - due);
            due = now + kPauseMs;
            if (lateMs.size() + 1 < kClips) {
                timer.start(static_cast<int>(kPauseMs));
            } else {
                loop.quit();
            }
        });
        timer.start(static_cast<int>(kPauseMs));
        loop.exec();
    }
    ReportLateness(state, lateMs);
}

BENCHMARK(BM_WakeAtDueTimeBaseline)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ClipLateness, PreciseTimer, Qt::PreciseTimer)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ClipLateness, CoarseTimer, Qt::CoarseTimer)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed; a set driver is kept
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
