// "GetAlleMatWerte" over the shipped catalogues, stylesheets cached after the first call.
#include "app/catalogues/AlleMaterialwerte.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MatGetAlle(benchmark::State& state)
{
    static Katalogdokumente kataloge(MAVROST_DATA_DIR);
    XMLParser auswahl;
    auswahl.SetDocumentString("<mavrost><Gruppe><Mat><Name>C25/30</Name></Mat><Mat><Name>IPE 200</Name></Mat>"
                              "<Mat><Name>S355</Name></Mat><Liste Bezeichnung='Matten'/><Ort Name='Hallein'/>"
                              "</Gruppe></mavrost>");
    const std::filesystem::path gui = std::filesystem::path(MAVROST_SOURCE_DIR) / "gui";
    for (auto _ : state)
        benchmark::DoNotOptimize(MatGetAlle(kataloge, auswahl, gui));
}
BENCHMARK(BM_MatGetAlle)->Unit(benchmark::kMillisecond);

}  // namespace
