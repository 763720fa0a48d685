#include "calc/pipeline/Eingabepruefung.h"

#include "calc/checkbase/Fehler.h"
#include "calc/completion/ErgaenzungsTabelle.h"
#include "calc/ec2/EC2Woerter.h"
#include "calc/pipeline/Eingabefelder.h"
#include "calc/pipeline/Eingabegrenzen.h"
#include "calc/pipeline/Eingabemeldungen.h"
#include "calc/pipeline/Eingabewoerter.h"
#include "calc/statics/RahmenLastwoerter.h"
#include "calc/statics/plate/PlattenNetz.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Namen = std::set<std::string>;

std::string Zahltext(double v)
{
    char t[32];
    std::snprintf(t, sizeof t, "%.10g", v);
    return t;
}

std::string Anzahl(std::size_t n, const char* eins, const char* mehr)
{
    return std::to_string(n) + " " + (n == 1 ? eins : mehr);
}

bool Noetig(const Eingabefeld& f, bool bedingt)
{
    return f.Pflicht == Pflichtart::Noetig || (f.Pflicht == Pflichtart::Bedingt && bedingt);
}

// Walks one document with the path of the element it stands on, and reports what it finds wrong there.
class Gang {
public:
    Gang(XMLParser& d, const char* dokument, Eingabemeldungen& m) : d_(d), dokument_(dokument), m_(m) { }

    bool Wurzel()
    {
        d_.RewindToStart();
        return d_.FindElement("/mavrost");
    }
    // f for each child of the current element named name (every child when null), its step on the path.
    template <class F> void Jedes(const char* name, F f)
    {
        d_.ResetChildPosition();
        if (!d_.IntoElement())
            return;
        while (d_.FindElement(name)) {
            pfad_.push_back({d_.GetCurrentIndex(), nullptr});
            f();
            pfad_.pop_back();
        }
        d_.OutOfElement();
    }
    std::string Attr(const char* name) const { return d_.GetAttribute(name); }
    std::string Daten() const { return d_.GetElementData(); }
    std::string Tag() const { return d_.GetTagName(); }
    std::string Kind(const char* name)
    {
        d_.ResetChildPosition();
        return d_.FindChildElement(name) ? d_.GetChildElementData() : std::string();
    }
    bool HatKind(const char* name)
    {
        d_.ResetChildPosition();
        return d_.FindChildElement(name);
    }

    void Fehler(const std::string& feld, const std::string& wert, const std::string& erwartet)
    {
        m_.Fehler(dokument_, Pfad(), feld, wert, erwartet);
    }
    void Warnung(const std::string& feld, const std::string& wert, const std::string& erwartet)
    {
        m_.Warnung(dokument_, Pfad(), feld, wert, erwartet);
    }

    // The element's Name, which must not be taken already.
    std::string Name(Namen& namen, const char* was)
    {
        const std::string name = Attr("Name");
        if (name.empty())
            Fehler("Name", name, std::string("erwartet den Namen des Elements ") + was);
        else if (!namen.insert(name).second)
            Fehler("Name", name,
                   std::string("der Name ist schon vergeben: ") + was + " dieses Namens ist zweimal definiert");
        return name;
    }
    // Where the document defines nothing of the kind, nothing is checked: a completion may still write it.
    void Verweis(const std::string& feld, const std::string& wert, const Namen& namen, const char* wo)
    {
        if (!wert.empty() && !namen.empty() && !namen.count(wert))
            Fehler(feld, wert, std::string("unter ") + wo + " ist nichts dieses Namens definiert");
    }
    void Wort(const std::string& feld, const std::string& wert, std::span<const char* const> woerter)
    {
        if (!IstWortAus(woerter, wert))
            Fehler(feld, wert, "erwartet eines der Wörter " + Wortliste(woerter));
    }
    // Every child of the current element one of the names; a misspelt one is refused at its place.
    void Elemente(std::span<const char* const> namen, const char* wovon)
    {
        Jedes(nullptr, [&] {
            if (!IstWortAus(namen, Tag()))
                Fehler("", Tag(), std::string("erwartet ein Element ") + wovon + ": " + Wortliste(namen));
        });
    }

    // A number of the document by its row: required as the row says (a conditional one where bedingt holds), of
    // the kind the row names. The one reader of stated numbers: decimal point or comma, finite, within the bound.
    std::optional<double> Wert(eingabefeld::Nummer n, const std::string& text, bool bedingt = false)
    {
        const Eingabefeld& f = EingabefeldZu(n);
        if (text.empty()) {
            if (Noetig(f, bedingt))
                Fehler(f.Feld, text, "erwartet eine Zahl, der Wert fehlt");
            return std::nullopt;
        }
        const std::optional<double> v = DocumentNumber(text);
        // Coordinates of nodes and positions are read by a reader that ends a number at a comma.
        if (f.Art == Zahlart::Koordinate && text.find(',') != std::string::npos)
            Fehler(f.Feld, text,
                   "erwartet eine Koordinate mit Dezimalpunkt (ein Komma würde hier als Ende der Zahl gelesen)");
        else if (!v)
            Fehler(f.Feld, text, "erwartet eine endliche Zahl");
        else if (std::fabs(*v) > eingabe::kGroessterBetrag)
            Fehler(f.Feld, text, "erwartet einen Betrag bis " + Zahltext(eingabe::kGroessterBetrag));
        else if (f.Art == Zahlart::Positiv && *v <= 0)
            Fehler(f.Feld, text, "erwartet eine Zahl größer als 0");
        else if (f.Art == Zahlart::NichtNegativ && *v < 0)
            Fehler(f.Feld, text, "erwartet eine Zahl ab 0");
        else
            return v;
        return std::nullopt;
    }
    // The number of the child element the row names.
    std::optional<double> Kindwert(eingabefeld::Nummer n, bool bedingt = false)
    {
        const Eingabefeld& f = EingabefeldZu(n);
        const bool hat = HatKind(f.Feld);
        if (hat || Noetig(f, bedingt))
            return Wert(n, hat ? d_.GetChildElementData() : std::string(), bedingt);
        return std::nullopt;
    }
    // A Fehler about an element the document lacks, under the path step where it belongs.
    void FehlerIn(const char* schritt, const std::string& feld, const std::string& wert, const std::string& erwartet)
    {
        pfad_.push_back({0, schritt});
        Fehler(feld, wert, erwartet);
        pfad_.pop_back();
    }

private:
    std::string Pfad() const
    {
        std::string pfad;
        for (const Schritt& s : pfad_) {
            if (!pfad.empty())
                pfad += "/";
            if (s.text) {
                pfad += s.text;
                continue;
            }
            const std::string n = d_.GetAttributeAt(s.element, "Name");
            pfad += d_.GetTagNameAt(s.element) + (n.empty() ? "" : "[@Name='" + n + "']");
        }
        return pfad;
    }

