#include "app/shell/Ergebnisuebersicht.h"

#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The marks a result table writes in place of a ratio.
constexpr double kWiderstandNull = 9999;
constexpr double kNichtGefuehrt = 1000;
constexpr double kEinwirkungNull = 1001;
// Not computable governs every ratio: it is what the user must see first.
constexpr double kRangUnberechenbar = std::numeric_limits<double>::max();
constexpr const char* kUnberechenbar = "nicht berechenbar";

struct Ort {
    std::string bauteil, stelle;
};

struct Zeile {
    std::string bauteil, tabelle;
    double rang = std::numeric_limits<double>::lowest();
    std::string ausnutzung, stelle, nachweis, kombination;
};

// One utilisation as the table ranks and shows it; nothing for a check not carried out.
std::optional<std::pair<double, std::string>> Bewertung(const XMLParser& doc)
{
    const std::string inhalt = doc.GetContent();
    if (inhalt.find("unendlich") != std::string::npos)
        return std::pair {kRangUnberechenbar, std::string(kUnberechenbar)};
    const std::string auswertung = doc.GetAttribute("Auswertung");
    const std::string gezeigt = doc.GetElementData();
    const std::optional<double> wert = DocumentNumber(auswertung.empty() ? gezeigt : auswertung);
    if (!wert || *wert == kWiderstandNull)
        return std::pair {kRangUnberechenbar, wert ? std::string(kUnberechenbar) : "'" + gezeigt + "'"};
    if (*wert == kNichtGefuehrt)
        return std::nullopt;
    if (*wert == kEinwirkungNull)
        return std::pair {0.0, std::string("0")};
    // Shown to the user, but no search counts it.
    if (TextToInt(doc.GetAttribute("Virtuell")) != 0)
        return std::pair {*wert, gezeigt + " (virtuell)"};
    return std::pair {*wert, gezeigt};
}

class Sammlung {
public:
    explicit Sammlung(XMLParser& doc) : doc_(doc) { DefinitionenLesen(); }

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

    const std::vector<Zeile>& Zeilen() const { return zeilen_; }

private:
    // The combination and extreme value of every check definition, by state and name.
    void DefinitionenLesen()
    {
        doc_.ResetPosition();
        if (!doc_.FindElement("/mavrost"))
            return;
        doc_.IntoElement();
        while (doc_.FindElement("Nachweise")) {
            doc_.IntoElement();
            while (doc_.FindElement("Zustand")) {
                const std::string zustand = doc_.GetAttribute("Name");
                doc_.IntoElement();
                while (doc_.FindElement("Nachweis")) {
                    std::string kombination = doc_.GetAttribute("Kombination");
                    if (const std::string minMax = doc_.GetAttribute("MinMax"); !minMax.empty())
                        kombination += " " + minMax;
                    definitionen_.try_emplace({zustand, doc_.GetAttribute("Name")}, kombination);
                }
                doc_.OutOfElement();
            }
            doc_.OutOfElement();
        }
    }

    void Eintrag(const Ort& ort, const std::string& zustand, const std::string& nachweis)
    {
        doc_.IntoElement();
        while (doc_.FindElement("Erg")) {
            const std::string tabelle = doc_.GetAttribute("Name");
            doc_.IntoElement();
            while (doc_.FindElement("Ausnutzung"))
                if (const auto bewertung = Bewertung(doc_))
                    Eintragen(ort, zustand, nachweis, tabelle, *bewertung);
            doc_.OutOfElement();
        }
        doc_.OutOfElement();
    }

    void Eintragen(const Ort& ort, const std::string& zustand, const std::string& nachweis, const std::string& tabelle,
                   const std::pair<double, std::string>& bewertung)
    {
        const auto [it, neu] = index_.try_emplace({ort.bauteil, tabelle}, zeilen_.size());
        if (neu) {
            zeilen_.emplace_back();
            zeilen_.back().bauteil = ort.bauteil;
            zeilen_.back().tabelle = tabelle;
        }
        Zeile& z = zeilen_[it->second];
        // The first place of the highest value governs.
        if (bewertung.first <= z.rang)
            return;
        z.rang = bewertung.first;
        z.ausnutzung = bewertung.second;
        z.stelle = ort.stelle.empty() ? zustand : ort.stelle + " " + zustand;
        z.nachweis = nachweis;
        const auto d = definitionen_.find({zustand, nachweis});
        z.kombination = d == definitionen_.end() ? "" : d->second;
    }

    XMLParser& doc_;
    std::map<std::pair<std::string, std::string>, std::string> definitionen_;
    std::map<std::pair<std::string, std::string>, std::size_t> index_;
    std::vector<Zeile> zeilen_;
};

