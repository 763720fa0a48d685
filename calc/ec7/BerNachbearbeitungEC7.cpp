#include "calc/ec7/BerNachbearbeitungEC7.h"

#include "calc/checkbase/Fehler.h"
#include "calc/checkbase/Nachweisdefinition.h"
#include "calc/ec7/Dokumentwerte.h"
#include "calc/ec7/Fundamentschnittgroessen.h"
#include "calc/ec7/Textzerlegung.h"
#include "calc/statics/ErgebnisCache.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double kCm = 100;

// The check entry and the result the groups are written for.
struct Ergebnisort {
    std::string Zustand, Nachweis, Dir, MinMax, Kombination, Typ, MaxMin;
};

// The Punkt children of the element at pfad below the current one [cm, kN/m²].
Punktliste Punkte(XMLParser& doc, const char* pfad)
{
    Punktliste p;
    doc.SavePosition("tmpEC7Punkte");
    if (doc.IntoElement() && doc.FindElement(pfad) && doc.IntoElement())
        while (doc.FindElement("Punkt"))
            p.push_back({TextToDouble(doc.GetAttribute("x")), TextToDouble(doc.GetAttribute("y")),
                         TextToDouble(doc.GetAttribute("z"))});
    doc.RestorePosition("tmpEC7Punkte");
    return p;
}

double Meter(XMLParser& doc, const char* name)
{
    return ec7::KindZahl(doc, name) / kCm;
}

Fundamentkoerper Plattensystem(XMLParser& doc)
{
    Fundamentkoerper k;
    doc.SavePosition("tmpEC7Platte");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Plattensystem")) {
        k.c1 = Meter(doc, "c1");
        k.c2 = Meter(doc, "c2");
        k.c3 = Meter(doc, "c3");
        k.c4 = Meter(doc, "c4");
        k.LaengeX = Meter(doc, "LängeX");
        k.LaengeY = Meter(doc, "LängeY");
        k.h = Meter(doc, "h");
    }
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Querschnitte/Querschnitt", "Typ", "Köcher") && doc.IntoElement() &&
        doc.FindElement("Zustand")) {
        // The child of that name whose Name is the given one [cm].
        const auto wert = [&](const char* kind, const char* name) {
            doc.SavePosition("tmpEC7Wand");
            double w = 0;
            if (doc.IntoElement() && doc.FindElementWhere(kind, "Name", name))
                w = TextToDouble(doc.GetElementData());
            doc.RestorePosition("tmpEC7Wand");
            return w;
        };
        // The socket's walls and gap in cm, as the reduction and the strip widths take them in m.
        k.WandLinks = wert("Wandbreite", "links") / kCm;
        k.WandVorne = wert("Wandbreite", "vorne") / kCm;
        k.WandRechts = wert("Wandbreite", "rechts") / kCm;
        k.WandHinten = wert("Wandbreite", "hinten") / kCm;
        k.Spalt = (wert("Loch", "X") - wert("Stütze", "X")) * 0.5 / kCm;
        k.RaueWaende = ec7::KindDaten(doc, "Schalung") != "glatt";
    }
    doc.RestorePosition("tmpEC7Platte");
    return k;
}

// The quantity element is named by the check's extreme: only "Max" and "Min" are names it can take.
void Wert(std::string& t, const Ergebnisort& o, const char* typ, const char* dir, double wert, bool wendepunkt = false)
{
    t += std::string("<Erg Typ='") + typ + "' Dir='" + dir + "'><" + o.MinMax + " Typ='" + Kodiert(o.Typ) + "'" +
        (wendepunkt ? " KZ='Wendepunkt'" : "") + " MaxMin='" + Kodiert(o.MaxMin) + "'>";
    // Locale-free, and rounding noise prints as 0, never "-0.00".
    char zahl[64];
    const auto [ende, fehler] =
        std::to_chars(zahl, zahl + sizeof zahl, std::abs(wert) < 0.005 ? 0.0 : wert, std::chars_format::fixed, 2);
    t += (fehler == std::errc() ? std::string(zahl, ende) : std::string("0.00")) + "</" + o.MinMax + "></Erg>";
}

