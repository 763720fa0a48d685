// Reads any input as a component document's reinforcement and uses every item read: shapes, dimensions,
// positions and the written elements. A damaged document must neither crash nor run away.
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/MarkupSTL.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Enough bars to reach every branch; a fuzzed count of millions would only cost time.
constexpr int kMaxBars = 1000;

void Nutze(const BewBiegeform& form)
{
    std::unique_ptr<BewBiegeform> kopie(form.Clone());
    (void)kopie->GetPolylinie();
    for (int i = 0; i < kopie->AnzahlLaengen(); ++i) {
        (void)kopie->GetPunkte(i);
        kopie->SetAussenmass(i, kopie->GetAussenmass(i, 1.0), 1.2);
    }
    kopie->SetDurchmesser(1.2, 2.5);
    (void)kopie->ToXML();
}

void Nutze(const Bewehrung& b)
{
    if (b.Eisen) {
        (void)b.Eisen->ToXML();
        (void)b.Eisen->GetAusdehnung();
        (void)b.Eisen->GetBezeichnung();
        if (b.Eisen->Laengs.Biegeform)
            Nutze(*b.Eisen->Laengs.Biegeform.get());
    }
    for (const auto& v : b.Verlegungen) {
        (void)v->ToXML();
        (void)v->GetAsFaktor();
        if (v->GetAnzahl() <= kMaxBars)
            for (int i = 0; i <= v->GetAnzahl(); ++i)
                (void)v->DrehePunkt(v->VerschiebePunkt({1, 2, 3}, i), i);
    }
    (void)b.GetAsvorh();
    (void)b.ToXML();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CMarkupSTL doc;
    doc.SetDocumentString(std::string(reinterpret_cast<const char*>(data), size));
    Bewehrungsanordnung anordnung;
    (void)BewehrungsanordnungFromXML(doc, anordnung);
    bool wenige = true;
    for (const Bewehrung& b : anordnung.Bewehrungen) {
        Nutze(b);
        wenige = wenige && b.GetAnzahlGesamt() <= kMaxBars;
    }
    if (wenige) {
        BewAusgabeStab stab;
        stab.Achse.Knoten = {{0, 0, 0}, {1000, 0, 0}};
        stab.Box = {{0, -15, -25}, {1000, 15, 25}};
        (void)anordnung.BewehrungenToXML(stab);
    }
    return 0;
}
