#include "calc/ec7/earthpressure/Fundamentauflasten.h"

#include "calc/ec7/StuetzmauerGeometrie.h"
#include "calc/ec7/earthpressure/Druckgeometrie.h"
#include "calc/ec7/earthpressure/Erddruckwinkel.h"
#include "calc/ec7/earthpressure/StuetzmauerEigengewicht.h"

#include <stdexcept>

namespace {

// Kinds of the rows: soil, strip and line load over the toe, then over the heel.
constexpr int kErdeVorsprung = 14;
constexpr int kErdeRuecksprung = 15;
constexpr int kStreifenVorsprung = 16;
constexpr int kLinieVorsprung = 17;
constexpr int kStreifenRuecksprung = 18;
constexpr int kLinieRuecksprung = 19;

B2dPoint P(const StuetzmauerModell& w, int i)
{
    return w.Kontur.at(static_cast<size_t>(i));
}

B2dPoint Schnitt(B2dPoint a1, B2dPoint a2, B2dPoint b1, B2dPoint b2)
{
    B2dPoint s;
    Geradenschnitt({a1.x, a1.y, a2.x, a2.y}, {b1.x, b1.y, b2.x, b2.y}, s);
    return s;
}

// A vertical row at x (absolute) and z (above the base).
GrundbauLast Zeile(const StuetzmauerModell& w, int art, const LinienLast* last, double fz, double x, double z)
{
    GrundbauLast l;
    if (last) {
        l.Name = last->Name;
        l.Typ = last->Typ;
        l.Nummer = last->Veraenderlich;
    }
    l.Art = art;
    l.Fz = fz;
    l.x = x - P(w, kFersenSohle).x / 2;
    l.z = z;
    return l;
}

// Level of a surcharge above the base.
double Niveau(const StuetzmauerModell& w, const LinienLast& l)
{
    return P(w, kFersenSohle).y - P(w, kSpitzeSohle).y + l.y;
}

void Erdgewicht(const StuetzmauerModell& w, std::vector<B2dPoint> punkte, int art, std::vector<GrundbauLast>& ziel)
{
    punkte.push_back(punkte.front());
    double flaeche = 0, cx = 0, cy = 0, gewicht = 0;
    Polygonkraft(punkte, w.Daten.gamma_unter, 1.0, flaeche, cx, cy, gewicht);
    // Without a name no combination would take the soil; it is weight carried by the wall.
    GrundbauLast zeile = Zeile(w, art, nullptr, gewicht, cx, cy - P(w, kSpitzeSohle).y);
    AlsEigengewicht(zeile);
    ziel.push_back(zeile);
}

[[noreturn]] void Fehlt()
{
    throw std::out_of_range("invalid vector<T> subscript");
}

}  // namespace

void ErdauflastRuecksprung(const StuetzmauerModell& w, const std::vector<ErddruckLastbild>* ebenen,
                           std::vector<GrundbauLast>& ziel)
{
    const double x3 = P(w, kErdGelaende).x;
    const double b = (ebenen ? ebenen->at(0).a_x : P(w, kFersenOben).x) - x3;
    if (b < 0)
        return;
    for (const StreifenLast& s : w.LastenErd.Streifen) {
        if (!(b > s.Abstand))
            continue;
        const double breite = b < s.Abstand + s.Laenge ? b - s.Abstand : s.Laenge;
        ziel.push_back(
            Zeile(w, kStreifenRuecksprung, &s, s.qAnfang * breite / 100, x3 + s.Abstand + breite / 2, Niveau(w, s)));
    }
    for (const LinienLast& l : w.LastenErd.Linie)
        if (b >= l.Abstand)
            ziel.push_back(Zeile(w, kLinieRuecksprung, &l, l.Anfang, l.x, Niveau(w, l)));
}

void ErdauflastVorsprung(const StuetzmauerModell& w, std::vector<GrundbauLast>& ziel)
{
    const double x6 = P(w, kLuftGelaende).x;
    for (const StreifenLast& s : w.LastenLuft.Streifen) {
        if (!(x6 > s.Abstand))
            continue;
        // A strip reaching past the toe end counts up to it.
        const double breite = s.xEnde < 0 ? x6 - s.Abstand : s.Laenge;
        ziel.push_back(Zeile(w, kStreifenVorsprung, &s, s.qAnfang * breite / 100, s.x - breite / 2, Niveau(w, s)));
    }
    for (const LinienLast& l : w.LastenLuft.Linie)
        if (x6 >= l.Abstand)
            ziel.push_back(Zeile(w, kLinieVorsprung, &l, l.Anfang, x6 - l.Abstand, Niveau(w, l)));
}

void ErdlastRuecksprung(const StuetzmauerModell& w, const std::vector<ErddruckLastbild>* ebenen,
                        std::vector<GrundbauLast>& ziel)
{
    const B2dPoint p1 = P(w, kFersenOben);
    const B2dPoint p2 = P(w, kWandfussErd);
    const B2dPoint p3 = P(w, kErdGelaende);
    const Gelaendekante& k = w.KantenErd.at(0);
    std::vector<B2dPoint> punkte {p1};
    if (ebenen) {
        const ErddruckLastbild* gleit = nullptr;
        for (const ErddruckLastbild& e : *ebenen)
            if (e.e_x == p1.x && e.e_y == p1.y)
                gleit = &e;
        if (!gleit)
            Fehlt();
        punkte.push_back({gleit->a_x, gleit->a_y});
        if (ebenen->size() != 3) {
            if (k.x1 <= gleit->a_x)
                punkte.push_back({k.x1, k.y1});
            punkte.push_back({k.x0, k.y0});
        }
        punkte.push_back(p2);
    } else {
        // Up the vertical through the heel end to the terrain, along it back to the face.
        punkte = {p2, p1};
        std::vector<B2dPoint> knicke;
        B2dPoint oben = p1;
        for (const Gelaendekante& kante : w.KantenErd) {
            if (kante.x1 < p1.x) {
                knicke.push_back({kante.x1, kante.y1});
                continue;
            }
            oben = {p1.x, kante.y0 + (p1.x - kante.x0) * erddruck::Tan(kante.beta)};
            break;
        }
        punkte.push_back(oben);
        punkte.insert(punkte.end(), knicke.rbegin(), knicke.rend());
        punkte.push_back(p3);
    }
    Erdgewicht(w, punkte, kErdeRuecksprung, ziel);
}

void ErdlastVorsprung(const StuetzmauerModell& w, std::vector<GrundbauLast>& ziel)
{
    const Gelaendekante& k = w.KantenLuft.at(0);
    const B2dPoint p8 = P(w, kSpitzeOben);
    const B2dPoint p7 = P(w, kWandfussLuft);
    const B2dPoint a = Schnitt({k.x0, k.y0}, {k.x1, k.y1}, p8, P(w, kSpitzeSohle));
    const B2dPoint x = p8.y > a.y ? Schnitt({k.x0, k.y0}, {k.x1, k.y1}, p8, p7) : a;
    Erdgewicht(w, {p8, p7, P(w, kLuftGelaende), x}, kErdeVorsprung, ziel);
}
