// The answer's two steps on their own: filtering a question at the field's limit of 8,192 characters, and
// formatting the number. Baselines in the same run: copying the question alone, and glibc's snprintf for
// the number. The whole keystroke, with the evaluation, is timed by bench_keystroke.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cstdio>
#include <string>

#include "answer/AnswerFormat.h"
#include "answer/QuestionFilter.h"
#include "bench/LongQuestion.h"

namespace {

const std::string kTyped = WithBlankTyped();
constexpr int kCaret = kMiddle + 1;

// An ordinary answer, and the longest texts: 309 integer digits, and 1074 exact decimals to round.
const double kValues[] = {1.0 / 3, DBL_MAX, 5e-324};

void BM_CopyQuestion(benchmark::State& state) {
    for (auto _ : state) {
        std::string question = kTyped;
        benchmark::DoNotOptimize(question.data());
    }
}
BENCHMARK(BM_CopyQuestion);

void BM_FilterQuestion(benchmark::State& state) {
    for (auto _ : state) {
        std::string question = kTyped;
        int start = kCaret;
        int end = kCaret;
        FilterQuestion(question, start, end);
        benchmark::DoNotOptimize(question.data());
    }
}
BENCHMARK(BM_FilterQuestion);

void BM_SnprintfThreeDecimals(benchmark::State& state) {
    const double value = kValues[state.range(0)];
    char text[400];
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.3f", value));
    }
}
BENCHMARK(BM_SnprintfThreeDecimals)->DenseRange(0, 2);

void BM_FormatAnswer(benchmark::State& state) {
    const double value = kValues[state.range(0)];
    for (auto _ : state) {
        std::string answer = FormatAnswer(0, value);
        benchmark::DoNotOptimize(answer.data());
    }
}
BENCHMARK(BM_FormatAnswer)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
