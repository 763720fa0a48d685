/*
 * Reads the reinforcement arrangement in two ways that give the same entries: a scan for one name,
 * or an index filled in a single pass. Both enter the arrangement through one helper and fill
 * entries with another. The free lengths are then formed from such an entry and the member's start
 * node, while the corbel loops are read by a walk of their own. The public readers of the
 * arrangement save the parser's position first and restore it at the end.
 */
#include "calc/ec2/EC2Anordnung.h"

#include "calc/ec2/EC2Dokument.h"
#include "calc/ec2/EC2Knoten.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>

namespace {

// Gives the index something to return by reference for an unknown name; it must outlive every
// caller.
const AnordnungsEintrag keinEintrag;

bool InAnordnung(XMLParser& doc)
{
    // The parser's position is lost here and on success ends inside the arrangement, so callers
    // must save it beforehand.
    doc.ResetPosition();
    return doc.FindElement("/mavrost/Bewehrungsanordnung") && doc.IntoElement();
}

// The current arrangement item over e.
void EintragLesen(XMLParser& doc, AnordnungsEintrag& e)
{
    // The entry is written over, not cleared, so several items of one name add up to one entry in
    // which the last value read stands.
    e.Codes.Funktion = TextToInt(doc.GetAttribute("Funktion"));
    e.Codes.ZugDruck = TextToInt(doc.GetAttribute("ZugDruck"));
    e.Codes.Lage = TextToInt(doc.GetAttribute("Lage"));
    doc.IntoElement();
    while (doc.FindElement("Verlegung")) {
        e.verlegt = true;
        doc.IntoElement();
        e.Stab = ec2doc::KindText(doc, "Stab");
        doc.ResetCurrentPosition();
        while (doc.FindElement("Strecke")) {
            doc.IntoElement();
            // A missing end is set to 0 explicitly, because the entry may still hold the value of
            // an earlier stretch.
            for (auto [ende, wert] : {std::pair {"von", &e.von}, std::pair {"bis", &e.bis}})
                if (ec2doc::Hinein(doc, ende)) {
                    *wert = ec2doc::KindZahl(doc, "x");
                    doc.OutOfElement();
                } else {
                    *wert = 0;
                }
            doc.OutOfElement();
        }
        doc.OutOfElement();
    }
    doc.OutOfElement();
}

}  // namespace

AnordnungsEintrag AnordnungLesen(XMLParser& doc, const char* name)
{
    doc.SavePosition("codes");
    AnordnungsEintrag e;
    if (InAnordnung(doc))
        while (doc.FindElementWhere("Bewehrung", "Name", name))
            EintragLesen(doc, e);
    doc.RestorePosition("codes");
    return e;
}

AnordnungsIndex::AnordnungsIndex(XMLParser& doc)
{
    doc.SavePosition("codes");
    // A repeated name finds its existing entry and is read over it, just as the scan by name does.
    if (InAnordnung(doc))
        while (doc.FindElement("Bewehrung"))
            EintragLesen(doc, eintraege_[doc.GetAttribute("Name")]);
    doc.RestorePosition("codes");
}

const AnordnungsEintrag& AnordnungsIndex::Eintrag(const char* name) const
{
    // A found entry is returned by reference into the map, so it is valid only as long as the
    // index lives.
    const auto it = eintraege_.find(name);
    return it == eintraege_.end() ? keinEintrag : it->second;
}

BewCodes codes(XMLParser& doc, const char* name)
{
    return AnordnungLesen(doc, name).Codes;
}

FreieLaengen getx(XMLParser& doc, const AnordnungsEintrag& eintrag, double x)
{
    FreieLaengen l;
    if (!eintrag.verlegt)
        return l;
    const StabKnoten knoten = GetStabKnoten(doc, eintrag.Stab.c_str());
    const double xs = GetKnotenKoord(knoten.Start.c_str(), doc).x;
    // With the member starting at 100, a span from 50 to 400 covers 150 to 500: x = 300 leaves 150
    // before and 200 after. At x = 120, outside the span, the length before is cut to 0 and the
    // one after is 380.
    l.vor = std::max(0.0, x - (xs + eintrag.von));
    l.nach = std::max(0.0, xs + eintrag.bis - x);
    return l;
}

void Getlb(XMLParser& doc, double& lb1, double& lb2)
{
    doc.SavePosition("Getlb");
    if (InAnordnung(doc))
        while (doc.FindElement("Bewehrung")) {
            // Skipped before entering the item, so the calls that enter and leave elements stay
            // paired.
            if (TextToInt(doc.GetAttribute("Funktion")) != 1)
                continue;
            doc.IntoElement();
            while (doc.FindElement("Eisen")) {
                doc.IntoElement();
                while (doc.FindElement("Stab")) {
                    doc.IntoElement();
                    while (doc.FindElementWhere("Biegeform", "Typ", "Konsolenschlaufe")) {
                        doc.IntoElement();
                        while (doc.FindElement("Länge")) {
                            const double lw = TextToNumber(doc.GetAttribute("Lagewinkel"));
                            const double w = TextToNumber(doc.GetAttribute("Winkel"));
                            const double l = TextToNumber(doc.GetElementData());
                            // Only these two pairs of angles count, and the last match wins. The
                            // second length is doubled: 30 at a Lagewinkel of 90 and a Winkel of 0
                            // gives lb2 = 60.
                            if (lw == 0 && w == 90)
                                lb1 = l;
                            else if (lw == 90 && w == 0)
                                lb2 = 2 * l;
                        }
                        doc.OutOfElement();
                    }
                    doc.OutOfElement();
                }
                doc.OutOfElement();
            }
            doc.OutOfElement();
        }
    doc.RestorePosition("Getlb");
}
