// The main of every benchmark program: freed memory stays in the process for
// every case alike, and the registered pairs are printed as ratios.
#include "kernel/tests/bench_vergleich.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, std::string>>& Paare()
{
    static std::vector<std::pair<std::string, std::string>> paare;
    return paare;
}

// The kernel heap keeps what is freed; with its adaptive limits the C
// library gives it back to the system, and every allocation after a free
// then pays for new pages. Fixed limits make the peers keep it as well.
void SpeicherHalten()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

class VergleichsBericht : public benchmark::ConsoleReporter {
public:
    // Colours only for a terminal, so that a saved report stays plain text.
    VergleichsBericht() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) { }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median)
                continue;
            const std::string name = r.run_name.str();
            if (!median && medians_.count(name))
                continue;
            // A case that runs on threads is timed by the clock; one on its
            // own by its CPU time, which the other work on the machine does not lengthen.
            const bool uhr = !r.run_name.time_type.empty();
            zeiten_[name] = (uhr ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime()) /
                benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (median)
                medians_[name] = true;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [ours, peer] : Paare()) {
            const auto a = zeiten_.find(ours), b = zeiten_.find(peer);
            if (a != zeiten_.end() && b != zeiten_.end() && a->second > 0)
                std::printf("%s / %s = %.2f\n", peer.c_str(), ours.c_str(), b->second / a->second);
        }
    }

private:
    std::map<std::string, double> zeiten_;  // seconds
    std::map<std::string, bool> medians_;
};

}  // namespace

bench::Vergleich::Vergleich(const char* ours, const char* peer)
{
    Paare().emplace_back(ours, peer);
}

int main(int argc, char** argv)
{
    SpeicherHalten();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    VergleichsBericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    return 0;
}