    // A step of the path: an element the walk stands in (named as a message needs it, the document is not
    // changed by the walk), or a step's text where an element is lacking.
    struct Schritt {
        int32_t element;
        const char* text;
    };

    XMLParser& d_;
    const char* dokument_;
    Eingabemeldungen& m_;
    std::vector<Schritt> pfad_;
};

// A face no bar lies at: no cover to judge.
constexpr double kKeineDeckung = std::numeric_limits<double>::infinity();

// Below, above, at the sides: the faces a cover is stated for.
constexpr const char* kSeiten[] = {"unten", "oben", "seitlich"};
using Deckungen = std::array<double, std::size(kSeiten)>;

struct Stabdaten {
    double laenge = -1;  // cm, below 0 where the nodes do not give it
    std::vector<double> stellen;  // the x of its positions
    const std::array<double, 2>* rechteck = nullptr;  // its section's width and height, where it is a rectangle
    const Deckungen* deckung = nullptr;  // the covers its parameter set states
};

struct Bauteil {
    Namen materialien, bewMaterialien, querschnitte, knoten, staebe, lastfaelle, zustaende, kombinationen;
    // The Typ of every combination, which a deflection limit names.
    Namen kombinationstypen;
    // The parameter sets and detailing rules a member names.
    Namen parameter, regeln;
    // The nodes with a restraint (a u or r of Def/Freiheit above 0), each with its wider support width Def/b (cm).
    std::map<std::string, double> lager;
    // A node whose coordinates do not read has no place: no length is worked out from it.
    std::map<std::string, std::optional<std::array<double, 3>>> lagen;
    std::map<std::string, Stabdaten> stabdaten;
    // Width and height of each rectangle, as its first state with both gives them.
    std::map<std::string, std::array<double, 2>> rechtecke;
    // The covers (cm) each parameter set states for the faces below, above and at the sides; 0 where it states none.
    std::map<std::string, Deckungen> deckungen;
    // The sides of the plate under the plate statics, where they are sound.
    std::optional<std::array<double, 2>> platte;
};

// The section values of a state; a rectangle needs its height, and its width unless an area is given.
void Querschnitt(Gang& g, Bauteil& b, const std::string& name)
{
    const bool rechteck = g.Attr("Typ") == "Rechteck";
    g.Jedes("Zustand", [&] {
        std::map<std::string, std::optional<double>> werte;
        for (int n = eingabefeld::QuerschnittB; n <= eingabefeld::QuerschnittIt; ++n)
            werte[EingabefeldZu(eingabefeld::Nummer(n)).Feld] = g.Kindwert(eingabefeld::Nummer(n));
        if (rechteck && werte["b"] && werte["h"] && !b.rechtecke.count(name))
            b.rechtecke[name] = {*werte["b"], *werte["h"]};
        if (rechteck && !g.HatKind("h"))
            g.Fehler("h", "", "erwartet die Höhe des Rechtecks, der Wert fehlt");
        if (rechteck && !g.HatKind("b") && !g.HatKind("A"))
            g.Fehler("b", "", "erwartet die Breite des Rechtecks oder seine Fläche A, beide fehlen");
    });
}

