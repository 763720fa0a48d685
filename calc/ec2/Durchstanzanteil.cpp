#include "calc/ec2/Durchstanzanteil.h"

#include "calc/concrete/Ausnutzungsquote.h"
#include "calc/ec2/EC2Toleranz.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

const char* const kHinweis =
    "<Text>Die Aufteilung der Belastung in Schub- und Stanzanzeil erfolgt im Verhältnis der Lasteinflussflächen im "
    "kritischen Rundschnitt.</Text>";
// The link spacing of the requirement, a share of the depth.
constexpr double abstandsAnteil = 0.75;

constexpr auto Null = EC2Tol::istNull;

// Into the first Erg of that name; false without one.
bool ZurTabelle(XMLParser& doc, const char* name)
{
    doc.ResetPosition();
    return doc.FindElementWhere("//Erg", "Name", name);
}

void Hinweis(XMLParser& doc)
{
    doc.SavePosition("Erg");
    if (doc.IntoElement() && doc.FindElement("Info") && doc.IntoElement())
        doc.AddSubDocument(kHinweis);
    doc.RestorePosition("Erg");
}

void Anfuegen(XMLParser& doc, const Ttext& text)
{
    doc.SavePosition("Erg");
    doc.IntoElement();
    doc.AddSubDocument(text);
    doc.RestorePosition("Erg");
}

// The tables' text as the document holds it now, with their rows: the changes touch no utilisation.
Tabellentext Ergaenzt(Tabellentext tabellen, XMLParser& doc)
{
    doc.ResetPosition();
    doc.FindElement("/Tabellen");
    static_cast<Ttext&>(tabellen) = doc.GetContent().c_str();
    return tabellen;
}

}  // namespace

double Schubanteil(const Ttext& typ, double reduktion, double abstand, double flaeche)
{
    if (typ == "Rund" && !Null(reduktion))
        return 1;
    if (Null(flaeche))
        return 0;
    return reduktion * abstand / flaeche;
}

Tabellentext DstTabellenErgaenzen(Tabellentext tabellen, const DstTabellenwerte& w)
{
    XMLParser doc;
    if (!doc.SetDocumentString(std::string("<Tabellen>") + static_cast<const char*>(tabellen) + "</Tabellen>"))
        return tabellen;
    if (ZurTabelle(doc, "T2") && w.T2 > 1 && !Null(w.rezT2) && Null(w.asw2)) {
        Hinweis(doc);
        if (1 / w.rezT2 > 1) {
            Ttext a;
            a.fmtcpy("<AusBewehrungen><Add Typ='Dst' d='%.2f' uBew='%.2f' s='%.2f'></Add></AusBewehrungen>", w.d,
                     w.uBew, std::floor(abstandsAnteil * w.d));
            Anfuegen(doc, a);
        }
    }
    if (ZurTabelle(doc, "T4")) {
        doc.SavePosition("T4");
        if (doc.IntoElement() && doc.FindElement("AusBewehrungen"))
            doc.RemoveElement();
        doc.RestorePosition("T4");
        if (w.T4 > 1 && !Null(w.rezT4) && !Null(w.asw2)) {
            Hinweis(doc);
            if (1 / w.rezT4 > 1) {
                Ttext a;
                a.fmtcpy("<AusBewehrungen><Bewehrung Typ='DstStanz' Wahl='ja'><Faktor>%.2f</Faktor></Bewehrung>"
                         "</AusBewehrungen>",
                         1 / w.rezT4);
                Anfuegen(doc, a);
            }
        }
    }
    return Ergaenzt(std::move(tabellen), doc);
}

DstBuegelzahl DstBuegelAnzahl(double aswErf, double s, double ds, double c1, double c2, bool rechteck, double winkel)
{
    DstBuegelzahl z;
    if (c2 < 1)
        return z;
    z.Gesetzt = true;
    // A two-legged link.
    const double A = 2 * std::numbers::pi * (ds / 2) * (ds / 2);
    const double n = std::ceil(Ausnutzungsquote::Quote(aswErf * s / 100, A));
    // c2 c1 / (c1 + n) of whole counts: c2 / ((c1 + n) / c1) rounds 15 down to 14.999... (35, 3, 4).
    const double r = Null(c1) || Null(c1 + n) ? 0 : std::floor(c2 * c1 / (c1 + n));
    const double n2 = std::max(c2 - r, n);
    if (rechteck) {
        z.Anzahl = static_cast<int>(n2);
        z.Ergebnis = winkel == 0 ? c2 - n2 : c1;
    } else {
        z.Anzahl = static_cast<int>(c2);
        z.Ergebnis = winkel != 0 ? c1 : c2;
    }
    if (z.Ergebnis <= 0)
        z.Ergebnis = 1;
    return z;
}

Tabellentext AserfGeteilt(Tabellentext tabellen, double f)
{
    XMLParser doc;
    if (Null(f) ||
        !doc.SetDocumentString(std::string("<Tabellen>") + static_cast<const char*>(tabellen) + "</Tabellen>"))
        return tabellen;
    while (doc.FindElement("//Aserf")) {
        Ttext wert;
        wert.fmtcpy("%.2f", TextToDouble(doc.GetElementData()) / f);
        doc.SetElementDataAt(doc.GetCurrentIndex(), wert);
    }
    return Ergaenzt(std::move(tabellen), doc);
}
