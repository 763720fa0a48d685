// The EC2 analysis of a three-span beam per pass, and its result look-ups by index against walking the document.
#include "calc/ec2/BerAnalyseEC2.h"
#include "calc/ec2/EC2Ergebnisindex.h"
#include "calc/ec2/tests/Durchlauftraeger.h"
#include "calc/ec2/tests/Ergebnisweg.h"
#include "kernel/tests/bench_vergleich.h"
#include "xml/XMLParser.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

XMLParser& Pass()
{
    static XMLParser pass = [] {
        XMLParser p;
        p.SetDocument(durchlauftraeger::Pass(durchlauftraeger::Groesse {}).c_str());
        return p;
    }();
    return pass;
}

// The look-ups the length check of the beam's support and end bars makes per pass: the ends
// and zero points of the members around each bar, for every combination of a minimum check.
struct Abfrage {
    std::string kombination, kz, tag, stab;
    EC2PosWahl wahl;
};

std::vector<Abfrage> Abfragen()
{
    const durchlauftraeger::Groesse g;
    std::vector<Abfrage> a;
    for (int k = 0; k < g.kombinationen; k += 2) {
        const std::string c = durchlauftraeger::Name("K", k);
        for (const char* stab : {"S1", "S2", "S3"})
            for (const EC2PosWahl w : {EC2PosWahl::Erste, EC2PosWahl::Letzte}) {
                a.push_back({c, "", "*", stab, w});
                a.push_back({c, "Nullpunkt", "Min", stab, w});
                a.push_back({c, "Wendepunkt", "Min", stab, EC2PosWahl::AbsMin});
            }
    }
    return a;
}

void Analyse(benchmark::State& state)
{
    XMLParser& pass = Pass();
    for (auto _ : state) {
        XMLParser input;
        input.SetDocument("<mavrost><Analyse/></mavrost>");
        BerAnalyseEC2().Analyse(input, pass);
        benchmark::DoNotOptimize(input.GetDocument().size());
    }
}
BENCHMARK(Analyse)->Unit(benchmark::kMillisecond);

void NachschlagenIndex(benchmark::State& state)
{
    XMLParser& pass = Pass();
    const std::vector<Abfrage> abfragen = Abfragen();
    for (auto _ : state) {
        const EC2Ergebnisindex index(pass);
        B3dPoint p;
        for (const Abfrage& a : abfragen)
            benchmark::DoNotOptimize(index.getPos(a.kombination, a.kz, a.tag, a.wahl, 0, a.stab, p));
    }
}
BENCHMARK(NachschlagenIndex)->Unit(benchmark::kMillisecond);

void NachschlagenDokument(benchmark::State& state)
{
    XMLParser& pass = Pass();
    const std::vector<Abfrage> abfragen = Abfragen();
    for (auto _ : state) {
        B3dPoint p;
        for (const Abfrage& a : abfragen)
            benchmark::DoNotOptimize(ergebnisweg::getPos(pass, a.kombination, a.kz, a.tag, a.wahl, 0, a.stab, p));
    }
}
BENCHMARK(NachschlagenDokument)->Unit(benchmark::kMillisecond);

const bench::Vergleich kNachschlagen("NachschlagenIndex", "NachschlagenDokument");

}  // namespace