void Namen1(Gang& g, Bauteil& b)
{
    g.Jedes("Materialien", [&] {
        g.Jedes("Material", [&] {
            g.Name(b.materialien, "Material");
            g.Jedes("Gamma", [&] { g.Wert(eingabefeld::MaterialGamma, g.Daten()); });
        });
    });
    g.Jedes("BewMaterialien", [&] {
        g.Jedes("Material", [&] {
            g.Name(b.bewMaterialien, "Bewehrungsmaterial");
            g.Jedes("Gamma", [&] { g.Wert(eingabefeld::BewMaterialGamma, g.Daten()); });
        });
    });
    g.Jedes("Querschnitte",
            [&] { g.Jedes("Querschnitt", [&] { Querschnitt(g, b, g.Name(b.querschnitte, "Querschnitt")); }); });
    g.Jedes("Knoten", [&] {
        g.Jedes("Knoten", [&] {
            const std::string name = g.Name(b.knoten, "Knoten");
            std::array<double, 3> lage {};
            bool lesbar = true;
            for (int i = 0; i < 3; ++i) {
                const eingabefeld::Nummer achse = eingabefeld::Nummer(eingabefeld::KnotenX + i);
                const std::string text = g.Attr(EingabefeldZu(achse).Feld);
                const std::optional<double> v = g.Wert(achse, text);
                lesbar = lesbar && (v || text.empty());
                lage[i] = v.value_or(0);
            }
            b.lagen[name] = lesbar ? std::optional(lage) : std::nullopt;
            bool gehalten = false;
            double breite = 0;
            g.Jedes("Def", [&] {
                g.Jedes("Freiheit", [&] {
                    for (const char* art : {"u", "r"})
                        gehalten = gehalten || DocumentNumber(g.Kind(art)).value_or(0) > 0;
                });
                g.Jedes("b", [&] { breite = std::max(breite, DocumentNumber(g.Daten()).value_or(0)); });
            });
            if (gehalten)
                b.lager[name] = breite;
        });
    });
    g.Jedes("Konstruktionsregeln", [&] { g.Jedes("Konstruktionsregel", [&] { b.regeln.insert(g.Attr("Name")); }); });
    g.Jedes("Parameter", [&] {
        g.Jedes("Parameter", [&] {
            b.parameter.insert(g.Attr("Name"));
            Deckungen& d = b.deckungen[g.Attr("Name")];
            g.Jedes("Allgemein", [&] {
                g.Elemente(kAllgemeinelemente, "von Allgemein");
                g.Jedes("Gebrauchstauglichkeit", [&] {
                    g.Elemente(kGebrauchstauglichkeitselemente, "der Gebrauchstauglichkeit");
                    for (const auto n : {eingabefeld::LangzeitigeEinwirkung, eingabefeld::KurzzeitigeEinwirkung,
                                         eingabefeld::RelativeLuftfeuchtigkeit})
                        g.Kindwert(n);
                });
                g.Jedes("Betondeckung", [&] {
                    for (std::size_t i = 0; i < d.size(); ++i)
                        d[i] = g.Kindwert(eingabefeld::Nummer(eingabefeld::DeckungUnten + i)).value_or(0);
                });
                g.Kindwert(eingabefeld::ZulRissbreite);
                g.Kindwert(eingabefeld::MaxLaengsbewehrung);
            });
            g.Jedes("Druckstrebe", [&] {
                g.Elemente(kDruckstrebenelemente, "der Druckstrebe");
                g.Kindwert(eingabefeld::Theta);
            });
            g.Jedes("Längen", [&] { g.Jedes("Knick", [&] { g.Wert(eingabefeld::Knicklaenge, g.Daten()); }); });
        });
    });
    g.Jedes("Stäbe", [&] { g.Jedes("Stab", [&] { g.Name(b.staebe, "Stab"); }); });
    g.Jedes("Zustände", [&] { g.Jedes("Zustand", [&] { b.zustaende.insert(g.Attr("Name")); }); });
    g.Jedes("Lastfälle", [&] {
        g.Jedes("Lastfall", [&] { g.Name(b.lastfaelle, "Lastfall"); });
        g.Jedes("Kombinationen", [&] {
            g.Jedes("Zustand", [&] {
                g.Jedes("Kombination", [&] {
                    b.kombinationen.insert(g.Attr("Name"));
                    if (const std::string typ = g.Attr("Typ"); !typ.empty())
                        b.kombinationstypen.insert(typ);
                });
            });
        });
    });
}

std::optional<double> Laenge(const Bauteil& b, const std::string& von, const std::string& bis)
{
    const auto a = b.lagen.find(von);
    const auto e = b.lagen.find(bis);
    if (a == b.lagen.end() || e == b.lagen.end() || !a->second || !e->second)
        return std::nullopt;
    double summe = 0;
    for (int i = 0; i < 3; ++i)
        summe += std::pow((*e->second)[i] - (*a->second)[i], 2);
    return std::sqrt(summe);
}

// A place x on a member of length l (below 0 where it is not known), where the frame statics reads it.
void AufDemStab(Gang& g, const char* feld, const std::string& text, std::optional<double> x, double l)
{
    if (x && l >= 0 && (*x < -eingabe::kLageToleranz || *x > l + eingabe::kLageToleranz))
        g.Fehler(feld, text, "erwartet eine Stelle auf dem Stab zwischen 0 und " + Zahltext(l) + " cm");
}

// A bar item's centre must lie inside its rectangle, whose axes stand at its centre; whether it does.
bool ImRechteck(Gang& g, std::optional<double> y, std::optional<double> z, const std::array<double, 2>* rechteck)
{
    if (!rechteck)
        return false;
    const double by = (*rechteck)[0] / 2 + eingabe::kLageToleranz;
    const double hz = (*rechteck)[1] / 2 + eingabe::kLageToleranz;
    if (std::fabs(y.value_or(0)) <= by && std::fabs(z.value_or(0)) <= hz)
        return true;
    g.Fehler("y, z", Zahltext(y.value_or(0)) + ", " + Zahltext(z.value_or(0)),
             "erwartet einen Stab im Beton des Querschnitts, |y| bis " + Zahltext((*rechteck)[0] / 2) +
                 " und |z| bis " + Zahltext((*rechteck)[1] / 2) + " cm");
    return false;
}

// The distances (cm) from a bar's surface to the faces below, above and at the sides of its rectangle, whose axes
// stand at its centre.
Deckungen Abstaende(double y, double z, double ds, const std::array<double, 2>& rechteck)
{
    return {rechteck[1] / 2 + z - ds / 2, rechteck[1] / 2 - z - ds / 2, rechteck[0] / 2 - std::fabs(y) - ds / 2};
}

