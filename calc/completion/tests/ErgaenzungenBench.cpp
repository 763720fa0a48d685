// Completion of a portal frame of three members with ten loads: positions and section values.
#include "calc/completion/Ergaenzungen.h"
#include "calc/completion/ErgaenzungsLauf.h"
#include "xml/ArbeitsXML.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string Knoten(const char* name, int x, int z, bool gehalten)
{
    return std::string("<Knoten Name='") + name + "' x='" + std::to_string(x) + "' y='0' z='" + std::to_string(z) +
        "'><Def><Freiheit Dir='z'><u>" + (gehalten ? "1" : "0") +
        "</u><r>0</r></Freiheit><b Seite='Links'>25</b><b Seite='Rechts'>25</b></Def></Knoten>";
}

std::string Stab(const char* name, const char* von, const char* bis)
{
    return std::string("<Stab Name='") + name + "'><Startknoten>" + von + "</Startknoten><Endknoten>" + bis +
        "</Endknoten></Stab>";
}

std::string Rahmen()
{
    std::string doc = "<mavrost><Statik Typ='Stab'/><Knoten>" + Knoten("K1", 0, 0, true) + Knoten("K2", 0, 300, false) +
        Knoten("K3", 600, 300, false) + Knoten("K4", 600, 0, true) +
        "</Knoten><Querschnitte><Querschnitt Name='Q1' Typ='Rechteck'><Zustand Name='Z1'><b>30</b><h>50</h>"
        "</Zustand></Querschnitt></Querschnitte><Stäbe Querschnitt='Q1'>" +
        Stab("S1", "K1", "K2") + Stab("S2", "K2", "K3") + Stab("S3", "K3", "K4") + "</Stäbe><Lasten>";
    const char* const staebe[] = {"S1", "S2", "S3"};
    for (int i = 0; i < 10; ++i) {
        const std::string stab = staebe[i % 3];
        if (i % 2 == 0)
            doc += "<Last Stab='" + stab + "' Typ='Punkt'><Wert x='" + std::to_string(37 + 23 * i) + "'/></Last>";
        else
            doc += "<Last Stab='" + stab + "' Typ='Linien'><Wert x='" + std::to_string(11 * i) + "'/><Wert x='" +
                std::to_string(150 + 11 * i) + "'/></Last>";
    }
    return doc +
        "</Lasten><Lastfälle><Kombinationen><Zustand><Kombination Querkraftreduktion='Ein'/></Zustand>"
        "</Kombinationen></Lastfälle><Ergänzung Typ='Positionen'/><Ergänzung Typ='Querschnitt'/></mavrost>";
}

void RahmenErgaenzen(benchmark::State& state)
{
    const std::string text = Rahmen();
    XMLParser ablauf;
    ablauf.SetDocumentString(text);
    ArbeitsXML basis;
    basis.SetDocument(text.c_str());
    const ErgaenzungsLauf lauf;
    ArbeitsXML pass;
    for (auto _ : state) {
        pass = basis;
        ablauf.FindElement("/mavrost/Ergänzung");
        benchmark::DoNotOptimize(RunErgaenzungen(ablauf, pass, lauf));
    }
}
BENCHMARK(RahmenErgaenzen)->Unit(benchmark::kMillisecond);

}  // namespace
