#include "calc/ec2/BewehrungLesen.h"
#include "calc/ec2/Bemessungsgedaechtnis.h"

#include "calc/ec2/EC2Dokument.h"
#include "calc/ec2/EC2Verzeichnis.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <string>

namespace {

using ec2doc::Hinein;
using ec2doc::KindZahl;

// From inside the walk element to its fourth ancestor, searching its children from the first.
B3dPoint Punkt(XMLParser& doc, const char* name)
{
    B3dPoint p;
    if (Hinein(doc, name)) {
        p = {KindZahl(doc, "x"), KindZahl(doc, "y"), KindZahl(doc, "z")};
        doc.OutOfElement();
    }
    return p;
}

// Inside an `Eisen`: the z of its coordinates, 0 without one.
double KoordZ(XMLParser& doc)
{
    double z = 0;
    if (Hinein(doc, "Koord")) {
        z = KindZahl(doc, "z");
        doc.OutOfElement();
    }
    return z;
}

// The group takes the steel of that name, all but its name.
void StahlUebernehmen(EC2Verzeichnis& v, const char* stahl, BewGruppe& g, const char* kombinationsTyp)
{
    g.Material = *v.Materialien.Material("BewMaterialien", stahl, kombinationsTyp).Material;
}

// The group takes the steel of the current `Eisen`.
void StahlUebernehmen(XMLParser& doc, EC2Verzeichnis& v, BewGruppe& g, const char* kombinationsTyp)
{
    StahlUebernehmen(v, doc.GetAttribute("Material").c_str(), g, kombinationsTyp);
}

// The current `Eisen`'s names and codes; inside it nothing is read yet.
Einzelstab StabNamen(XMLParser& doc, EC2Verzeichnis& v, BewCodes& c)
{
    Einzelstab s;
    s.Darstellung = doc.GetAttribute("Darstellung").c_str();
    s.Name = doc.GetAttribute("Name").c_str();
    s.VerlName = doc.GetAttribute("VerlName").c_str();
    c = v.Anordnung.Eintrag(s.Name).Codes;
    s.Fest = c.Funktion == 2;
    return s;
}

// As StabNamen, and the group takes the bar's steel.
Einzelstab StabKopf(XMLParser& doc, EC2Verzeichnis& v, BewGruppe& g, const char* kombinationsTyp, BewCodes& c)
{
    StahlUebernehmen(doc, v, g, kombinationsTyp);
    return StabNamen(doc, v, c);
}

// Inside the `Eisen`: position, areas, diameter and free lengths.
void StabGrunddaten(XMLParser& doc, const char* dir, Einzelstab& s)
{
    std::tie(s.x, s.y) = GetKoord(doc, dir);
    s.As = KindZahl(doc, "As");
    s.Asv = KindZahl(doc, "Asv");
    s.ds = KindZahl(doc, "ds");
    if (Hinein(doc, "Länge")) {
        s.LaengeVor = KindZahl(doc, "vor");
        s.LaengeNach = KindZahl(doc, "nach");
        doc.OutOfElement();
    }
}

void Winkel(XMLParser& doc, const char* name, double& l, double& w)
{
    doc.ResetCurrentPosition();
    if (doc.FindElement(name)) {
        l = TextToNumber(doc.GetAttribute("l"));
        w = TextToNumber(doc.GetElementData());
    }
}

// Inside the `Eisen`: everything the bending and anchorage checks use.
void StabDaten(XMLParser& doc, const char* dir, Einzelstab& s)
{
    StabGrunddaten(doc, dir, s);
    s.AsMinBeginnProzent = KindZahl(doc, "AsMinBeginnProzent");
    s.AsMinEndeProzent = KindZahl(doc, "AsMinEndeProzent");
    if (Hinein(doc, "Verlegung")) {
        s.Von = Punkt(doc, "von");
        s.Bis = Punkt(doc, "bis");
        doc.OutOfElement();
    }
    if (Hinein(doc, "Winkel")) {
        Winkel(doc, "vor", s.WinkelVorL, s.WinkelVor);
        Winkel(doc, "nach", s.WinkelNachL, s.WinkelNach);
        doc.OutOfElement();
    }
    s.Abstand = KindZahl(doc, "Abstand");
    s.Betondeckung = KindZahl(doc, "Betondeckung");
    s.CodeFunktion = ec2doc::KindGanzzahl(doc, "CodeFunktion");
}

std::vector<BewGruppe> Ergebnis(BewGruppe& g)
{
    std::vector<BewGruppe> r;
    if (!g.Staebe.empty())
        r.push_back(std::move(g));
    return r;
}

// Calls f at every `Eisen` (of the direction, when given) of every `Bewehrung`
// of the current `Bewehrungen`.
template <class F> void JedesEisen(XMLParser& doc, const char* dir, F&& f)
{
    doc.IntoElement();
    while (doc.FindElement("Bewehrung")) {
        doc.IntoElement();
        while (dir && *dir ? doc.FindElementWhere("Eisen", "Dir", dir) : doc.FindElement("Eisen"))
            f();
        doc.OutOfElement();
    }
    doc.OutOfElement();
}

// At the position's first child: the bars of its "Gesamt" blocks in that direction (empty: all), read once
// for every combination type, laying and function that asks for them.
const std::vector<EC2Verzeichnis::Positionsstab>& Positionsstaebe(XMLParser& doc, EC2Verzeichnis& v, const char* dir)
{
    const auto [gelesen, neu] = v.Positionsstaebe.try_emplace({doc.GetParentIndex(), dir});
    std::vector<EC2Verzeichnis::Positionsstab>& staebe = gelesen->second;
    if (neu)
        while (doc.FindElementWhere("Bewehrungen", "Name", "Gesamt"))
            JedesEisen(doc, dir, [&] {
                EC2Verzeichnis::Positionsstab& p = staebe.emplace_back();
                p.Stahl = doc.GetAttribute("Material");
                BewCodes c;
                p.Stab = StabNamen(doc, v, c);
                p.Funktion = c.Funktion;
                doc.IntoElement();
                StabDaten(doc, dir, p.Stab);
                doc.OutOfElement();
            });
    return staebe;
}

// Each state of a position reads its bars for itself, and most states with the same steel: a set equal to one
// of those read last is that one, so that their checks share it and what is made from it.
Gemeinsam<BewGruppen> WieZuletzt(EC2Verzeichnis& v, BewGruppen gruppen)
{
    for (const Gemeinsam<BewGruppen>& zuletzt : v.ZuletztGelesen)
        if (GleicheBewehrung(*zuletzt, gruppen))
            return zuletzt;
    if (v.ZuletztGelesen.size() == EC2Verzeichnis::kZuletztGelesen)
        v.ZuletztGelesen.pop_front();
    return v.ZuletztGelesen.emplace_back(std::move(gruppen));
}

}  // namespace