// A bar's cover to each face against c_nom (eisen: the bar as the message names it): the cover the document states for
// that face, and at least what bond asks, max(ds, c_min) + delta c_dev (EN 1992-1-1 4.4.1.2 and 4.4.1.3). Durability's
// c_min,dur follows from an exposure class the document does not state: the stated cover carries it. A face without a
// value is not judged. wert and eisen give the texts of a warning, written only for one.
template <class Wert, class Eisen>
void Deckung(Gang& g, const std::string& feld, const Wert& wert, const Eisen& eisen, const Deckungen& vorhanden,
             double ds, const Deckungen* angegeben)
{
    const double verbund = std::max(ds, eingabe::kMindestdeckung) + eingabe::kVorhaltemass;
    for (std::size_t i = 0; i < vorhanden.size(); ++i) {
        const double gefordert = angegeben ? (*angegeben)[i] : 0;
        const double noetig = std::max(gefordert, verbund);
        if (vorhanden[i] < noetig - eingabe::kDeckungToleranz)
            g.Warnung(feld, wert(),
                      std::string("erwartet ") + kSeiten[i] + " eine Betondeckung von mindestens " + Zahltext(noetig) +
                          " cm, " + eisen() + " hat " + Zahltext(vorhanden[i]) + " cm (Eingabe " + Zahltext(gefordert) +
                          " cm; Verbund nach EN 1992-1-1 4.4.1: max(Ø, 1 cm) + Vorhaltemaß 1 cm = " +
                          Zahltext(verbund) + " cm)");
    }
}

// The cover of a longitudinal bar Ø ds at (y, z).
void EisenDeckung(Gang& g, double y, double z, double ds, const Deckungen& vorhanden, const Deckungen* angegeben)
{
    Deckung(
        g, "y, z", [&] { return Zahltext(y) + ", " + Zahltext(z); },
        [&] { return "das Eisen Ø " + Zahltext(ds) + " cm"; }, vorhanden, ds, angegeben);
}

// The cover of a link Ø ds around the longitudinal bars.
void BuegelDeckung(Gang& g, double ds, const Deckungen& vorhanden, const Deckungen* angegeben)
{
    Deckung(
        g, "ds", [&] { return Zahltext(ds); }, [&] { return "der Bügel Ø " + Zahltext(ds) + " cm um die Längseisen"; },
        vorhanden, ds, angegeben);
}

// A link is an item without a place of its own, laid at a spacing: it encloses the longitudinal bars of its
// position, so its cover to a face is the least cover of those bars less its own diameter (EN 1992-1-1 4.4.1.1(1)P:
// the cover is that of the reinforcement closest to the surface, links included).
bool IstBuegel(Gang& g)
{
    return !g.HatKind("Koord") && g.HatKind("Abstand");
}

void Eisen(Gang& g, const Bauteil& b, const std::array<double, 2>* rechteck, const Deckungen* deckung)
{
    constexpr double kKeine = kKeineDeckung;
    // The least cover of the position's longitudinal bars to each face.
    Deckungen aussen = {kKeine, kKeine, kKeine};
    g.Jedes("Bewehrungen", [&] {
        g.Jedes("Bewehrung", [&] {
            g.Jedes("Eisen", [&] {
                g.Verweis("Material", g.Attr("Material"), b.bewMaterialien, "BewMaterialien");
                const std::optional<double> ds = g.Kindwert(eingabefeld::EisenDs);
                for (eingabefeld::Nummer n : {eingabefeld::EisenAbstand, eingabefeld::EisenAs, eingabefeld::EisenAsv})
                    g.Kindwert(n);
                g.Jedes("Koord", [&] {
                    const std::optional<double> y = g.Kindwert(eingabefeld::EisenY);
                    const std::optional<double> z = g.Kindwert(eingabefeld::EisenZ);
                    if (!ImRechteck(g, y, z, rechteck) || !ds)
                        return;
                    const Deckungen vorhanden = Abstaende(y.value_or(0), z.value_or(0), *ds, *rechteck);
                    EisenDeckung(g, y.value_or(0), z.value_or(0), *ds, vorhanden, deckung);
                    for (std::size_t i = 0; i < aussen.size(); ++i)
                        aussen[i] = std::min(aussen[i], vorhanden[i]);
                });
            });
        });
    });
    if (!rechteck || std::none_of(aussen.begin(), aussen.end(), [](double c) { return c < kKeine; }))
        return;
    g.Jedes("Bewehrungen", [&] {
        g.Jedes("Bewehrung", [&] {
            g.Jedes("Eisen", [&] {
                const std::optional<double> ds = DocumentNumber(g.Kind("ds"));
                if (!IstBuegel(g) || !ds || *ds <= 0)
                    return;
                Deckungen buegel = aussen;
                for (double& c : buegel)
                    c = c < kKeine ? c - *ds : kKeine;
                BuegelDeckung(g, *ds, buegel, deckung);
            });
        });
    });
}

// What a layout says of its bars: their member, how many and their line's ends across the section (y, z).
struct Verlegedaten {
    std::string typ, stab;
    std::optional<double> anzahl;
    std::array<double, 2> von {}, bis {};
    bool gedreht = false;  // turned out of the member's direction (Richtung or Verdrehung not 0)
};

// One layout, its numbers checked by their rows.
Verlegedaten Verlegung(Gang& g, const Bauteil& b)
{
    Verlegedaten v;
    v.typ = g.Attr("Typ");
    v.stab = g.Kind("Stab");
    v.anzahl = g.Kindwert(eingabefeld::VerlegungAnzahl, v.typ == "Einzel");
    g.Kindwert(eingabefeld::VerlegungAbstand, v.typ == "Reihe");
    g.Verweis("Stab", v.stab, b.staebe, "Stäbe");
    for (const char* winkel : {"Richtung", "Verdrehung"})
        v.gedreht = v.gedreht || DocumentNumber(g.Kind(winkel)).value_or(0) != 0;
    g.Jedes("Strecke", [&] {
        for (const auto& [ende, erste, punkt] : {std::tuple {"von", eingabefeld::StreckeVonX, &v.von},
                                                 std::tuple {"bis", eingabefeld::StreckeBisX, &v.bis}})
            g.Jedes(ende, [&] {
                g.Kindwert(erste);
                for (int i = 0; i < 2; ++i)
                    (*punkt)[i] = g.Kindwert(eingabefeld::Nummer(erste + 1 + i)).value_or(0);
            });
    });
    return v;
}

