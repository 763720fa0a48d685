// One search pass of a three-span beam without the checks: the EC2 analysis turns the pass's tables
// into requirements, the EC2 selection of the next pass chooses bars for them.
#include "calc/ec2/BerAnalyseEC2.h"
#include "calc/ec2/BerWahlEC2.h"
#include "calc/ec2/tests/BerWahlEC2Beispiel.h"
#include "calc/ec2/tests/Durchlauftraeger.h"
#include "xml/ArbeitsXML.h"
#include "xml/XMLParser.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The beam's items take their bars from the list of the working document.
std::string Bauteil()
{
    std::string d = durchlauftraeger::Pass(durchlauftraeger::Groesse {});
    const std::string alt = "<Eisen Name='12'>", neu = "<Eisen Name='12' Liste='Stäbe'>";
    for (std::size_t at = d.find(alt); at != std::string::npos; at = d.find(alt, at + neu.size()))
        d.replace(at, alt.size(), neu);
    return d;
}

void Suchdurchgang(benchmark::State& state)
{
    const std::string bauteil = Bauteil();
    XMLParser pass;
    pass.SetDocument(bauteil.c_str());
    for (auto _ : state) {
        XMLParser input;
        input.SetDocument((std::string("<mavrost><Wahldaten NachweisNorm='EC2'>") + wahlbeispiel::kListen +
                           "</Wahldaten><Analyse/></mavrost>")
                              .c_str());
        BerAnalyseEC2().Analyse(input, pass);
        ArbeitsXML naechster, basis;
        naechster.SetDocument(bauteil.c_str());
        basis.SetDocument(bauteil.c_str());
        input.ResetPosition();
        input.FindElement("/mavrost/Wahldaten");
        input.IntoElement();
        Ttext info;
        benchmark::DoNotOptimize(BerWahlEC2().Wahl(input, naechster, basis, info).Length());
    }
}
BENCHMARK(Suchdurchgang)->Unit(benchmark::kMillisecond);

}  // namespace
