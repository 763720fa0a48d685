// Reads any input as a component document's reinforcement and uses every item read: shapes, dimensions,
// positions, the selection from the document's own lists and the written elements. A damaged document must
// neither crash nor run away.
#include "calc/reinforcement/BewAuswahl.h"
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

// The selection on a copy of the item, with the lists and limits the document holds.
void Waehle(CMarkupSTL& doc, const Bewehrung& b)
{
    BewAuswahl a;
    a.LadeListe("Bewehrungsstäbe", "StabDlg", doc);
    // Every candidate may copy the item; a fuzzed list of thousands would only cost time.
    if (a.Liste.Eintraege.size() * (a.Liste.Abstaende.size() + 1) > kMaxBars)
        return;
    a.Aserf = 5;
    a.maxds = 5;
    a.mins = 2;
    a.maxs = 30;
    a.Faktor = {1, 1, 1};
    Bewehrung c = b;
    a.PruefeFormGrenzen(c, 1.6, 3.84);
    a.LeseAusgangsForm(c);
    if (c.GetAnzahlGesamt() > kMaxBars)
        return;
    (void)a.WahlAusListe(c, 0);
    (void)a.WahlAnzahl(c);
    (void)a.WahlMaximal(c, 0);
    a.SegmentGrenzen = {{0, 50}, {2, 50}};
    a.DirBeginn = "X";
    a.LaengeVorn = 10;
    a.LaengeNach = -5;
    a.SegmentEnde = 2;
    (void)a.AnpassenLaengen(c);
    for (const char* art : {"Add", "Rem"}) {
        a.WinkelhakenVorn = a.WinkelhakenNach = art;
        (void)a.Winkelhaken(c);
    }
    (void)c.ToXML();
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
        Waehle(doc, b);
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
