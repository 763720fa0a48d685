#include "calc/statics/plate/PlattenNetz.h"

#include "calc/statics/plate/Toleranzen.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>
#include <string>

int Teilung(double laenge, double& groesse)
{
    int n = static_cast<int>(std::ceil(laenge / groesse));
    if (n % 2 != 0)
        ++n;
    groesse = laenge / n;
    return n;
}

Teilungen Elementzahl(double laenge, double breite, double groesse)
{
    double gx = groesse;
    double gy = groesse;
    return {Teilung(laenge, gx), Teilung(breite, gy)};
}

double Standardnetzweite(double lx, double ly)
{
    double h = lx / 10;
    if (h > ly * 0.25)
        h = ly * 0.25;
    if (h < ly / 20)
        h = ly / 20;
    if (h > lx * 0.25)
        h = lx * 0.25;
    // Four elements across a span leave its moments 5 % off; eight keep them within 2 %.
    constexpr int MindestTeilung = 8;
    const Teilungen t = Elementzahl(lx, ly, h);
    if (t.nx >= MindestTeilung && t.ny >= MindestTeilung)
        return h;
    return std::min(lx, ly) / MindestTeilung;
}

int Randart(bool verdrehungGehalten, bool durchbiegungGehalten)
{
    if (!durchbiegungGehalten)
        return Frei;
    return verdrehungGehalten ? Eingespannt : Gelenkig;
}

void PlattenNetz::Set(double lx, double ly, double netzweite, int fuss, int rechts, int kopf, int links)
{
    Lx = lx;
    Ly = ly;
    Netzweite = netzweite;
    RandFuss = fuss;
    RandRechts = rechts;
    RandKopf = kopf;
    RandLinks = links;
}

Knotenpunkt PlattenNetz::Elementseiten() const
{
    Knotenpunkt d {Netzweite, Netzweite};
    Teilung(Lx, d.x);
    Teilung(Ly, d.y);
    return d;
}

int PlattenNetz::ElementeX() const
{
    return Elementzahl(Lx, Ly, Netzweite).nx;
}

int PlattenNetz::ElementeY() const
{
    return Elementzahl(Lx, Ly, Netzweite).ny;
}

int PlattenNetz::AnzahlElemente() const
{
    const Teilungen t = Elementzahl(Lx, Ly, Netzweite);
    return t.nx * t.ny;
}

int PlattenNetz::AnzahlKnoten() const
{
    const Teilungen t = Elementzahl(Lx, Ly, Netzweite);
    return (t.nx + 1) * (t.ny + 1);
}

ElementKnotenNummern PlattenNetz::ElementKnoten(int e) const
{
    const int nx = ElementeX();
    const Knotenlage p = ElementPosition(e);
    ElementKnotenNummern k;
    k.n[0] = (p.Zeile - 1) * (nx + 1) + p.Spalte;
    k.n[1] = k.n[0] + 1;
    k.n[2] = p.Zeile * (nx + 1) + p.Spalte + 1;
    k.n[3] = p.Zeile * (nx + 1) + p.Spalte;
    return k;
}

Knotenlage PlattenNetz::ElementPosition(int e) const
{
    const int nx = ElementeX();
    const int k = (e + nx - 1) / nx;
    return {e - (k - 1) * nx, k};
}

Knotenlage PlattenNetz::KnotenPosition(int n) const
{
    const int spalten = ElementeX() + 1;
    const int r = (n + spalten - 1) / spalten;
    return {n - (r - 1) * spalten, r};
}

Knotenpunkt PlattenNetz::KnotenKoordinaten(int n) const
{
    const Knotenlage p = KnotenPosition(n);
    const Knotenpunkt d = Elementseiten();
    return {(p.Spalte - 1) * d.x, (p.Zeile - 1) * d.y};
}

void PlattenNetz::Randarten(int arten[4]) const
{
    arten[0] = RandFuss;
    arten[1] = RandRechts;
    arten[2] = RandKopf;
    arten[3] = RandLinks;
}

KnotenDaten PlattenNetz::KnotenInfo(int n) const
{
    const Knotenpunkt p = KnotenKoordinaten(n);
    const bool gehalten = (p.x == 0 && RandLinks != Frei) || (p.y == 0 && RandFuss != Frei) ||
        (std::fabs(p.x - Lx) < platte::RandAbstand && RandRechts != Frei) ||
        (std::fabs(p.y - Ly) < platte::RandAbstand && RandKopf != Frei);
    return {p.x, p.y, n, gehalten};
}

int PlattenNetz::AnzahlLagerknoten() const
{
    int n = 0;
    for (int k = 1, nn = AnzahlKnoten(); k <= nn; ++k)
        if (KnotenInfo(k).Gehalten)
            ++n;
    return n + 1;
}

