#include "calc/ec7/earthpressure/FundamentLasten.h"

#include "calc/ec7/earthpressure/Druckgeometrie.h"
#include "calc/ec7/earthpressure/LastElemente.h"
#include "calc/ec7/earthpressure/Lastarten.h"

#include <algorithm>
#include <cmath>

namespace {

// A load shorter than this is not written.
constexpr double kLaenge = 1e-10;

// y of the unbounded line at x.
double Hoehe(double x0, double y0, double x1, double y1, double x)
{
    B2dPoint s;
    Geradenschnitt({x0, y0, x1, y1}, {x, 0, x, 1}, s);
    return s.y;
}

double Hoehe(const Gelaendekante& k, double x)
{
    return Hoehe(k.x0, k.y0, k.x1, k.y1, x);
}

struct Herkunft {
    std::string name;
    std::string typ;
    int32_t art = 0;
};

// Name, type and kind of the last internal row of this kind; empty and kind 0 without one.
Herkunft Zeile(const StuetzmauerModell& w, int32_t art)
{
    Herkunft h;
    for (const GrundbauLast& l : w.LastenInnere)
        if (l.Art == art)
            h = {static_cast<const char*>(l.Name), static_cast<const char*>(l.Typ), l.Art};
    return h;
}

class Sammler {
public:
    explicit Sammler(int format) : format_(format) { }

    void Trapez(const char* stab, const Herkunft& h, double abstand, double laenge, double anfang, double ende)
    {
        Schreibe(stab, h, "Trapezlast", anfang, ende, abstand, laenge);
    }
    // The bar-load form divides by 100; a point load keeps its value there.
    void Punkt(const char* stab, const Herkunft& h, double abstand, double wert)
    {
        Schreibe(stab, h, "Einzellast", format_ == 1 ? wert * 100 : wert, 0, abstand, 0);
    }

    std::string text;

private:
    void Schreibe(const char* stab, const Herkunft& h, const char* art, double anfang, double ende, double abstand,
                  double laenge)
    {
        const LastDaten l {.Stab = stab,
                           .StabWinkel = 0,
                           .ErdWinkel = 0,
                           .LuftWinkel = 0,
                           .Name = h.name + static_cast<const char*>(GrundbauEpZusatz(h.art)),
                           .Ort = "",
                           .Bezeichnung = static_cast<const char*>(GrundbauLastname(h.art)),
                           .Art = art,
                           .Richtung = "z",
                           .Typ = h.typ,
                           .Anfang = anfang,
                           .Ende = ende,
                           .Abstand = abstand,
                           .Laenge = laenge,
                           .Winkel = 0,
                           .Seite = ""};
        text += static_cast<const char*>(LastToXML(format_, l));
    }