void ZurPosition(XMLParser& doc)
{
    for (int i = 0; i < 4; ++i)
        if (!doc.OutOfElement())
            break;
    doc.ResetCurrentPosition();
}

std::pair<double, double> GetKoord(XMLParser& doc, const char* dir)
{
    doc.SavePosition("tmpGetKoord");
    const bool inZ = std::string(dir) == "z";
    std::pair<double, double> k {0, 0};
    if (doc.FindElement("Koord")) {
        doc.IntoElement();
        for (auto [achse, wert] : {std::pair {inZ ? "x" : "y", &k.first}, std::pair {inZ ? "y" : "z", &k.second}}) {
            doc.ResetCurrentPosition();
            if (doc.FindElement(achse))
                *wert = TextToDouble(doc.GetElementData());
        }
    }
    doc.RestorePosition("tmpGetKoord");
    return k;
}

Gemeinsam<BewGruppen> GetBewehrung(XMLParser& doc, EC2Verzeichnis& v, const char* dir, const char* kombinationsTyp,
                                   const char* darstellung, int funktion)
{
    doc.SavePosition("tmpGetBewehrung");
    ZurPosition(doc);
    // The instances of one position read the same bars; the first reading is kept.
    auto [gelesen, neu] =
        v.Bewehrungen.try_emplace({doc.GetParentIndex(), dir, kombinationsTyp, darstellung, funktion});
    if (!neu) {
        doc.RestorePosition("tmpGetBewehrung");
        return gelesen->second;
    }
    const std::vector<EC2Verzeichnis::Positionsstab>& staebe = Positionsstaebe(doc, v, dir);
    const auto gelegt = [&](const EC2Verzeichnis::Positionsstab& p) {
        return !*darstellung || p.Stab.Darstellung == darstellung;
    };
    const auto genommen = [&](const EC2Verzeichnis::Positionsstab& p) {
        return gelegt(p) && (funktion == 0 || funktion == p.Funktion);
    };
    BewGruppe g;
    // The instances keep the set they read: no room beyond its bars.
    g.Staebe.reserve(std::count_if(staebe.begin(), staebe.end(), genommen));
    // The group carries the steel of the last bar of the laying, of whatever function.
    const std::string* stahl = nullptr;
    for (const EC2Verzeichnis::Positionsstab& p : staebe) {
        if (!gelegt(p))
            continue;
        stahl = &p.Stahl;
        if (genommen(p))
            g.Staebe.push_back(p.Stab);
    }
    if (!g.Staebe.empty())
        StahlUebernehmen(v, stahl->c_str(), g, kombinationsTyp);
    doc.RestorePosition("tmpGetBewehrung");
    gelesen->second = WieZuletzt(v, BewGruppen {.Gruppen = Ergebnis(g)});
    return gelesen->second;
}

