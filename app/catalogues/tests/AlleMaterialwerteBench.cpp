// "GetAlleMatWerte" over the shipped catalogues, stylesheets cached after the first call; one pass with its
// stylesheet compiled each time against the cached one.
#include "app/catalogues/AlleMaterialwerte.h"
#include "app/html/TransformXsl.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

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

// One pass's transformation of the material catalogue with the selection beside it: the stylesheet compiled for
// every call, against the one compiled once per file.
std::string Arbeitsdokument()
{
    static Katalogdokumente kataloge(MAVROST_DATA_DIR);
    std::string text = kataloge.Material().GetDocument();
    text.insert(text.rfind("</mavrost>"), "<Eingabe><Gruppe><Mat><Name>C25/30</Name></Mat></Gruppe></Eingabe>");
    return text;
}

const std::filesystem::path kStil =
    std::filesystem::path(MAVROST_SOURCE_DIR) / "gui" / "Ausgabe" / "GetMatfromVerw.xsl";

void BM_AuswahlStilJedesMal(benchmark::State& state)
{
    const std::string dokument = Arbeitsdokument();
    std::ifstream in(kStil, std::ios::binary);
    const std::string stil((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state)
        benchmark::DoNotOptimize(TransformXsl(dokument, stil));
}
BENCHMARK(BM_AuswahlStilJedesMal)->Unit(benchmark::kMillisecond);

void BM_AuswahlStilEinmal(benchmark::State& state)
{
    const std::string dokument = Arbeitsdokument();
    for (auto _ : state)
        benchmark::DoNotOptimize(TransformXslDatei(dokument, kStil));
}
BENCHMARK(BM_AuswahlStilEinmal)->Unit(benchmark::kMillisecond);

}  // namespace
