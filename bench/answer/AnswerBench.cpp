// The answer's work per keystroke on a question at the field's limit of 8,192 characters: read the
// question, filter it, format the answer, show '*' as 'x'. Baselines in the same run: copying the
// question alone, and glibc's snprintf for the number.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cstdio>
#include <string>

#include "app/AnswerFormat.h"
#include "app/FixedFormat.h"
#include "app/QuestionFilter.h"

namespace {

constexpr std::size_t kFieldLimit = 8192;

// A long typed question with a blank just typed in the middle, which the filter deletes.
std::string TypedQuestion() {
    std::string question;
    while (question.size() < kFieldLimit) {
        question += "12.5x(3-4)/7+";
    }
    question.resize(kFieldLimit - 1);
    question.insert(question.begin() + kFieldLimit / 2, ' ');
    return question;
}

const std::string kTyped = TypedQuestion();
constexpr int kCaret = static_cast<int>(kFieldLimit / 2 + 1);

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

void BM_Keystroke(benchmark::State& state) {
    const double value = kValues[state.range(0)];
    for (auto _ : state) {
        std::string question = kTyped;
        int start = kCaret;
        int end = kCaret;
        FilterQuestion(question, start, end);
        std::string answer = FormatAnswer(0, value);
        // Written without a branch: std::ranges::replace's conditional store costs about 8 µs here.
        for (char& c : question) {
            c = c == '*' ? 'x' : c;
        }
        benchmark::DoNotOptimize(question.data());
        benchmark::DoNotOptimize(answer.data());
    }
}
BENCHMARK(BM_Keystroke)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