// The reinforcement as the engineer lays it out, which the completion "Bewehrung" places at the positions after this
// check: each bar by its definition and the legs of its bending shape, each layout on a member along its line. The
// straight bars laid one by one in a rectangle and the links around them are held to their cover as the bars at the
// positions are.
void Anordnung(Gang& g, const Bauteil& b)
{
    // Per member the least cover of its straight bars to each face.
    std::map<std::string, Deckungen> aussen;
    // Per item its diameter and the kind of its bending shape.
    const auto eisen = [&](bool pruefen) {
        double ds = 0;
        std::string form;
        g.Jedes("Eisen", [&] {
            if (pruefen)
                g.Verweis("Material", g.Attr("Material"), b.bewMaterialien, "BewMaterialien");
            g.Jedes("Stab", [&] {
                g.Jedes("Definition", [&] {
                    ds = (pruefen ? g.Kindwert(eingabefeld::DefinitionDs) : DocumentNumber(g.Kind("ds"))).value_or(0);
                    if (pruefen)
                        g.Kindwert(eingabefeld::DefinitionAs);
                });
                g.Jedes("Biegeform", [&] {
                    form = g.Attr("Typ");
                    if (pruefen)
                        g.Jedes("Länge", [&] { g.Wert(eingabefeld::Schenkel, g.Daten()); });
                });
            });
        });
        return std::pair {ds, form};
    };
    g.Jedes("Bewehrungsanordnung", [&] {
        g.Jedes("Bewehrung", [&] {
            const auto [ds, form] = eisen(true);
            g.Jedes("Verlegung", [&] {
                const Verlegedaten v = Verlegung(g, b);
                const auto stab = b.stabdaten.find(v.stab);
                if (form != "Gerade" || v.typ != "Einzel" || v.gedreht || ds <= 0 || !v.anzahl ||
                    stab == b.stabdaten.end() || !stab->second.rechteck)
                    return;
                const int n = std::max(1, static_cast<int>(*v.anzahl));
                Deckungen& d =
                    aussen.try_emplace(v.stab, Deckungen {kKeineDeckung, kKeineDeckung, kKeineDeckung}).first->second;
                for (int i = 0; i < n; ++i) {
                    const double t = n > 1 ? double(i) / (n - 1) : 0;
                    const double y = v.von[0] + t * (v.bis[0] - v.von[0]), z = v.von[1] + t * (v.bis[1] - v.von[1]);
                    const Deckungen vorhanden = Abstaende(y, z, ds, *stab->second.rechteck);
                    EisenDeckung(g, y, z, ds, vorhanden, stab->second.deckung);
                    for (std::size_t k = 0; k < d.size(); ++k)
                        d[k] = std::min(d[k], vorhanden[k]);
                }
            });
        });
        g.Jedes("Bewehrung", [&] {
            const auto [ds, form] = eisen(false);
            if (form != "Bügel" || ds <= 0)
                return;
            g.Jedes("Verlegung", [&] {
                const auto stab = b.stabdaten.find(g.Kind("Stab"));
                const auto laengs = aussen.find(g.Kind("Stab"));
                if (stab == b.stabdaten.end() || laengs == aussen.end())
                    return;
                Deckungen buegel = laengs->second;
                for (double& c : buegel)
                    c = c < kKeineDeckung ? c - ds : kKeineDeckung;
                BuegelDeckung(g, ds, buegel, stab->second.deckung);
            });
        });
    });
}

// The frame statics makes its elements from the positions: from the first, at the member's start, to the last, at
// its end. Without them a load would fall on no element.
void Spannweite(Gang& g, const Stabdaten& daten)
{
    const std::vector<double>& x = daten.stellen;
    if (x.size() < 2) {
        g.Fehler("Pos", Anzahl(x.size(), "Position", "Positionen"),
                 "erwartet Positionen am Anfang und am Ende des Stabs, oder die Ergänzung \"Positionen\"");
        return;
    }
    // A position beyond the member's ends is refused as such already.
    if (x.front() > eingabe::kLageToleranz)
        g.Fehler("Pos", Zahltext(x.front()), "erwartet die erste Position am Stabanfang x = 0");
    if (daten.laenge >= 0 && x.back() < daten.laenge - eingabe::kLageToleranz)
        g.Fehler("Pos", Zahltext(x.back()),
                 "erwartet die letzte Position am Stabende x = " + Zahltext(daten.laenge) + " cm");
}

// A position that says it stands on a support must stand on a held end node of its member, or within that
// support's width.
void AmLager(Gang& g, const Bauteil& b, double x, double l, const std::string& von, const std::string& bis)
{
    const bool ende = l >= 0 && x > l / 2;
    const std::string& knoten = ende ? bis : von;
    const auto lager = b.lager.find(knoten);
    if (b.knoten.count(knoten) && lager == b.lager.end()) {
        g.Fehler("Auflager", "Ja",
                 "erwartet ein Lager am Knoten " + knoten + " (Def/Freiheit mit u oder r = 1), er ist frei");
        return;
    }
    const double breite = lager != b.lager.end() ? lager->second : 0;
    if (std::fabs(ende ? l - x : x) > breite + eingabe::kLageToleranz)
        g.Fehler("Auflager", "Ja",
                 "erwartet ein Auflager am Knoten " + knoten + " oder in seiner Auflagerbreite von " +
                     Zahltext(breite) + " cm, die Position steht " + Zahltext(std::fabs(ende ? l - x : x)) +
                     " cm davon");
}

