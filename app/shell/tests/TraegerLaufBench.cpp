// The whole run of the 5 m EC2 beam example, one pass: completion, statics, checks, post-processing and the
// result document, with the process's peak memory; and the terminal table of a large result.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/Ergebnisstand.h"
#include "app/shell/Ergebnisuebersicht.h"
#include "app/shell/tests/EigenerZustand.h"
#include "xml/TextCoding.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The process's peak resident memory since the last reset, in MB (VmHWM; Linux resets it through clear_refs).
void SpitzenspeicherZuruecksetzen()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double SpitzenspeicherMB()
{
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind("VmHWM:", 0) == 0)
            return TextToNumber(zeile.substr(6)) / 1024.0;  // the figure is in kB
    return 0;
}

void BM_EC2TraegerGanzerLauf(benchmark::State& state)
{
    setenv("XDG_STATE_HOME", "/tmp/mavrost-bench-state", 1);
    ProgrammStart();
    const std::string job = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / "ec2-traeger.xml");
    StillerBrowser browser;
    SpitzenspeicherZuruecksetzen();
    for (auto _ : state) {
        const Rechenantwort antwort = Einzelrechnung(job, browser);
        benchmark::DoNotOptimize(antwort.Dokument.size());
    }
    state.counters["Spitzenspeicher_MB"] = SpitzenspeicherMB();
}
// The run works on a thread of its own: wall time is what the user waits.
BENCHMARK(BM_EC2TraegerGanzerLauf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The terminal table over the largest expected result (the slab's 99 mesh positions, 1.1 MB): one more parse
// and one walk, small beside the run.
void BM_ErgebnisuebersichtPlatte(benchmark::State& state)
{
    const std::string ergebnis = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / "ec2-platte.erwartet.xml");
    for (auto _ : state)
        benchmark::DoNotOptimize(Ergebnisuebersicht(ErgebnisLesen(ergebnis)).size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ergebnis.size()));
}
BENCHMARK(BM_ErgebnisuebersichtPlatte)->Unit(benchmark::kMillisecond);

}  // namespace
