// The two-span frame example with 200 combination lines, whole run, and the peak memory of the process that
// runs it. Each pass runs in a child process of its own, so its peak (getrusage ru_maxrss of the child, which
// starts with the resident set of this process at the fork) is the peak of one run and of nothing before it.
#include "app/shell/Einzelrechnung.h"
#include "app/shell/tests/EigenerZustand.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kLinien = 200;

// One line: full dead load, the imposed load on each span with a factor of its own, so no two lines agree.
std::string Linie(int i)
{
    const std::string q1 = std::to_string(0.5 + (i % 10) * 0.1);
    const std::string q2 = std::to_string(0.5 + (i / 10 % 20) * 0.05);
    return "<LF Name=\"L" + std::to_string(i) +
        "\"><Last Name=\"G\" Art=\"Block\"><Faktor>1,35</Faktor><FaktorMin>1,0</FaktorMin></Last>"
        "<Last Name=\"Q1\" Art=\"Wechsel\"><Faktor>" +
        q1 + "</Faktor><FaktorMin>0</FaktorMin></Last><Last Name=\"Q2\" Art=\"Wechsel\"><Faktor>" + q2 +
        "</Faktor><FaktorMin>0</FaktorMin></Last></LF>";
}

// Either one combination of 200 lines or 200 combinations of one line each; `zugehoerig` off writes
// ZugehörigeWerte="Aus" (ISO-8859-1, as the job is), on leaves the attribute out, so all associated values come.
std::string Auftrag(bool einzeln, bool zugehoerig)
{
    std::string job = DateiLesen(std::filesystem::path(MAVROST_BEISPIELE) / "zweifeldtraeger-rahmenstatik.xml");
    const std::string kopf = "<Kombinationen>";
    const std::size_t von = job.find(kopf);
    const std::size_t bis = job.find("</Kombinationen>");
    if (von == std::string::npos || bis == std::string::npos)
        return {};
    const std::string attribut = zugehoerig ? "" : " Zugeh\xF6rigeWerte=\"Aus\"";
    std::string kombinationen = "<Zustand Name=\"GZT\">";
    for (int i = 0; i < kLinien; ++i) {
        if (i == 0 || einzeln)
            kombinationen += "<Kombination Name=\"K" + std::to_string(i) + "\"" + attribut + ">";
        kombinationen += Linie(i);
        if (i == kLinien - 1 || einzeln)
            kombinationen += "</Kombination>";
    }
    kombinationen += "</Zustand>";
    return job.replace(von + kopf.size(), bis - von - kopf.size(), kombinationen);
}

// arg 0: 1 = 200 combinations, 0 = 200 lines of one; arg 1: 1 = associated values on.
void BM_ZweifeldtraegerKombinationen(benchmark::State& state)
{
    setenv("XDG_STATE_HOME", "/tmp/mavrost-bench-state", 1);
    ProgrammStart();
    const std::string job = Auftrag(state.range(0) != 0, state.range(1) != 0);
    if (job.empty()) {
        state.SkipWithError("the example has no <Kombinationen>");
        return;
    }
    long spitzeKB = 0;
    for (auto _ : state) {
        std::fflush(nullptr);
        const pid_t kind = fork();
        if (kind == 0) {
            StillerBrowser browser;
            const Rechenantwort antwort = Einzelrechnung(job, browser);
            // _exit: the temporary folder is this process's, not the child's to remove.
            _exit(antwort.HatFehler || antwort.Dokument.empty() ? 1 : 0);
        }
        int status = 0;
        rusage verbrauch {};
        if (kind < 0 || wait4(kind, &status, 0, &verbrauch) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the run failed");
            return;
        }
        spitzeKB = std::max(spitzeKB, verbrauch.ru_maxrss);
    }
    rusage selbst {};
    getrusage(RUSAGE_SELF, &selbst);
    state.counters["Spitzenspeicher_MB"] = static_cast<double>(spitzeKB) / 1024.0;
    // What the child had at the fork already: this process's own peak, an upper bound of it.
    state.counters["Start_MB"] = static_cast<double>(selbst.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ZweifeldtraegerKombinationen)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"Kombinationen", "Zugehoerig"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
