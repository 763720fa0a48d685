#include "app/shell/Ergebnisstand.h"

#include "app/shell/Tabellennamen.h"
#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/pipeline/Eingabepruefung.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <charconv>
#include <map>
#include <optional>
#include <utility>

namespace {

std::string Fest(double wert, int stellen)
{
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
    return fehler == std::errc() ? std::string(puffer, ende) : std::string();
}

// Member places are written in cm; the summary speaks m.
std::string Meter(const std::string& cm)
{
    const std::optional<double> wert = DocumentNumber(cm);
    return wert ? Fest(*wert / 100, 2) : cm;
}

struct Ort {
    std::string bauteil;
    std::size_t folge = 0;
    std::string stelle;
};

struct Definition {
    std::string norm, kombination;
};

Tabellenwert Bewertung(const XMLParser& doc)
{
    Tabellenwert w;
    if (doc.GetContent().find("unendlich") != std::string::npos) {
        w.art = Wertart::NichtBerechenbar;
        return w;
    }
    const std::string auswertung = doc.GetAttribute("Auswertung");
    w.text = doc.GetElementData();
    const std::optional<double> wert = DocumentNumber(auswertung.empty() ? w.text : auswertung);
    if (!wert) {
        w.art = Wertart::KeineZahl;
        return w;
    }
    w.wert = *wert;
    if (*wert == ausnutzung::nichtBerechenbar)
        w.art = Wertart::NichtBerechenbar;
    else if (*wert == ausnutzung::nichtNachweisbar)
        w.art = Wertart::NichtBerechnet;
    else if (*wert == ausnutzung::ohneEinwirkung) {
        w.art = Wertart::OhneLast;
        w.wert = 0;
    } else if (const int virtuell = TextToInt(doc.GetAttribute("Virtuell")); virtuell == 1)
        w.art = Wertart::Hinweis;
    else if (virtuell != 0)
        w.art = Wertart::Marke;
    return w;
}

class Leser {
public:
    Leser(XMLParser& doc, Ergebnisstand& stand) : doc_(doc), stand_(stand) { DefinitionenLesen(); }

    // At a Zustand element holding the check entries of one place.
    void Zustand(const Ort& ort)
    {
        const std::string zustand = doc_.GetAttribute("Name");
        doc_.IntoElement();
        while (doc_.FindElement("Nachweis")) {
            doc_.IntoElement();
            while (doc_.FindElement("Nachweis"))
                Eintrag(ort, zustand, doc_.GetAttribute("Name"));
            doc_.OutOfElement();
        }
        doc_.OutOfElement();
    }

private:
    // The norm, combination and extreme value of every check definition, by state and name.
    void DefinitionenLesen()
    {
        doc_.ResetPosition();
        if (!doc_.FindElement("/mavrost"))
            return;
        doc_.IntoElement();
        while (doc_.FindElement("Nachweise")) {
            const std::string norm = doc_.GetAttribute("Name");
            doc_.IntoElement();
            while (doc_.FindElement("Zustand")) {
                const std::string zustand = doc_.GetAttribute("Name");
                doc_.IntoElement();
                while (doc_.FindElement("Nachweis")) {
                    std::string kombination = doc_.GetAttribute("Kombination");
                    if (const std::string minMax = doc_.GetAttribute("MinMax"); !minMax.empty())
                        kombination += " " + minMax;
                    definitionen_.try_emplace({zustand, doc_.GetAttribute("Name")}, Definition {norm, kombination});
                }
                doc_.OutOfElement();
            }
            doc_.OutOfElement();
        }
    }

    void Eintrag(const Ort& ort, const std::string& zustand, const std::string& nachweis)
    {
        const auto d = definitionen_.find({zustand, nachweis});
        doc_.IntoElement();
        while (doc_.FindElement("Erg")) {
            const std::string tabelle = doc_.GetAttribute("Name");
            doc_.IntoElement();
            while (doc_.FindElement("Ausnutzung")) {
                Tabellenwert w = Bewertung(doc_);
                if (w.art == Wertart::NichtBerechnet)
                    w.formel = Formel();
                w.bauteil = ort.bauteil;
                w.bauteilFolge = ort.folge;
                w.stelle = ort.stelle;
                w.tabelle = tabelle;
                if (d != definitionen_.end()) {
                    w.norm = d->second.norm;
                    w.kombination = d->second.kombination;
                }
                if (w.kombination.empty())
                    w.kombination = zustand;
                stand_.werte.push_back(std::move(w));
            }
            doc_.OutOfElement();
        }
        doc_.OutOfElement();
    }

