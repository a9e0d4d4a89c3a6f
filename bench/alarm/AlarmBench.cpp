// ComputeNextTrigger on a daily alarm from year 1 against one from yesterday: the next trigger is found
// by arithmetic, so both should take about as long, and each writes the profile once.
#include <benchmark/benchmark.h>

#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeProfile.h"
#include "tests/fakes/FakeTimeSource.h"
#include "utilities/Alarm.h"

namespace {

void NextDailyTrigger(benchmark::State& state, const char* storedTime) {
    FakeProfile profile;
    FakeTimeSource clock;
    clock.utc = {2024, 6, 6, 15, 12, 0, 0, 0};
    FakeMessageBox boxes;
    CAlarm alarm({profile, clock, boxes});
    alarm.m_nIndex = 0;
    alarm.m_strFrequency = "daily";
    long long runs = 0;
    for (auto _ : state) {
        alarm.m_strAlarmTime = storedTime;
        alarm.ComputeNextTrigger(false);
        benchmark::DoNotOptimize(alarm.m_strAlarmTime);
        ++runs;
    }
    state.counters["writes_per_call"] = static_cast<double>(profile.writeCount) / static_cast<double>(runs);
}

void BM_DailyFromYesterday(benchmark::State& state) { NextDailyTrigger(state, "07:00:00:14:06:2024"); }
void BM_DailyFromYearOne(benchmark::State& state) { NextDailyTrigger(state, "07:00:00:01:01:0001"); }

BENCHMARK(BM_DailyFromYesterday);
BENCHMARK(BM_DailyFromYearOne);

}  // namespace

BENCHMARK_MAIN();
