// The punching-zone generator: the drawing section around the slab bars, the pins at the slab's
// height less its cover, and the rows at a free edge.
#include "calc/reinforcement/BewBauteil.h"

#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/BewXMLText.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using BewWerte::Ds;
using BewWerte::Gesetzt;

// The drawing section reaches this far past the slab bars (cm).
constexpr double kZeichnungsrand = 10;

// The section KQ1 of the drawing becomes the square that holds every slab bar.
void Zeichnungsquerschnitt(CMarkupSTL& pass, const std::vector<Bewehrung>& bewehrungen)
{
    pass.ResetPosition();
    if (!pass.FindElement("/mavrost/Körper/Querschnitte") || !pass.IntoElement() ||
        !pass.FindElementWhere("Querschnitt", "Name", "KQ1") || !pass.IntoElement() || !BewXML::Kind(pass, "Zustand") ||
        !pass.IntoElement() || !BewXML::Kind(pass, "Punkte"))
        return;
    double e = 0;
    for (const Bewehrung& b : bewehrungen) {
        const BewBiegeform* f = b.Eisen ? b.Eisen->Laengs.Biegeform.get() : nullptr;
        if ((b.Funktion != 24 && b.Funktion != 25) || !f || b.Verlegungen.empty())
            continue;
        const B3dPoint& p = b.Verlegungen.front()->Strecke.von;
        e = std::max({e, p.x + f->GetGesamtlaenge(), p.y + f->GetGesamtlaenge()});
    }
    e += kZeichnungsrand;
    const std::string wert = std::to_string(static_cast<long long>(e));
    const std::string minus = std::to_string(static_cast<long long>(-e));
    pass.IntoElement();
    while (pass.FindElement("Punkt")) {
        const int i = pass.GetCurrentIndex();
        pass.SetAttributeAt(i, "x", TextToDouble(pass.GetAttribute("x")) < 0 ? minus.c_str() : wert.c_str());
        pass.SetAttributeAt(i, "y", TextToDouble(pass.GetAttribute("y")) < 0 ? minus.c_str() : wert.c_str());
    }
}

}  // namespace

BewDurchstanzzone BewDurchstanzzone::Lesen(CMarkupSTL& pass)
{
    BewDurchstanzzone z;
    pass.ResetPosition();
    if (!pass.FindElement("/mavrost/Querschnitte/Querschnitt/Zustand/Durchstanzen") || !pass.IntoElement())
        return z;
    z.bx = BewXML::KindZahl(pass, "bx");
    z.by = BewXML::KindZahl(pass, "by");
    z.h = BewXML::KindZahl(pass, "h");
    if (BewXML::Kind(pass, "rx")) {
        z.randX = pass.GetAttribute("Rand") == "Ein";
        z.rx = TextToDouble(pass.GetElementData());
    }
    if (BewXML::Kind(pass, "ry")) {
        z.randY = pass.GetAttribute("Rand") == "Ein";
        z.ry = TextToDouble(pass.GetElementData());
    }
    return z;
}

Ttext BewDurchstanzen::Erzeugen(CMarkupSTL& pass, std::vector<Bewehrung>& bewehrungen)
{
    Zeichnungsquerschnitt(pass, bewehrungen);
    const BewDurchstanzzone zone = BewDurchstanzzone::Lesen(pass);
    LeseBetondeckung(pass);
    const double co = Betondeckung.oben, cu = Betondeckung.unten, cs = Betondeckung.seitlich;
    double dMax = 0;
    for (const Bewehrung& b : bewehrungen)
        if (b.Rand)
            dMax = std::max(dMax, Ds(b));
    for (Bewehrung& b : bewehrungen) {
        const double dE = b.Rand ? 0 : dMax, d = Ds(b);
        BewBiegeform* f = b.Eisen ? b.Eisen->Laengs.Biegeform.get() : nullptr;
        const bool nadel = f && std::string_view(f->TypeName()) == "Nadel";
        if (nadel && f->AnzahlLaengen() > 4) {
            const std::vector<double> l = f->GetLaengen4();
            f->ErzeugeNadel(l[0], zone.h - co - cu - 2 * dE - d, l[2], l[3], l[4]);
        }
        const int fn = b.Funktion;
        for (Besitz<BewVerlegung>& v : b.Verlegungen) {
            B3dPoint von = v->Strecke.von, bis = v->Strecke.bis;
            const double z = von.z > 0 ? zone.h / 2 - co - dE - d / 2 : cu - zone.h / 2 + dE + d / 2;
            if (zone.randX && nadel && (fn == 24 || fn == 26))
                von.x = bis.x = cs - (zone.bx / 2 + zone.rx) + d / 2;
            if (zone.randY && nadel && (fn == 25 || fn == 27))
                von.y = bis.y = cs - (zone.by / 2 + zone.ry) + d / 2;
            if (zone.randY && !Gesetzt(zone.ry) && (fn == 24 || fn == 26))
                von.y = cs - zone.by / 2 + d / 2;
            if (zone.randX && !Gesetzt(zone.rx) && (fn == 25 || fn == 27))
                von.x = cs - zone.bx / 2 + d / 2;
            v->Strecke.von = {von.x, von.y, z};
            v->Strecke.bis = {bis.x, bis.y, z};
        }
    }
    return Ttext();
}