std::vector<BewGruppe> GetBewehrungDurchstanzen(XMLParser& doc, EC2Verzeichnis& v, DurchstanzBewehrung& s, double h,
                                                const char* kombinationsTyp)
{
    doc.SavePosition("tmpGetBewehrung");
    ZurPosition(doc);
    BewGruppe g;
    while (doc.FindElement("Bewehrungen"))
        for (const char* dir : {"x", "y"}) {
            doc.SavePosition("tmp1");
            JedesEisen(doc, dir, [&] {
                BewCodes c;
                Einzelstab stab = StabKopf(doc, v, g, kombinationsTyp, c);
                if (c.Funktion != 1 && c.Funktion != 17)
                    return;
                doc.IntoElement();
                StabGrunddaten(doc, dir, stab);
                doc.ResetCurrentPosition();
                const double z = KoordZ(doc);
                doc.OutOfElement();
                if (c.ZugDruck != 1)
                    return;
                g.Staebe.push_back(stab);
                const bool x = dir[0] == 'x';
                if (z < 0) {
                    (x ? s.AsvUntenX : s.AsvUntenY) += stab.Asv;
                    // From the top face z = h/2 down to the bar.
                    (x ? s.dX : s.dY) = h - (h / 2 - std::abs(stab.y));
                } else {
                    (x ? s.AsvObenX : s.AsvObenY) += stab.Asv;
                }
            });
            doc.RestorePosition("tmp1");
        }
    doc.RestorePosition("tmpGetBewehrung");
    return Ergebnis(g);
}

std::vector<BewGruppe> GetBewehrungKoecher(XMLParser& doc, EC2Verzeichnis& v, const char* kombinationsTyp)
{
    doc.ResetCurrentPosition();
    doc.SavePosition("tmpGetBewehrungKöcher");
    ZurPosition(doc);
    BewGruppe g;
    while (doc.FindElement("Bewehrungen"))
        JedesEisen(doc, "", [&] {
            Einzelstab s;
            StahlUebernehmen(doc, v, g, kombinationsTyp);
            s.Name = doc.GetAttribute("Name").c_str();
            s.Darstellung = doc.GetAttribute("VerlName").c_str();
            doc.IntoElement();
            s.As = KindZahl(doc, "As");
            doc.OutOfElement();
            g.Staebe.push_back(s);
        });
    doc.RestorePosition("tmpGetBewehrungKöcher");
    return Ergebnis(g);
}

