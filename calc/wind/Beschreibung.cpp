// The description texts of the wind evaluation: coefficients, wall, sides and directions.
#include "calc/wind/Formwerte.h"
#include "calc/wind/WLAuswertung.h"

#include <algorithm>
#include <array>

namespace wind {

namespace {

    bool EinesVon(const std::string& text, std::initializer_list<const char*> werte)
    {
        return std::any_of(werte.begin(), werte.end(), [&](const char* w) { return text == w; });
    }

}  // namespace

std::string WLAuswertung::Beiwerttext(const std::string& d)
{
    if (EinesVon(d, {"e10", "i10"}))
        return " mit globalen Windlasten (cpe 10).";
    if (EinesVon(d, {"e1", "i1"}))
        return " mit lokalen Windlasten (cpe 1).";
    if (d == "Phi")
        return " mit resultierenden Windlasten (cp,net).";
    if (d == "cf")
        return " mit Windlasten aus Kraftbeiwerten (cf).";
    if (EinesVon(d, {"Das", "as", "Was"}))
        return " mit resultierenden Windlasten für die Außenschale (cp,net).";
    if (EinesVon(d, {"Dis", "is", "Wis"}))
        return " mit resultierenden Windlasten für die Innenschale (cp,net).";
    return {};
}

std::string WLAuswertung::Wandtext(const std::string& formName, const std::string& lage, XMLParser& dokument)
{
    const Formwerte form = LeseFormwerte(dokument);
    // A later match overwrites an earlier one.
    std::string wert;
    if (lage == "V" || formName == "Wand vorne")
        wert = form.Wv.Daten;
    if (lage == "H" || formName == "Wand hinten")
        wert = form.Wh.Daten;
    if (lage == "L" || formName == "Wand links" || formName == "Wand tief")
        wert = form.Wl.Daten;
    if (lage == "R" || formName == "Wand rechts" || formName == "Wand hoch")
        wert = form.Wr.Daten;
    if (wert.empty())
        return {};
    if (wert == "0")
        return "volle Wand ";
    return "zu " + wert + "% offene Wand ";
}

std::string WLAuswertung::Lagetext(const std::vector<std::string>& druckbeiwert, const std::vector<std::string>& seite,
                                   const std::vector<std::string>& richtungen)
{
    std::string text;
    std::string seiten;
    for (const std::string& s : seite)
        seiten += s;
    const std::string erster = druckbeiwert.empty() ? std::string() : druckbeiwert.front();
    if (!EinesVon(erster, {"Phi", "cf", "Das", "Was", "as", "Dis", "Wis", "is"})) {
        static const std::array<std::pair<const char*, const char*>, 6> kSeiten {{
            {"oben", " Lasten der Dachoberseite;"},
            {"unten", " Lasten der Dachunterseite;"},
            {"außen", " Lasten der Wandaußenseite;"},
            {"innen", " Lasten der Wandinnenseite;"},
            {"obenunten", " Lasten der Dachoberseite und Dachunterseite überlagert;"},
            {"außeninnen", " Lasten der Wandaußenseite und Wandinnenseite überlagert;"},
        }};
        for (const auto& [s, t] : kSeiten)
            if (seiten == s)
                text += t;
    }
    // No direction (a request's empty list splits into one empty direction), no direction text.
    if (richtungen.empty() || (richtungen.size() == 1 && richtungen.front().empty()))
        return text;
    if (richtungen.front() == "alle")
        return text + " Für alle Anströmrichtungen;";
    if (richtungen.size() == 1)
        return text + " Für die Anströmrichtung von " + richtungen.front() + "°;";
    text += " Für die Anströmrichtungen von ";
    for (std::size_t i = 0; i < richtungen.size(); ++i)
        text += richtungen[i] + "°" + (i + 1 < richtungen.size() ? ", " : ";");
    return text;
}

}  // namespace wind