void Staebe(Gang& g, Bauteil& b, bool stabstatik, bool positionenErgaenzt)
{
    g.Jedes("Stäbe", [&] {
        const std::string material = g.Attr("Material");
        const std::string querschnitt = g.Attr("Querschnitt");
        const std::string parameter = g.Attr("Parameter");
        const std::string regel = g.Attr("Konstruktionsregel");
        g.Jedes("Stab", [&] {
            const std::string eigenes = g.Attr("Material");
            g.Verweis("Material", eigenes.empty() ? material : eigenes, b.materialien, "Materialien");
            const std::string eigener = g.Attr("Querschnitt");
            const std::string schnitt = eigener.empty() ? querschnitt : eigener;
            g.Verweis("Querschnitt", schnitt, b.querschnitte, "Querschnitte");
            const auto rechteck = b.rechtecke.find(schnitt);
            const std::string eigeneParameter = g.Attr("Parameter");
            g.Verweis("Parameter", eigeneParameter.empty() ? parameter : eigeneParameter, b.parameter, "Parameter");
            const std::string eigeneRegel = g.Attr("Konstruktionsregel");
            g.Verweis("Konstruktionsregel", eigeneRegel.empty() ? regel : eigeneRegel, b.regeln, "Konstruktionsregeln");
            const auto deckung = b.deckungen.find(eigeneParameter.empty() ? parameter : eigeneParameter);
            const std::string von = g.Kind("Startknoten");
            const std::string bis = g.Kind("Endknoten");
            g.Verweis("Startknoten", von, b.knoten, "Knoten");
            g.Verweis("Endknoten", bis, b.knoten, "Knoten");
            const std::optional<double> l = Laenge(b, von, bis);
            if (l && *l > eingabe::kGroessteLaenge)
                g.Fehler("Endknoten", bis,
                         "erwartet einen Stab bis " + Zahltext(eingabe::kGroessteLaenge) + " cm Länge, er ist " +
                             Zahltext(*l) + " cm lang");
            // A node without its place lies at 0: a member whose span was not entered has no length.
            if (stabstatik && l && *l < eingabe::kLageToleranz)
                g.Fehler("Endknoten", bis,
                         "erwartet einen Stab mit einer Länge, die Knoten " + von + " und " + bis +
                             " liegen an derselben Stelle (ein Knoten ohne x, y, z liegt bei 0)");
            Stabdaten& daten = b.stabdaten[g.Attr("Name")];
            daten.laenge = l.value_or(-1);
            daten.rechteck = rechteck != b.rechtecke.end() ? &rechteck->second : nullptr;
            daten.deckung = deckung != b.deckungen.end() ? &deckung->second : nullptr;
            int positionen = 0;
            g.Jedes("Pos", [&] {
                if (++positionen == eingabe::kGroessteAnzahlPositionen + 1)
                    g.Fehler("", g.Attr("Name"),
                             "erwartet höchstens " + std::to_string(eingabe::kGroessteAnzahlPositionen) +
                                 " Positionen je Stab");
                const std::string x = g.Attr("x");
                const std::optional<double> stelle = g.Wert(eingabefeld::PosX, x, stabstatik);
                AufDemStab(g, "x", x, stelle, stabstatik ? l.value_or(-1) : -1);
                if (stelle)
                    daten.stellen.push_back(*stelle);
                if (stabstatik && stelle && g.Attr("Auflager") == "Ja")
                    AmLager(g, b, *stelle, daten.laenge, von, bis);
                for (eingabefeld::Nummer achse : {eingabefeld::PosY, eingabefeld::PosZ})
                    g.Wert(achse, g.Attr(EingabefeldZu(achse).Feld));
                Eisen(g, b, rechteck != b.rechtecke.end() ? &rechteck->second : nullptr,
                      deckung != b.deckungen.end() ? &deckung->second : nullptr);
            });
            if (stabstatik && !positionenErgaenzt)
                Spannweite(g, daten);
        });
    });
}

// A corner of a plate load, which must lie on the plate of sides lx, ly.
void AufDerPlatte(Gang& g, const std::string& x, const std::string& y, std::optional<double> xWert,
                  std::optional<double> yWert, const std::array<double, 2>& seiten)
{
    // Without a tolerance: the plate statics drops a force or a line that lies beyond an edge by any amount.
    const auto auf = [](std::optional<double> v, double seite) { return !v || (*v >= 0 && *v <= seite); };
    if (!auf(xWert, seiten[0]) || !auf(yWert, seiten[1]))
        g.Fehler("x, y", x + ", " + y,
                 "erwartet eine Ecke der Last auf der Platte (0 bis " + Zahltext(seiten[0]) + " und 0 bis " +
                     Zahltext(seiten[1]) + " cm)");
}