Lagerfreiheiten PlattenNetz::Lagerung(double x, double y) const
{
    int ky = Frei;
    if (y == 0)
        ky = RandFuss;
    else if (std::fabs(y - Ly) < platte::RandAbstand)
        ky = RandKopf;
    int kx = Frei;
    if (x == 0)
        kx = RandLinks;
    else if (std::fabs(x - Lx) < platte::RandAbstand)
        kx = RandRechts;
    return {kx != Frei || ky != Frei, ky != Frei || kx == Eingespannt, kx != Frei || ky == Eingespannt};
}

namespace {

int ElementIndex(double x, double d, double laenge)
{
    const double q = x / d;
    const double c = std::ceil(q);
    if (c == q || x < 0 || x - d > laenge)
        return -1;
    return static_cast<int>(c);
}

}  // namespace

Knotenlage PlattenNetz::ElementAnPunkt(double x, double y) const
{
    const Knotenpunkt d = Elementseiten();
    return {ElementIndex(x, d.x, Lx), ElementIndex(y, d.y, Ly)};
}

Ttext PlattenNetz::KnotenName(int n) const
{
    const Knotenlage p = KnotenPosition(n);
    Ttext name;
    name.fmtcpy("%d/%d", p.Spalte, p.Zeile);
    return name;
}

bool PlattenNetz::RandKnoten(int n) const
{
    const Knotenlage p = KnotenPosition(n);
    return p.Zeile == 1 || p.Zeile == ElementeY() + 1 || p.Spalte == 1 || p.Spalte == ElementeX() + 1;
}

Ttext PlattenNetz::KnotenToXML(bool alle) const
{
    const char* element = alle ? "Pos" : "Knoten";
    const int nx = ElementeX();
    const int ny = ElementeY();
    const Knotenpunkt d = Elementseiten();
    Ttext text;
    for (int n = 1, nn = AnzahlKnoten(); n <= nn; ++n) {
        if (!alle && !RandKnoten(n))
            continue;
        const Knotenlage p = KnotenPosition(n);
        text.fmtcat("<%s Name='%s'", element, static_cast<const char*>(KnotenName(n)));
        text.fmtcat(" x='%.2f'", (p.Spalte - 1) * d.x);
        text.fmtcat(" y='%.2f'", (p.Zeile - 1) * d.y);
        if (p.Spalte == 1 || p.Spalte == nx + 1)
            text.fmtcat(" RandKnoten='%s'", p.Spalte == 1 ? "Links" : "Rechts");
        if (p.Zeile == 1 || p.Zeile == ny + 1)
            text.fmtcat(" RandKnotenY='%s'", p.Zeile == 1 ? "Fuß" : "Kopf");
        const bool auflagerX = (p.Zeile == 1 || p.Zeile == ny + 1) && p.Spalte == (nx - 1) / 2 + 1;
        const bool auflagerY = (p.Spalte == 1 || p.Spalte == nx + 1) && p.Zeile == ny / 2 + 1;
        if (auflagerX || auflagerY)
            text.fmtcat(" AuflagerPos='%s'", "AuflagerNW");
        text.fmtcat("></%s>", element);
    }
    return text;
}

namespace {

bool Gehalten(XMLParser& doc, const std::string& pfad)
{
    doc.ResetPosition();
    return TextToInt(doc.FindElementData(pfad.c_str())) != 0;
}

int Rand(XMLParser& doc, const char* name, char drehachse)
{
    const std::string knoten = std::string("/mavrost/Knoten/Knoten[@Name='") + name + "']/Def/Freiheit[@Dir='";
    const bool durchbiegung = Gehalten(doc, knoten + "z']/u");
    const bool verdrehung = Gehalten(doc, knoten + drehachse + "']/r");
    return Randart(verdrehung, durchbiegung);
}

double Koordinate(XMLParser& doc, const char* knoten, const char* attribut)
{
    doc.ResetPosition();
    if (!doc.FindElement(knoten))
        return 0;
    return TextToNumber(doc.GetAttribute(attribut));
}

}  // namespace

PlattenNetz getPlatte(XMLParser& dokument)
{
    dokument.SavePosition("tmpgetPlatte");
    const double lx = Koordinate(dokument, "/mavrost/Knoten/Knoten[@Name='Rechts']", "x");
    const double ly = Koordinate(dokument, "/mavrost/Knoten/Knoten[@Name='Kopf']", "y");
    PlattenNetz netz;
    netz.Set(lx, ly, Standardnetzweite(lx, ly), Rand(dokument, "Fuß", 'y'), Rand(dokument, "Rechts", 'x'),
             Rand(dokument, "Kopf", 'y'), Rand(dokument, "Links", 'x'));
    dokument.RestorePosition("tmpgetPlatte");
    return netz;
}
