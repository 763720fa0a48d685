#include "calc/statics/BerStatik.h"

#include "calc/common/OhneMinusNull.h"
#include "calc/statics/ErgebnisText.h"
#include "calc/statics/Toleranzen.h"
#include "xml/XMLParser.h"

#include <cmath>
#include <cstring>

BerStatik::~BerStatik() = default;

Ttext StatikWert(double wert, const char* typ)
{
    Ttext text;
    if (std::fabs(wert) < statik::kNull)
        text = "0";
    else if (std::strcmp(typ, "F") == 0)
        text.fmtcpy("%4.2f", wert);
    else if (std::strcmp(typ, "M") == 0)
        text.fmtcpy("%4.0f", wert);
    else
        text.fmtcpy("%4.5f", wert);
    OhneMinusNull(text);
    return text;
}

namespace {

int ZahlDerKinder(XMLParser& doc, const char* name)
{
    int n = 0;
    doc.RestartChildSearch();
    while (doc.FindElement(name))
        ++n;
    doc.RestartChildSearch();
    return n;
}

// Inserts the text as last children of the index-th (or, for -1, of every)
// child element of that name of the current parent.
void AlsLetzteKinder(XMLParser& doc, const char* name, int index, const Ttext& text)
{
    doc.RestartChildSearch();
    for (int i = 0; doc.FindElement(name); ++i)
        if (index < 0 || i == index)
            doc.AddSubDocument(text, CMarkupSTL::InsertAsChild);
    doc.RestartChildSearch();
}

void KnotenZweig(XMLParser& doc, const ErgebnisSchreiber& schreiber)
{
    if (!doc.FindElement("/mavrost/Knoten"))
        return;
    doc.IntoElement();
    NamensListe& namen = schreiber.modell.Namen;
    for (const KnotenMaxMin& knoten : schreiber.modell.Knoten) {
        doc.RestartChildSearch();
        if (!doc.FindElementWhere("Knoten", "Name", static_cast<const char*>(knoten.Name)))
            continue;
        doc.IntoElement();
        for (const ZustandMaxMin& zustand : knoten.Zustaende) {
            doc.RestartChildSearch();
            if (!doc.FindElementWhere("Zustand", "Name", static_cast<const char*>(namen.Name(zustand.Name))))
                continue;
            doc.IntoElement();
            if (doc.FindElement("Statik")) {
                Ttext text = schreiber.KnotenStatik(zustand);
                if (text.Length() > 0) {
                    doc.IntoElement();
                    doc.AddSubDocument(text, CMarkupSTL::InsertBefore);
                    doc.OutOfElement();
                }
            }
            doc.OutOfElement();
        }
        doc.OutOfElement();
    }
    doc.OutOfElement();
}

void SeiteSchreiben(XMLParser& doc, const ErgebnisSchreiber& schreiber, const PosMaxMin& pos, std::size_t k,
                    const std::string& auflagerPos, int vorhandeneSeiten)
{
    const std::size_t n = pos.Seiten.size();
    const Ttext inhalt = schreiber.SeitenInhalt(pos.Seiten[k]);
    if (vorhandeneSeiten == 0) {
        doc.AddSubDocument(SeitenElement(inhalt, n, k, auflagerPos.c_str()));
    } else if (n >= 2) {
        if (k < 2)
            AlsLetzteKinder(doc, "Seite", static_cast<int>(k), inhalt);
    } else {
        AlsLetzteKinder(doc, "Seite", -1, inhalt);
    }
}

const PosMaxMin* PositionZu(const StabMaxMin& stab, NamensListe& namen, const std::string& name)
{
    for (const PosMaxMin& pos : stab.Positionen)
        if (namen.Name(pos.Name) == name.c_str())
            return &pos;
    return nullptr;
}

void StabZweig(XMLParser& doc, const ErgebnisSchreiber& schreiber)
{
    if (!doc.FindElement("/mavrost/Stäbe"))
        return;
    doc.IntoElement();
    while (doc.FindElement("Stab")) {
        const std::string stabName = doc.GetAttribute("Name");
        for (const StabMaxMin& stab : schreiber.modell.Staebe) {
            if (stab.Name != stabName.c_str())
                continue;
            doc.IntoElement();
            while (doc.FindElement("Pos")) {
                const PosMaxMin* pos = PositionZu(stab, schreiber.modell.Namen, doc.GetAttribute("Name"));
                if (!pos) {
                    doc.RemoveElement();
                    continue;
                }
                const std::string auflagerPos = doc.GetAttribute("AuflagerPos");
                doc.IntoElement();
                const int vorhanden = ZahlDerKinder(doc, "Seite");
                for (std::size_t k = 0; k < pos->Seiten.size(); ++k)
                    SeiteSchreiben(doc, schreiber, *pos, k, auflagerPos, vorhanden);
                doc.OutOfElement();
            }
            doc.OutOfElement();
        }
    }
    doc.OutOfElement();
}

}  // namespace

bool BerStatik::ToXML(XMLParser& dokument, MaxMinModell& modell, bool mitMax, bool mitMin)
{
    const ErgebnisSchreiber schreiber {modell, mitMax, mitMin};
    dokument.SavePosition("tmpToXML");
    KnotenZweig(dokument, schreiber);
    dokument.RestorePosition("tmpToXML");
    StabZweig(dokument, schreiber);
    return dokument.RestorePosition("tmpToXML");
}