    // The Formel of the table whose Ausnutzung the cursor stands at.
    std::string Formel()
    {
        doc_.SavePosition("Ausnutzung");
        doc_.ResetCurrentPosition();
        const std::string formel = doc_.FindElement("Formel") ? doc_.GetElementData() : std::string();
        doc_.RestorePosition("Ausnutzung");
        return formel;
    }

    XMLParser& doc_;
    Ergebnisstand& stand_;
    std::map<std::pair<std::string, std::string>, Definition> definitionen_;
};

// The place of a position: x along the member, or x/y of a plate node, in m.
std::string Stelle(const XMLParser& doc)
{
    const std::string x = doc.GetAttribute("x"), y = doc.GetAttribute("y");
    if (x.empty())
        return "Pos " + doc.GetAttribute("Name");
    if (!y.empty() && doc.GetAttribute("z").empty())
        return "x/y = " + Meter(x) + "/" + Meter(y) + " m";
    return "x = " + Meter(x) + " m";
}

// Every state of the current element's children named kind, with the place each gives.
template <class Stellengeber>
void Zustaende(XMLParser& doc, Leser& leser, const Ort& ort, const char* art, Stellengeber stelle)
{
    doc.IntoElement();
    while (doc.FindElement(art)) {
        Ort hier = ort;
        stelle(doc, hier);
        doc.IntoElement();
        while (doc.FindElement("Zustand"))
            leser.Zustand(hier);
        doc.OutOfElement();
    }
    doc.OutOfElement();
}

void Staebe(XMLParser& doc, Leser& leser, std::size_t& folge)
{
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Stäbe"))
        return;
    doc.IntoElement();
    while (doc.FindElement("Stab")) {
        const Ort stab {doc.GetAttribute("Name"), folge++, ""};
        doc.IntoElement();
        while (doc.FindElement("Zustand"))
            leser.Zustand(stab);
        doc.ResetCurrentPosition();
        while (doc.FindElement("Pos")) {
            const Ort pos {stab.bauteil, stab.folge, Stelle(doc)};
            Zustaende(doc, leser, pos, "Seite", [](XMLParser& d, Ort& o) {
                if (const std::string seite = d.GetAttribute("Name"); !seite.empty())
                    o.stelle += " " + seite;
            });
        }
        doc.OutOfElement();
    }
}

void KnotenUndGrundbau(XMLParser& doc, Leser& leser, std::size_t& folge)
{
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Knoten"))
        Zustaende(doc, leser, {}, "Knoten", [&folge](XMLParser& d, Ort& o) {
            o.bauteil = "Knoten " + d.GetAttribute("Name");
            o.folge = folge++;
            if (!d.GetAttribute("x").empty())
                o.stelle = Stelle(d);
        });
    doc.ResetPosition();
    if (doc.FindElement("/mavrost"))
        Zustaende(doc, leser, {}, "Grundbau", [&folge](XMLParser&, Ort& o) {
            o.bauteil = "Grundbau";
            o.folge = folge;
        });
}

void Fehlertexte(XMLParser& doc, Ergebnisstand& stand)
{
    // The run gathers every Fehler of the pass as Status/Fehler/Fehler, the warnings as Status/Warnungen/Warnung.
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost"))
        return;
    doc.IntoElement();
    while (doc.FindElement("Status")) {
        doc.IntoElement();
        for (const auto& [zweig, element, texte] :
             {std::tuple("Fehler", "Fehler", &stand.fehler), std::tuple("Warnungen", "Warnung", &stand.warnungen)}) {
            doc.ResetCurrentPosition();
            while (doc.FindElement(zweig)) {
                doc.IntoElement();
                while (doc.FindElement(element)) {
                    const std::string text = doc.GetAttribute("Text"), stufe = doc.GetAttribute("Stufe");
                    stand.abgelehnt = stand.abgelehnt || (texte == &stand.fehler && stufe == kEingabeStufe);
                    texte->push_back((stufe.empty() ? "" : "(" + stufe + ") ") +
                                     (text.empty() ? doc.GetElemXml() : text));
                }
                doc.OutOfElement();
            }
        }
        doc.OutOfElement();
    }
}

std::string Knapp(const std::string& text)
{
    std::string aus;
    for (const char c : text)
        if (c != ' ' || (!aus.empty() && aus.back() != ' '))
            aus += c;
    while (!aus.empty() && aus.back() == ' ')
        aus.pop_back();
    return aus;
}

// Each item of the arrangement with its bars: "B1: 2 Ø 25 (9.82 cm²)".
std::vector<std::string> Bewehrung(XMLParser& doc)
{
    std::vector<std::string> posten;
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Bewehrungsanordnung"))
        return posten;
    doc.IntoElement();
    while (doc.FindElement("Bewehrung")) {
        const std::string flaeche = Knapp(doc.GetAttribute("Asvorh"));
        if (flaeche.empty())
            continue;
        const std::string info = doc.GetAttribute("Info");
        posten.push_back(doc.GetAttribute("Name") + ": " + Knapp(info.substr(0, info.find('('))) + " (" + flaeche +
                         " " + doc.GetAttribute("InfoEH") + ")");
    }
    return posten;
}

}  // namespace