// The plate statics takes its sides from the x of node "Rechts" and the y of node "Kopf": each
// must be a side from 1 cm to 1 km, and the mesh of the default width must stay within its bound.
void Platte(Gang& g, Bauteil& b)
{
    std::array<std::optional<double>, 2> seiten;
    std::array<bool, 2> da {false, false};
    g.Jedes("Knoten", [&] {
        g.Jedes("Knoten", [&] {
            const std::string name = g.Attr("Name");
            const int i = name == "Rechts" ? 0 : name == "Kopf" ? 1 : -1;
            if (i < 0)
                return;
            da[i] = true;
            const char* achse = i == 0 ? "x" : "y";
            const std::string text = g.Attr(achse);
            // A coordinate that does not read is refused as such already.
            const std::optional<double> gelesen = DocumentNumber(text);
            if (!gelesen || text.find(',') != std::string::npos)
                return;
            const double v = *gelesen;
            if (!(v >= eingabe::kKuerzesteSeite && v <= eingabe::kGroessteLaenge))
                g.Fehler(achse, text,
                         "erwartet eine Seite der Platte von " + Zahltext(eingabe::kKuerzesteSeite) + " bis " +
                             Zahltext(eingabe::kGroessteLaenge) + " cm, gelesen " + Zahltext(v));
            else
                seiten[i] = v;
        });
    });
    if (!da[0] || !da[1]) {
        g.FehlerIn("Knoten", "Name", "",
                   "erwartet die Knoten \"Rechts\" und \"Kopf\", deren x und y die Seiten der Platte geben");
        return;
    }
    if (!seiten[0] || !seiten[1])
        return;
    const Teilungen t = Elementzahl(*seiten[0], *seiten[1], Standardnetzweite(*seiten[0], *seiten[1]));
    if (std::max(t.nx, t.ny) > eingabe::kGroessteTeilung) {
        g.FehlerIn("Knoten", "x, y", Zahltext(*seiten[0]) + ", " + Zahltext(*seiten[1]),
                   "erwartet ein Netz von höchstens " + std::to_string(eingabe::kGroessteTeilung) +
                       " Elementen je Seite, die Platte " + Zahltext(*seiten[0]) + " × " + Zahltext(*seiten[1]) +
                       " cm ergibt " + std::to_string(t.nx) + " × " + std::to_string(t.ny));
        return;
    }
    b.platte = std::array<double, 2> {*seiten[0], *seiten[1]};
}

// The frame statics reads the first Wert of a point load, and a line load from its first Wert to its second. A line
// load that stops short of a member's end is told: after a change of span its places are the first lines forgotten.
void Lastform(Gang& g, const std::string& typ, const std::vector<std::optional<double>>& stellen, double l)
{
    const std::string anzahl = Anzahl(stellen.size(), "Wert", "Werte");
    if (typ == "Punkt" && stellen.size() != 1)
        g.Fehler("Wert", anzahl, "erwartet einen Wert der Punktlast");
    else if (typ == "Linien" && stellen.size() != 2)
        g.Fehler("Wert", anzahl, "erwartet zwei Werte, am Anfang und am Ende der Linienlast");
    else if (typ == "Linien" && stellen[0] && stellen[1] &&
             std::fabs(*stellen[1] - *stellen[0]) < eingabe::kLageToleranz)
        g.Fehler("x", Zahltext(*stellen[0]) + ", " + Zahltext(*stellen[1]),
                 "erwartet Anfang und Ende der Linienlast an verschiedenen Stellen");
    else if (typ == "Linien" && stellen[0] && stellen[1] && l > 0 &&
             (std::min(*stellen[0], *stellen[1]) > eingabe::kLageToleranz ||
              std::max(*stellen[0], *stellen[1]) < l - eingabe::kLageToleranz))
        g.Warnung("x", Zahltext(*stellen[0]) + ", " + Zahltext(*stellen[1]),
                  "der Stab ist " + Zahltext(l) +
                      " cm lang, die Linienlast wirkt nur auf einem Teil davon (über den ganzen Stab von x = 0 bis " +
                      Zahltext(l) + ")");
}

void Lasten(Gang& g, const Bauteil& b, bool stabstatik)
{
    g.Jedes("Lasten", [&] {
        g.Jedes("Last", [&] {
            const std::string stab = g.Attr("Stab");
            const bool stablast = !stab.empty();
            g.Verweis("Stab", stab, b.staebe, "Stäbe");
            // The frame statics reads these words; a given-force job states its loads another way.
            if (stablast && stabstatik)
                for (const RahmenLastwort& w : kRahmenLastwoerter)
                    g.Wort(w.Feld, g.Attr(w.Feld), w.Woerter);
            const auto daten = b.stabdaten.find(stab);
            const double l = daten != b.stabdaten.end() && stabstatik ? daten->second.laenge : -1;
            std::vector<std::optional<double>> stellen;
            g.Jedes("Wert", [&] {
                // A plate load carries its value in its first Wert, the second gives the opposite corner.
                g.Wert(eingabefeld::LastWert, g.Daten(), stablast || stellen.empty());
                const std::string x = g.Attr("x");
                const std::optional<double> xWert = g.Wert(eingabefeld::LastX, x);
                stellen.push_back(xWert);
                AufDemStab(g, "x", x, xWert, l);
                const std::string y = g.Attr("y");
                const std::optional<double> yWert = g.Wert(eingabefeld::LastY, y);
                if (!stablast && b.platte)
                    AufDerPlatte(g, x, y, xWert, yWert, *b.platte);
            });
            if (stablast && stabstatik)
                Lastform(g, g.Attr("Typ"), stellen, l);
            // The plate statics reads a force at the first Wert's point, or a pressure between two corners.
            if (!stablast && b.platte && (stellen.empty() || stellen.size() > 2))
                g.Fehler("Wert", Anzahl(stellen.size(), "Wert", "Werte"),
                         "erwartet einen Wert (Einzelkraft an seiner Stelle) oder zwei (Flächenlast zwischen zwei "
                         "Ecken)");
        });
    });
}

void Kombinationen(Gang& g, const Bauteil& b)
{
    g.Jedes("Lastfälle", [&] {
        g.Jedes("Kombinationen", [&] {
            g.Jedes("Zustand", [&] {
                g.Verweis("Name", g.Attr("Name"), b.zustaende, "Zustände");
                g.Jedes("Kombination", [&] {
                    g.Jedes("LF", [&] {
                        g.Jedes("Last", [&] {
                            g.Verweis("Name", g.Attr("Name"), b.lastfaelle, "Lastfälle");
                            g.Kindwert(eingabefeld::Faktor);
                            g.Kindwert(eingabefeld::FaktorMin);
                        });
                    });
                });
            });
        });
    });
}