std::pair<Wandseite, Wandseite> GetBewHWand(const char* name, XMLParser& doc, const char* dir)
{
    doc.SavePosition("tmpGetBewHWand");
    std::pair<Wandseite, Wandseite> seiten;
    doc.ResetCurrentPosition();
    while (doc.FindElementWhere("Bewehrungen", "Name", name))
        JedesEisen(doc, dir, [&] {
            const Ttext stab = doc.GetAttribute("Name").c_str();
            doc.IntoElement();
            const double z = KoordZ(doc);
            doc.ResetCurrentPosition();
            if (doc.FindElement("Asv")) {
                Wandseite& seite = z < 0 ? seiten.second : seiten.first;
                seite.Asv += TextToNumber(doc.GetElementData());
                seite.Name = stab;
            }
            doc.OutOfElement();
        });
    doc.RestorePosition("tmpGetBewHWand");
    return seiten;
}

void GetNeigung(const char* name, XMLParser& doc, EC2Verzeichnis& v, const char* dir, NeigungDaten& r, double x)
{
    doc.SavePosition("tmpGetNeigung");
    const std::string art = name;
    const bool gurt = art == "GurtLinks" || art == "GurtRechts";
    const bool inZ = std::string(dir) == "z";
    const bool inY = std::string(dir) == "y";
    NeigungDaten w = r;
    double maxVor = 0;
    double maxNach = 0;
    doc.ResetCurrentPosition();
    while (doc.FindElementWhere("Bewehrungen", "Name", name)) {
        doc.IntoElement();
        while (doc.FindElement("Bewehrung")) {
            NeigungDaten l = w;
            if (gurt)
                l.AsY = l.AsZ = 0;
            doc.IntoElement();
            while (doc.FindElementWhere("Eisen", "Dir", dir)) {
                l.Name = doc.GetAttribute("Name").c_str();
                doc.IntoElement();
                const double asv = KindZahl(doc, "Asv");
                if (inZ)
                    l.AsZ += asv;
                else if (inY)
                    l.AsY += asv;
                l.Winkel = std::string(dir) == "x" ? 0 : 90;
                l.Abstand = KindZahl(doc, "Abstand");
                doc.OutOfElement();
                const FreieLaengen frei = getx(doc, v.Anordnung.Eintrag(l.Name), x);
                maxVor = std::max(maxVor, frei.vor);
                maxNach = std::max(maxNach, frei.nach);
            }
            doc.OutOfElement();
            const double lAs = inZ ? l.AsZ : inY ? l.AsY : 0;
            const double wAs = inZ ? w.AsZ : inY ? w.AsY : 0;
            const bool ersetzen = gurt ? (wAs == 0 || (lAs != 0 && lAs < wAs)) : lAs != 0;
            if (ersetzen) {
                w.AsY = l.AsY;
                w.AsZ = l.AsZ;
                w.Abstand = l.Abstand;
                w.Name = l.Name;
                w.Winkel = l.Winkel;
            }
        }
        doc.OutOfElement();
    }
    r.AsY = w.AsY;
    r.AsZ = w.AsZ;
    r.Abstand = w.Abstand;
    r.Name = w.Name;
    r.Winkel = w.Winkel;
    r.LaengeVor = maxVor;
    r.LaengeNach = maxNach;
    doc.RestorePosition("tmpGetNeigung");
}

double SummeAsvUnten(const std::vector<BewGruppe>& gruppen)
{
    double summe = 0;
    for (const BewGruppe& g : gruppen)
        for (const Einzelstab& s : g.Staebe)
            if (s.y < 0)
                summe += s.Asv;
    return summe;
}