std::pair<int, double> Tabellenwert::Rang() const
{
    if (art == Wertart::Hinweis)
        return {0, wert};
    return Berechenbar() ? std::pair {1, wert} : std::pair {2, 0.0};
}

std::string Tabellenwert::Gezeigt() const
{
    switch (art) {
    case Wertart::NichtBerechnet:
        if (norm.empty() || norm == "EC2")
            return "nicht berechnet";
        return formel.empty() ? "nicht geführt" : "nicht geführt: " + formel;
    case Wertart::NichtBerechenbar:
        return "nicht berechenbar";
    case Wertart::KeineZahl:
        return "keine Zahl '" + text + "'";
    case Wertart::OhneLast:
        return Fest(0, 3) + " (ohne Last)";
    case Wertart::Marke:
        return Fest(wert, 3) + " (virtuell)";
    case Wertart::Hinweis:
        return Fest(wert, 3) + " (Hinweis)";
    case Wertart::Zahl:
        break;
    }
    return Fest(wert, 3);
}

std::string Tabellenwert::Beschreibung() const
{
    std::string text = bauteil + " " + tabelle;
    if (const std::string_view name = Tabellenname(norm, tabelle); !name.empty())
        text.append(" ").append(name);
    text.append(" ").append(Gezeigt());
    if (!stelle.empty())
        text.append(" bei ").append(stelle);
    return text.append(", ").append(kombination);
}

const Tabellenwert* Ergebnisstand::Massgebend() const
{
    const Tabellenwert* m = nullptr;
    for (const Tabellenwert& w : werte)
        if (!m || w.Rang() > m->Rang())
            m = &w;
    return m;
}

Ergebnisstand ErgebnisLesen(XMLParser& doc)
{
    Ergebnisstand stand;
    std::size_t folge = 0;
    {
        Leser leser(doc, stand);
        Staebe(doc, leser, folge);
        KnotenUndGrundbau(doc, leser, folge);
    }
    Fehlertexte(doc, stand);
    stand.bewehrung = Bewehrung(doc);
    doc.ResetPosition();
    return stand;
}

Ergebnisstand ErgebnisLesen(const std::string& ergebnis)
{
    XMLParser doc;
    if (!doc.SetDocumentString(ergebnis)) {
        Ergebnisstand stand;
        stand.lesbar = false;
        stand.lesefehler = doc.GetError();
        return stand;
    }
    return ErgebnisLesen(doc);
}
