// Times Evaluate on questions from 10 characters to 1 MiB (the time per character should stay flat) and,
// in the same run, muparser on the short ones; prints our time as a ratio to muparser's at the end.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <string>

#include "bench/RunTimesReporter.h"
#include "evaluator/Evaluator.h"

namespace {

// Whole questions that end with a digit, so that one more digit still reads as a number.
const char* const kPieces[] = {
    "(2.5-1)*4",
    "((7.25/(1.5+0.5))-3)*2.5",
    "(((((1.5+2)*3)-4)/5)+6.25)*0.75",
    "(1.125+(6-2.75)*(0.5+1))/8",
    "3.75*((4-0.25)/(2+1.5))",
};
const char kOperators[] = "+-*/";

// A question of exactly length characters (at least 9), mixing the four operators, nested brackets
// and decimals as a user of the keypad would.
std::string MakeQuestion(std::size_t length) {
    std::string question = kPieces[0];
    for (std::size_t i = 1;; ++i) {
        const std::string piece = kPieces[i % std::size(kPieces)];
        if (question.size() + 1 + piece.size() > length) break;
        question += kOperators[i % 4];
        question += piece;
    }
    const std::size_t rest = length - question.size();
    if (rest == 1) question += '5';
    if (rest == 2) question += "+5";
    if (rest >= 3) question += "+0." + std::string(rest - 3, '5');
    return question;
}

void SetCharacterCounters(benchmark::State& state, std::size_t length) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
    state.counters["time/char"] =
        benchmark::Counter(static_cast<double>(length),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Evaluate(benchmark::State& state) {
    const std::string question = MakeQuestion(state.range(0));
    double result = 0;
    if (Evaluate(question, &result) != EVAL_OK) state.SkipWithError("question does not evaluate");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Evaluate(question, &result));
        benchmark::DoNotOptimize(result);
    }
    SetCharacterCounters(state, question.size());
}
BENCHMARK(BM_Evaluate)->Name("Evaluate")->Arg(10)->Arg(100)->Arg(1000)->Arg(8192)->Arg(65536)->Arg(1 << 20);

// Setting the expression every time makes muparser parse it again, as a changed question would.
void BM_Muparser(benchmark::State& state) {
    const std::string question = MakeQuestion(state.range(0));
    mu::Parser parser;
    try {
        parser.SetExpr(question);
        parser.Eval();
    } catch (const mu::Parser::exception_type& error) {
        state.SkipWithError(error.GetMsg().c_str());
    }
    for (auto _ : state) {
        parser.SetExpr(question);
        benchmark::DoNotOptimize(parser.Eval());
    }
    SetCharacterCounters(state, question.size());
}
BENCHMARK(BM_Muparser)->Name("muparser")->Arg(10)->Arg(100)->Arg(1000);

// The two libraries compared at each length.
void PrintRatios(const RunTimesReporter& times) {
    for (const char* length : {"10", "100", "1000"}) {
        const auto ours = times.Time(std::string("Evaluate/") + length);
        const auto theirs = times.Time(std::string("muparser/") + length);
        if (!ours || !theirs) continue;
        std::printf("%5s chars: Evaluate takes %.3f of muparser's time (%.1fx faster)\n", length,
                    *ours / *theirs, *theirs / *ours);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
