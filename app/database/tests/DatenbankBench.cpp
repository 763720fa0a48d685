// Saving and opening a component document of 1 MB, and resolving a path among 100 000 components (SQLite file).
#include "Testdatenbank.h"

#include "app/database/C_DBPATH.h"
#include "app/database/Langbinaer.h"
#include "xml/XMLMavr.h"

#include <benchmark/benchmark.h>

namespace {

std::string Dokument()
{
    std::string text = "<mavrost><Bauteil Name=\"Platte\"/>";
    for (int i = 0; text.size() < 1000000 - 10; ++i)
        text += "<Knoten Nr=\"" + std::to_string(i) + "\" x=\"" + std::to_string(i * 37 % 10007) + "\" y=\"" +
            std::to_string(i * 53 % 9973) + "\"/>";
    text.resize(1000000 - 10);
    return text + "</mavrost>";
}

void BM_Speichern1MB(benchmark::State& state)
{
    Testdatenbank t;
    t.Fixture();
    const std::string ein = Dokument();
    for (auto _ : state)
        benchmark::DoNotOptimize(t.con.SetBauteilXML(9, ein, ""));
}
BENCHMARK(BM_Speichern1MB)->Unit(benchmark::kMillisecond);

// The two parts of a save that are not the database: zlib at its default level, and reading the type fields.
void BM_Komprimieren1MB(benchmark::State& state)
{
    const std::string ein = Dokument();
    for (auto _ : state)
        benchmark::DoNotOptimize(langbinaer::TextGespeichert(ein));
}
BENCHMARK(BM_Komprimieren1MB)->Unit(benchmark::kMillisecond);

void BM_Parsen1MB(benchmark::State& state)
{
    const std::string ein = Dokument();
    for (auto _ : state) {
        XMLMavr d;
        benchmark::DoNotOptimize(d.SetDocumentString(ein));
    }
}
BENCHMARK(BM_Parsen1MB)->Unit(benchmark::kMillisecond);

void BM_Oeffnen1MB(benchmark::State& state)
{
    Testdatenbank t;
    t.Fixture();
    t.con.SetBauteilXML(9, Dokument(), "");
    std::string ein, erg;
    for (auto _ : state)
        benchmark::DoNotOptimize(t.con.GetBauteilXML(9, ein, erg));
}
BENCHMARK(BM_Oeffnen1MB)->Unit(benchmark::kMillisecond);

void BM_SetPathUnter100000(benchmark::State& state)
{
    Testdatenbank t;
    t.Fixture();
    t.Sql("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 100099) "
          "INSERT INTO BTL (BTLnr, ABSnr, PLNnr, BTLkurz, BTLsuch) SELECT i, 7, 0, 'T' || i, 't' || i FROM n");
    C_DBPATH pfad(t.con);
    for (auto _ : state)
        benchmark::DoNotOptimize(pfad.setPath("P\\A\\T77777"));
    if (pfad.BTLnr() != 77777)
        state.SkipWithError("T77777 nicht gefunden");
}
BENCHMARK(BM_SetPathUnter100000)->Unit(benchmark::kMicrosecond);

}  // namespace