// The moment of the check's direction: Dir 2 the section y = const, Dir 1 the section x = const.
void Momente(std::string& t, const Ergebnisort& o, const std::array<double, 2>& M)
{
    if (o.Dir == "2")
        Wert(t, o, "M", "1", M[0], true);
    else if (o.Dir == "1")
        Wert(t, o, "M", "2", M[1], true);
}

void Gruppe(std::string& t, const char* bereich, const std::function<void()>& inhalt)
{
    t += std::string("<Schnittgrößen Bereich='") + bereich + "'>";
    inhalt();
    t += "</Schnittgrößen>";
}

// The largest magnitude of F 1, M 2, M 3 over the load cases the result's type names.
std::array<double, 3> Durchstanzlast(const ErgebnisCache& cache, const Ergebnisort& o)
{
    std::array<double, 3> g {};
    std::vector<std::string> namen;
    SplitString(o.Typ, ',', namen);
    for (const std::string& name : namen) {
        const std::array<std::pair<const char*, const char*>, 3> groessen = {{{"F", "1"}, {"M", "2"}, {"M", "3"}}};
        for (size_t i = 0; i < groessen.size(); ++i) {
            double w = 0;
            int kennung = 0;
            if (GetErgebnis(cache, o.Kombination.c_str(), groessen[i].first, groessen[i].second, o.MinMax.c_str(), w,
                            kennung, name.c_str()) &&
                std::abs(w) > std::abs(g[i]))
                g[i] = w;
        }
    }
    return g;
}

std::string Sohldruckgruppen(XMLParser& doc, const Fundamentkoerper& platte, const ErgebnisCache& cache,
                             const Ergebnisort& o)
{
    const Punktliste fundament = Punkte(doc, "Fundament/Geometrie"), saeule = Punkte(doc, "Säule/Geometrie");
    const Punktliste pressung = Punkte(doc, "Pressung/Geometrie"), nulllinie = Punkte(doc, "Nulllinie/Geometrie");
    const Punktliste last = Punkte(doc, "Lastangriff/Geometrie");
    if (fundament.size() < 4 || saeule.size() < 4)
        throw std::invalid_argument("Fundament und Säule brauchen je vier Punkte");
    if (last.empty())
        throw std::invalid_argument("der Lastangriffspunkt fehlt");
    if (nulllinie.size() == 1)
        throw std::invalid_argument("die Nulllinie hat nur einen Punkt");
    doc.SavePosition("tmpEC7Fundament");
    std::string typ, form, anschluss;
    if (doc.IntoElement() && doc.FindElement("Fundament")) {
        typ = doc.GetAttribute("Typ");
        form = doc.GetAttribute("Fundamentform");
        anschluss = doc.GetAttribute("Anschlusstyp");
    }
    doc.RestorePosition("tmpEC7Fundament");
    Fundamentkoerper k = platte;
    if (form == "Streifenfundament")
        k.c2 = k.LaengeY = 1.0;
    const Punkt3 L = last[0];
    // An edge flag's forces of 0 would read as safe to the concrete design: none are given.
    if (AmRand(k, L))
        throw std::invalid_argument("der Lastangriff liegt weniger als 5 cm vom Fundamentrand; die "
                                    "Schnittgrößen des Fundamentkörpers sind nicht bestimmbar");
    const double sigma_max = ec7::KindZahl(doc, "maxPressung");
    const Abgeminderte a =
        Momentenabminderung(k, typ, anschluss, Bodenpressungskoerper(saeule, fundament, L, nulllinie, sigma_max),
                            pressung);
    std::string t;
    if (form == "Punktfundament") {
        const Streifenmomente s = Streifenverteilung(k, typ, saeule, a.M);
        Gruppe(t, "Stütze", [&] { Momente(t, o, s.Stuetze); });
        Gruppe(t, "Rand", [&] { Momente(t, o, s.Rand); });
        Gruppe(t, "Gesamt", [&] { Momente(t, o, a.M); });
        const std::array<double, 3> F = Durchstanzlast(cache, o);
        if (F[0] > 0)
            Gruppe(t, "Durchstanzen", [&] {
                Wert(t, o, "F", "3", F[0]);
                Wert(t, o, "M", "2", -F[1]);
                Wert(t, o, "M", "3", F[2]);
                Wert(t, o, "sigma", "3",
                     F[0] / ((k.LaengeY - std::abs(2 * L.y / kCm)) * (k.LaengeX - std::abs(2 * L.x / kCm))));
                Wert(t, o, "e", "x", L.x);
                Wert(t, o, "e", "y", L.y);
            });
    } else if (form == "Streifenfundament") {
        Gruppe(t, "Stütze", [&] { Momente(t, o, a.M); });
        Gruppe(t, "Durchstanzen", [&] {
            Wert(t, o, "VSd", "3", a.VSd);
            Wert(t, o, "VSds", "3", a.VSds);
        });
    }
    return t;
}

