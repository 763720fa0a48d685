// The post-processing of a pad with 50 flexural results, each with a biaxial pressure figure
// (bar: 50 ms).
#include "calc/ec7/BerNachbearbeitungEC7.h"
#include "calc/ec7/tests/Nachbearbeitungsdokument.h"
#include "xml/XMLParser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void Nachbearbeitung50Ergebnisse(benchmark::State& state)
{
    std::string ergebnisse;
    for (int i = 0; i < 50; ++i)
        ergebnisse += ec7test::Sohldruck(500 + 10 * i, i % 40, (i * 7) % 30);
    const std::string text = ec7test::Dokument(ergebnisse, "");
    XMLParser ablauf;
    for (auto _ : state) {
        state.PauseTiming();
        XMLParser doc;
        doc.SetDocumentString(text);
        state.ResumeTiming();
        BerNachbearbeitungEC7 n;
        n.Calc(ablauf, doc);
        benchmark::DoNotOptimize(doc.GetDocFlags());
    }
}
BENCHMARK(Nachbearbeitung50Ergebnisse)->Unit(benchmark::kMillisecond);

}  // namespace