// Every state of the current element's children named kind, with the place text each gives.
template <class Stelle> void Zustaende(XMLParser& doc, Sammlung& s, const Ort& ort, const char* art, Stelle stelle)
{
    doc.IntoElement();
    while (doc.FindElement(art)) {
        Ort hier = ort;
        stelle(doc, hier);
        doc.IntoElement();
        while (doc.FindElement("Zustand"))
            s.Zustand(hier);
        doc.OutOfElement();
    }
    doc.OutOfElement();
}

void Staebe(XMLParser& doc, Sammlung& s)
{
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Stäbe"))
        return;
    doc.IntoElement();
    while (doc.FindElement("Stab")) {
        const Ort stab {doc.GetAttribute("Name"), ""};
        doc.IntoElement();
        while (doc.FindElement("Zustand"))
            s.Zustand(stab);
        doc.ResetCurrentPosition();
        while (doc.FindElement("Pos")) {
            const Ort pos {stab.bauteil, "Pos " + doc.GetAttribute("Name")};
            Zustaende(doc, s, pos, "Seite", [](XMLParser& d, Ort& o) {
                if (const std::string seite = d.GetAttribute("Name"); !seite.empty())
                    o.stelle += " " + seite;
            });
        }
        doc.OutOfElement();
    }
}

void KnotenUndGrundbau(XMLParser& doc, Sammlung& s)
{
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Knoten"))
        Zustaende(doc, s, {}, "Knoten", [](XMLParser& d, Ort& o) { o.bauteil = "Knoten " + d.GetAttribute("Name"); });
    doc.ResetPosition();
    if (doc.FindElement("/mavrost"))
        Zustaende(doc, s, {}, "Grundbau", [](XMLParser&, Ort& o) { o.bauteil = "Grundbau"; });
}

std::vector<std::string> Fehlertexte(XMLParser& doc)
{
    // The run gathers every Fehler of the pass as Status/Fehler/Fehler.
    std::vector<std::string> texte;
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost"))
        return texte;
    doc.IntoElement();
    while (doc.FindElement("Status")) {
        doc.IntoElement();
        while (doc.FindElement("Fehler")) {
            doc.IntoElement();
            while (doc.FindElement("Fehler")) {
                const std::string text = doc.GetAttribute("Text"), stufe = doc.GetAttribute("Stufe");
                texte.push_back((stufe.empty() ? "" : "(" + stufe + ") ") + (text.empty() ? doc.GetElemXml() : text));
            }
            doc.OutOfElement();
        }
        doc.OutOfElement();
    }
    return texte;
}

std::string Tabelle(const std::vector<std::array<std::string, 6>>& zeilen)
{
    std::array<std::size_t, 6> breite {};
    for (const auto& z : zeilen)
        for (std::size_t i = 0; i < z.size(); ++i)
            breite[i] = std::max(breite[i], z[i].size());
    std::string text;
    for (const auto& z : zeilen) {
        std::string zeile;
        for (std::size_t i = 0; i < z.size(); ++i)
            zeile += z[i] + std::string(breite[i] - z[i].size() + 2, ' ');
        zeile.erase(zeile.find_last_not_of(' ') + 1);
        text += zeile + "\n";
    }
    return text;
}

}  // namespace

std::string Ergebnisuebersicht(const std::string& ergebnis)
{
    XMLParser doc;
    if (!doc.SetDocumentString(ergebnis))
        return "Ergebnisübersicht: das Ergebnis ist kein lesbares Dokument (" + doc.GetError() + ")\n";
    Sammlung sammlung(doc);
    Staebe(doc, sammlung);
    KnotenUndGrundbau(doc, sammlung);

    std::string text;
    if (sammlung.Zeilen().empty()) {
        text = "Ergebnisübersicht: keine Ergebnistabellen\n";
    } else {
        std::vector<std::array<std::string, 6>> zeilen {
            {"Bauteil", "Tabelle", "Ausnutzung", "Stelle", "Nachweis", "Kombination"}};
        for (const Zeile& z : sammlung.Zeilen())
            zeilen.push_back({z.bauteil, z.tabelle, z.ausnutzung, z.stelle, z.nachweis, z.kombination});
        text = "Ergebnisübersicht\n" + Tabelle(zeilen);
    }
    const std::vector<std::string> fehler = Fehlertexte(doc);
    if (fehler.empty())
        text += "keine Fehler\n";
    for (const std::string& f : fehler)
        text += "Fehler: " + f + "\n";
    return text;
}
