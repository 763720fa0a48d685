#include "calc/reinforcement/BewBauteil.h"

#include "calc/reinforcement/BewXMLText.h"
#include "xml/MarkupSTL.h"

namespace {

constexpr const char* kBetondeckung = "/mavrost/Parameter/Parameter/Allgemein/Betondeckung";

}  // namespace

Ttext BewBauteil::Erzeugen(CMarkupSTL&, std::vector<Bewehrung>&)
{
    return Ttext();
}

void BewBauteil::LeseBetondeckung(CMarkupSTL& pass)
{
    pass.ResetPosition();
    if (!pass.FindElement(kBetondeckung) || !pass.IntoElement())
        return;
    Betondeckung.oben = BewXML::KindZahl(pass, "oben");
    Betondeckung.unten = BewXML::KindZahl(pass, "unten");
    Betondeckung.seitlich = BewXML::KindZahl(pass, "seitlich");
}

std::unique_ptr<BewBauteil> BewBauteilCreate(const std::string& typ)
{
    if (typ == "Konsole")
        return std::make_unique<BewKonsole>();
    if (typ == "Durchstanzen")
        return std::make_unique<BewDurchstanzen>();
    return std::make_unique<BewBauteil>();
}

void BewKonsole::SetzeSchlaufenLagen(Bewehrungsanordnung& anordnung, double a)
{
    double z1 = 0;
    for (const Bewehrung& b : anordnung.Bewehrungen)
        if (b.Funktion == 1 && b.Lage == 1 && !b.Verlegungen.empty())
            z1 = b.Verlegungen.front()->Strecke.von.z;
    for (Bewehrung& b : anordnung.Bewehrungen) {
        if (b.Funktion != 1 || b.Verlegungen.empty())
            continue;
        BewStrecke& s = b.Verlegungen.front()->Strecke;
        s.von.z = s.bis.z = z1 - (b.Lage - 1) * a;
        s.bis.x = s.von.x;
    }
}