// The deflection limits of each parameter set: a state the document defines, a combination type it uses or
// "Zuwachs", a length; a limit the checks cannot place would leave its check out without a word.
void Durchbiegungsgrenzen(Gang& g, const Bauteil& b)
{
    Namen typen = b.kombinationstypen;
    if (!typen.empty())
        typen.insert("Zuwachs");
    g.Jedes("Parameter", [&] {
        g.Jedes("Parameter", [&] {
            g.Jedes("Zustand", [&] {
                g.Verweis("Name", g.Attr("Name"), b.zustaende, "Zustände");
                g.Jedes("ZulDurchbiegung", [&] {
                    g.Verweis("Typ", g.Attr("Typ"), typen, "Lastfälle/Kombinationen als Typ einer Kombination");
                    g.Wert(eingabefeld::ZulDurchbiegung, g.Daten());
                });
            });
        });
    });
}

// The check definitions of either document: states with their check entries, definitions that switch partial
// checks on, the post-processing. The names the entries use are looked up where the document defines them (the
// run control defines none). Whether an EC2 check is asked for.
bool Nachweise(Gang& g, const Bauteil& b)
{
    bool ec2 = false;
    g.Jedes("Nachweise", [&] {
        const std::string name = g.Attr("Name");
        ec2 = ec2 || name == "EC2";
        const Normwoerter* norm = NormZu(name);
        g.Jedes(nullptr, [&] {
            const std::string tag = g.Tag();
            if (!IstWortAus(kNachweiselemente, tag))
                g.Fehler("", tag, "erwartet ein Element der Nachweise: " + Wortliste(kNachweiselemente));
            if (tag == "Nachweis" && norm)
                g.Wort("Typ", g.Attr("Typ"), norm->schalter);
            if (tag != "Zustand")
                return;
            g.Verweis("Name", g.Attr("Name"), b.zustaende, "Zustände");
            g.Jedes("Nachweis", [&] {
                g.Verweis("Kombination", g.Attr("Kombination"), b.kombinationen, "Lastfälle/Kombinationen");
                if (norm)
                    g.Wort("Typ", g.Attr("Typ"), norm->arten);
            });
        });
    });
    return ec2;
}

void Teilnachweise(Gang& g)
{
    g.Jedes("TeilNachweise", [&] {
        g.Jedes("TeilNachweis", [&] {
            const std::string name = g.Attr("Name");
            if (!EC2TeilnachweisBekannt(name))
                g.Fehler("Name", name, "erwartet den Namen einer Ergebnistabelle des EC2 wie \"T1\" oder \"T1_01\"");
        });
    });
}

// The run control's stage elements, as the run reads them.
void Ablauf(Gang& g)
{
    g.Jedes(nullptr, [&] {
        const std::string tag = g.Tag();
        if (!IstWortAus(kAblaufelemente, tag))
            g.Fehler("", tag, "erwartet ein Element des Ablaufs: " + Wortliste(kAblaufelemente));
        const std::string typ = g.Attr("Typ");
        if (tag == "Ergänzung" && !typ.empty() && !ErgaenzungsZeileZu(typ.c_str()))
            g.Fehler("Typ", typ, "erwartet eine Ergänzung wie \"Positionen\", \"Querschnitt\", \"Bewehrung\"");
    });
}

}  // namespace

Eingabebefund Eingabepruefung(XMLParser& ablauf, XMLParser& eingabe)
{
    Eingabemeldungen m;
    Gang a(ablauf, "Ablauf", m);
    bool stabstatik = false;
    bool plattenstatik = false;
    bool positionenErgaenzt = false;
    if (a.Wurzel()) {
        Ablauf(a);
        stabstatik = ablauf.FindElementWhere("/mavrost/Statik", "Typ", "Stab");
        plattenstatik = ablauf.FindElementWhere("/mavrost/Statik", "Typ", "Fem");
        positionenErgaenzt = ablauf.FindElementWhere("/mavrost/Ergänzung", "Typ", "Positionen");
        if (a.Wurzel())
            Nachweise(a, Bauteil {});
    }
    Gang g(eingabe, "Bauteil", m);
    if (g.Wurzel()) {
        Bauteil b;
        Namen1(g, b);
        Staebe(g, b, stabstatik, positionenErgaenzt);
        Anordnung(g, b);
        if (plattenstatik)
            Platte(g, b);
        Lasten(g, b, stabstatik);
        Kombinationen(g, b);
        Durchbiegungsgrenzen(g, b);
        if (Nachweise(g, b))
            Teilnachweise(g);
    }
    ablauf.RewindToStart();
    eingabe.RewindToStart();
    return {m.Elemente(), m.Warnungen(kEingabeStufe)};
}

Eingabebefund Eingabestufe(XMLParser& ablauf, XMLParser& eingabe, const std::filesystem::path& datenordner)
{
    Eingabebefund befund = Eingabepruefung(ablauf, eingabe);
    if (datenordner.empty())
        befund.fehler = FehlerElement("Der Datenordner des Programms fehlt: erwartet share/mavrost neben dem "
                                      "Programmordner bin oder im Build-Ordner.") +
            befund.fehler;
    if (befund.fehler.empty())
        return befund;
    while (ablauf.FindElement("/mavrost/Analyse"))
        ablauf.RemoveElement();
    ablauf.RewindToStart();
    befund.fehler = FehlerDerStufe(befund.fehler, kEingabeStufe);
    return befund;
}
