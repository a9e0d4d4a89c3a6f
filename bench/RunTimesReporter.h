#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The console's table, keeping each benchmark's real time per iteration in its unit (the median when runs are
// repeated) by its name and arguments, "Evaluate/10" or "answering", so that a benchmark can give its figures
// as ratios of a baseline measured in the same run.
class RunTimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            m_times[name] = run.GetAdjustedRealTime();
        }
    }

    // Nothing for a benchmark that did not run.
    std::optional<double> Time(const std::string& name) const {
        const auto found = m_times.find(name);
        if (found == m_times.end()) return std::nullopt;
        return found->second;
    }
    const std::map<std::string, double>& Times() const { return m_times; }

private:
    std::map<std::string, double> m_times;
};