    int format_;
};

Herkunft VonLast(const LinienLast& l, int32_t art)
{
    return {static_cast<const char*>(l.Name), static_cast<const char*>(l.Typ), art};
}

void Vorsprung(const StuetzmauerModell& w, Sammler& s)
{
    const StuetzmauerDaten& d = w.Daten;
    const auto& k = w.Kontur;
    const double gamma = d.gamma_ueber;
    const double x6 = k.at(6).x, x7 = k.at(7).x, x8 = k.at(8).x;
    if (d.Vorsprung != 0 && d.EpAnt != 0 && k.at(6).y - k.at(8).y > 0) {
        const Herkunft h = Zeile(w, 14);
        const Gelaendekante& luft = w.KantenLuft.at(0);
        const double h8 = (Hoehe(luft, x8) - k.at(8).y) / 100;
        const double h7 = (Hoehe(luft, x7) - k.at(7).y) / 100;
        if (0 < x6 && x6 < x7) {
            s.Trapez("S2", h, 0, x6 - x8, gamma * h8, gamma * h7);
            s.Trapez("S2", h, x6 - x8, x7 - x6, gamma * h7, 0);
        } else if (x6 <= 0) {
            s.Trapez("S2", h, 0, d.Vorsprung, gamma * h7, 0);
        } else {
            s.Trapez("S2", h, 0, d.Vorsprung, gamma * h8, gamma * h7);
        }
    }
    if (x6 < x8 || d.EpAnt == 0)
        return;
    for (const LinienLast& p : w.LastenLuft.Linie) {
        const double xp = x6 - p.Abstand;
        if (x8 <= xp && xp <= x7)
            s.Punkt("S2", VonLast(p, 17), d.Vorsprung - p.Abstand + (x6 - x7), p.Anfang);
    }
    for (const StreifenLast& q : w.LastenLuft.Streifen) {
        const double a = x6 - q.Abstand;
        const double e = a - q.Laenge;
        if (!(a > x8 && x7 > e))
            continue;
        double abstand = e;
        double laenge = a > x7 ? x7 - e : q.Laenge;
        if (x8 > e) {
            abstand = x8;
            laenge = std::min(a, x7);
        }
        if (std::abs(laenge) >= kLaenge)
            s.Trapez("S2", VonLast(q, 16), abstand, laenge, q.qAnfang, q.qEnde);
    }
}

void Ruecksprung(const StuetzmauerModell& w, Sammler& s)
{
    const StuetzmauerDaten& d = w.Daten;
    const auto& k = w.Kontur;
    const double gamma = d.gamma_ueber;
    const double x1 = k.at(1).x, x2 = k.at(2).x, x3 = k.at(3).x, y1 = k.at(1).y, y2 = k.at(2).y, y3 = k.at(3).y;
    const double s0 = d.LaengeX / 2 - d.c3 - (x1 - x2);
    if (d.Ruecksprung != 0 && y3 - y1 > 0) {
        const Herkunft h = Zeile(w, 15);
        const Gelaendekante& e0 = w.KantenErd.at(0);
        const double xb = e0.x1;
        const auto oben = [&](double x) { return Hoehe(k.at(2).x, y2, x1, y1, x); };
        const auto trapez = [&](double abstand, double laenge, double anfang, double ende) {
            if (laenge >= 0)
                s.Trapez("S3", h, abstand, laenge, gamma * anfang, gamma * ende);
        };
        const double hA = (y3 - oben(x3)) / 100;
        const double h2 = (Hoehe(e0, x2) - y2) / 100;
        const double h1 = (Hoehe(e0, x1) - y1) / 100;
        // A single edge carries on beyond its end as a straight line.
        if (xb < x1 && x3 < x1 && w.KantenErd.size() >= 2) {
            // The first earth-side edge ends above the heel; the second carries on.
            const double hB = (e0.y1 - oben(xb)) / 100;
            const double hC = (Hoehe(w.KantenErd.at(1), x1) - y1) / 100;
            if (x3 > x2) {
                trapez(s0, x3 - x2, 0, hA);
                trapez(s0 + (x3 - x2), e0.x1 - e0.x0, hA, hB);
                trapez(s0 + (x3 - x2) + (e0.x1 - e0.x0), x1 - xb, hB, hC);
            } else {
                trapez(s0, xb - x2, h2, hB);
                trapez(s0 + (xb - x2), x1 - xb, hB, hC);
            }
        } else if (x3 >= x1) {
            const double hF = (Hoehe(k.at(2).x, y2, k.at(4).x, k.at(4).y, x1) - y1) / 100;
            trapez(s0, d.Ruecksprung, 0, hF);
        } else if (x2 < x3) {
            trapez(s0, x3 - x2, 0, hA);
            trapez(s0 + (x3 - x2), x1 - x3, hA, h1);
        } else {
            trapez(s0, d.Ruecksprung, h2, h1);
        }
    }
    if (x1 < x3)
        return;
    for (const LinienLast& p : w.LastenErd.Linie)
        if (x2 <= p.x && p.x <= x1)
            s.Punkt("S3", VonLast(p, 19), p.Abstand + s0 + (x3 - x2), p.Anfang);
    for (const StreifenLast& q : w.LastenErd.Streifen) {
        if (!(q.x < x1 && q.xEnde > x2))
            continue;
        const double abstand = x3 < x2 && x2 > q.x ? 0 : q.x - x2;
        const double laenge = q.xEnde > x1 ? d.Ruecksprung - abstand : q.Laenge;
        if (q.x > k.at(8).x && std::abs(laenge) >= kLaenge)
            s.Trapez("S3", VonLast(q, 18), abstand + s0, laenge, q.qAnfang, q.qEnde);
    }
}

}  // namespace

std::string FundamentLasten(const StuetzmauerModell& wand, int format)
{
    Sammler s(format);
    Vorsprung(wand, s);
    Ruecksprung(wand, s);
    return s.text;
}

void FundamentLastenToXML(XMLParser& doc, const Lastort& ort, const StuetzmauerModell& wand, int format)
{
    ListeAnhaengen(doc, ort, "<Lasten Typ='Fundament'>" + FundamentLasten(wand, format) + "</Lasten>");
}
