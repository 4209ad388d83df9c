#include "BenchSummary.h"

#include <cstdio>
#include <fstream>

namespace velmio {

void BenchSummary::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred)
            m_errors[run.benchmark_name()] = run.error_message;
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        auto [it, fresh] = m_fastest.emplace(run.benchmark_name(), Fastest{seconds, {}});
        if (fresh || seconds < it->second.seconds) {
            it->second.seconds = seconds;
            it->second.counters.clear();
            for (const auto& [name, counter] : run.counters)
                it->second.counters[name] = counter.value;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

BenchSummary::Cases BenchSummary::cases() const {
    Cases cases;
    for (const auto& [name, fastest] : m_fastest) {
        auto slash = name.find('/');
        cases[name.substr(0, slash)][slash == std::string::npos ? name : name.substr(slash + 1)] = &fastest;
    }
    return cases;
}

std::string BenchSummary::cpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line))
        if (line.rfind("model name", 0) == 0)
            return line.substr(line.find(':') + 2);
    return "unknown";
}

int BenchSummary::run(int& argc, char** argv, const std::function<void()>& registerAll,
                      const std::function<void(const BenchSummary&)>& printSummary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerAll();
    BenchSummary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    printSummary(summary);
    for (const auto& [name, message] : summary.errors())
        std::printf("FAILED %s: %s\n", name.c_str(), message.c_str());
    benchmark::Shutdown();
    return summary.errors().empty() ? 0 : 1;
}

} // namespace velmio
