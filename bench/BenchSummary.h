// The closing summary every benchmark program here prints: a console reporter that keeps
// each case's fastest repetition, and the main loop that runs the registered cases through
// it. Cases are named "<case>/<implementation>"; cases() groups them that way.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmio {

class BenchSummary : public benchmark::ConsoleReporter {
public:
    // The fastest repetition of one "<case>/<implementation>": real time per iteration in
    // seconds, and the user counters of that same repetition.
    struct Fastest {
        double seconds;
        std::map<std::string, double> counters;
    };
    // Case name -> implementation name -> its fastest repetition (owned by the summary).
    using Cases = std::map<std::string, std::map<std::string, const Fastest*>>;

    // Called by the benchmark library on the running thread: prints as the console reporter
    // does and remembers the fastest iteration run of each case (aggregates and errors are
    // skipped) and the message of each case that stopped with an error.
    void ReportRuns(const std::vector<Run>& runs) override;

    // Case name -> the error message of its last failed run.
    const std::map<std::string, std::string>& errors() const { return m_errors; }

    // Every case seen so far, grouped by the part of its name before the first '/'.
    Cases cases() const;

    // The "model name" of the first processor in /proc/cpuinfo, or "unknown".
    static std::string cpuModel();

    // The body of main(): parses the benchmark arguments, calls registerAll, runs the
    // selected cases through a BenchSummary and hands it to printSummary, then lists the
    // cases that stopped with an error (their figures are in no summary). Returns main's
    // exit code: 1 for unrecognised arguments or when a case stopped with an error.
    static int run(int& argc, char** argv, const std::function<void()>& registerAll,
                   const std::function<void(const BenchSummary&)>& printSummary);

private:
    std::map<std::string, Fastest> m_fastest;
    std::map<std::string, std::string> m_errors;
};

} // namespace velmio
