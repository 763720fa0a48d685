// The whole chain from the beam example's result document to its PDF: the first document of a run with the
// JVM's start (bar: 3 s) and every further one in the same helper (bar: 300 ms), with the helper's memory.
#include "app/print/ErzeugePdf.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Traeger()
{
    std::ifstream in(MAVROST_BEISPIELE "/ec2-traeger.erwartet.xml", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Druckvorgaben Vorgaben()
{
    Druckvorgaben v;
    KopfFuss k;
    std::string fehler;
    if (KopfFussVorgabe(k, fehler))
        v.kopfFuss = k;
    v.version = "mavrost";
    return v;
}

const fs::path kOrdner = fs::temp_directory_path() / ("mavrost-pdf-bench-" + std::to_string(getpid()));

// Resident memory of a process in MB.
double Speicher(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::stod(zeile.substr(6)) / 1024;
    return 0;
}

void BM_ErstesDokumentMitJvmStart(benchmark::State& state)
{
    fs::create_directories(kOrdner);
    const std::string ergebnis = Traeger();
    const Druckvorgaben vorgaben = Vorgaben();
    for (auto _ : state) {
        Druckausgabe druck(Ausgabeordner(), (kOrdner / "erstes").string());
        if (const std::string fehler = druck.ErzeugePdf(ergebnis, vorgaben, kOrdner / "erstes.pdf"); !fehler.empty())
            state.SkipWithError(fehler.c_str());
    }
}
BENCHMARK(BM_ErstesDokumentMitJvmStart)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_WeiteresDokument(benchmark::State& state)
{
    fs::create_directories(kOrdner);
    const std::string ergebnis = Traeger();
    const Druckvorgaben vorgaben = Vorgaben();
    Druckausgabe druck(Ausgabeordner(), (kOrdner / "weitere").string());
    // The JVM compiles FOP's hot paths over the first documents; a run prints many.
    for (int i = 0; i < 20; ++i)
        druck.ErzeugePdf(ergebnis, vorgaben, kOrdner / "weiter.pdf");
    for (auto _ : state)
        if (const std::string fehler = druck.ErzeugePdf(ergebnis, vorgaben, kOrdner / "weiter.pdf"); !fehler.empty())
            state.SkipWithError(fehler.c_str());
    state.counters["HelferMB"] = Speicher(druck.Helfer().Prozess());
}
BENCHMARK(BM_WeiteresDokument)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