std::string Koechergruppen(XMLParser& doc, const Ergebnisort& o)
{
    const auto halb = [&](const char* name) { return ec7::KindZahl(doc, name) / 2; };
    std::string t;
    for (const auto& [bereich, x, y] :
         {std::tuple {"Ringbügel oben", "Ho_X", "Ho_Y"}, std::tuple {"Ringbügel unten", "Hu_X", "Hu_Y"},
          std::tuple {"Standbügel", "Zvmax_X", "Zvmax_Y"}}) {
        t += std::string("<Schnittgrößen Typ='Köcher' Bereich='") + bereich + "'>";
        Wert(t, o, "F", "1", halb(x));
        Wert(t, o, "F", "2", halb(y));
        t += "</Schnittgrößen>";
    }
    return t;
}

bool Nachbearbeitet(const std::string& typ)
{
    return typ == "BiegeSchub" || typ == "GebtaugKurzzeit" || typ == "GebtaugLangzeit";
}

// Each Erg child of the entry holding the record: the groups inserted before the record.
void Ergebnisse(XMLParser& doc, Ergebnisort o, const char* satz,
                const std::function<std::string(XMLParser&, const Ergebnisort&)>& gruppen)
{
    doc.SavePosition("tmpEC7Erg");
    doc.IntoElement();
    while (doc.FindElement("Erg")) {
        o.Typ = doc.GetAttribute("Typ");
        o.MaxMin = doc.GetAttribute("MaxMin");
        doc.SavePosition("tmpEC7ErgKind");
        if (doc.IntoElement() && doc.FindElement(satz)) {
            try {
                const std::string t = gruppen(doc, o);
                if (!t.empty())
                    doc.AddSubDocument(t.c_str(), XMLParser::InsertBefore);
            } catch (const std::exception& e) {
                FehlerMelden("Zustand '" + o.Zustand + "', Nachweis '" + o.Nachweis + "', Ergebnis '" + o.Typ + "' (" +
                             o.MaxMin + "): " + e.what() + ".");
            }
        }
        doc.RestorePosition("tmpEC7ErgKind");
    }
    doc.RestorePosition("tmpEC7Erg");
}

}  // namespace

void BerNachbearbeitungEC7::Calc(XMLParser&, XMLParser& doc)
{
    doc.SavePosition("tmpEC7Nachbearbeitung");
    ErgebnisCache cache;
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Durchstanzen/Pos/Seite/Zustand"))
        doCache(cache, doc, true);
    const Fundamentkoerper platte = Plattensystem(doc);
    doc.ResetPosition();
    while (doc.FindElement("//Nachweis")) {
        Ergebnisort o;
        o.Nachweis = doc.GetAttribute("Name");
        if (o.Nachweis.empty())
            continue;
        doc.SavePosition("tmpEC7Nachweis");
        if (doc.OutOfElement())
            o.Zustand = doc.GetAttributeAt(doc.GetParentIndex(), "Name");
        doc.RestorePosition("tmpEC7Nachweis");
        Ttext dir, minMax, kombination, typ;
        GetNachweisdaten(doc, o.Zustand.c_str(), o.Nachweis.c_str(), dir, minMax, kombination, typ);
        // The extreme names the quantity element: anything else than Max or Min is refused.
        if (!Nachbearbeitet(std::string(typ)) || (minMax != "Max" && minMax != "Min"))
            continue;
        o.Dir = dir;
        o.MinMax = minMax;
        o.Kombination = kombination;
        Ergebnisse(doc, o, "StatikSohldruck",
                   [&](XMLParser& d, const Ergebnisort& e) { return Sohldruckgruppen(d, platte, cache, e); });
        Ergebnisse(doc, o, "ErgKöcherkräfte", Koechergruppen);
    }
    doc.RestorePosition("tmpEC7Nachbearbeitung");
}
