// The form limits and the starting shape that an item's selection parameters hold.
#include "calc/reinforcement/BewAuswahl.h"

#include "calc/reinforcement/BewToleranz.h"
#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <string>

namespace {

using namespace BewWerte;

// The limit after the bar went from diameter ds to d and moved across the layer by verschiebung.
double NeueGrenze(double grenze, const std::string& aendern, double ds, double d, double verschiebung)
{
    if (Gesetzt(ds)) {
        if (aendern == "beiDurchmesser" || aendern == "beiDurmch_u_Lage")
            grenze += ds - d;
        else if (aendern == "beiDurchmesserX2" || aendern == "beiDurmch_u_LageX2")
            grenze += 2 * ds - 2 * d;
    }
    if (Gesetzt(verschiebung) && (aendern == "beiLage" || aendern == "beiDurmch_u_Lage"))
        grenze -= verschiebung;
    return grenze;
}

// The WahlParam text as a document with the navigator inside FormGrenzen; false without one.
bool InFormGrenzen(const Bewehrung& item, CMarkupSTL& doc)
{
    if (!doc.SetDocument(item.WahlParam) || !doc.FindElement("/WahlParam/FormGrenzen"))
        return false;
    doc.IntoElement();
    return true;
}

}  // namespace

void BewAuswahl::PruefeFormGrenzen(Bewehrung& item, double ds, double verschiebung) const
{
    CMarkupSTL doc;
    if (item.Eisen && InFormGrenzen(item, doc)) {
        const double d = item.Eisen->GetDs(0);
        while (doc.FindElement("Länge")) {
            const double grenze =
                NeueGrenze(TextToDouble(doc.GetElementData()), doc.GetAttribute("Ändern"), ds, d, verschiebung);
            Ttext t;
            t.fmtcpy("%.2f", grenze);
            doc.SetElementDataAt(doc.GetCurrentIndex(), t);
        }
        item.WahlParam = doc.GetDocument().c_str();
    }
    BegrenzeSegmente(item);
}

void BewAuswahl::BegrenzeSegmente(Bewehrung& item) const
{
    CMarkupSTL doc;
    BewBiegeform* form = item.Eisen ? item.Eisen->Laengs.Biegeform.get() : nullptr;
    if (!form || !InFormGrenzen(item, doc))
        return;
    while (doc.FindElement("Länge")) {
        const int n = TextToInt(doc.GetAttribute("Segment"));
        const double grenze = TextToDouble(doc.GetElementData());
        // A limit naming a leg the shape lacks has nothing to shorten.
        if (n >= 0 && n < form->AnzahlLaengen() && form->GetLaenge(n) > grenze)
            form->SetLaenge(n, grenze);
    }
}

void BewAuswahl::LeseAusgangsForm(Bewehrung& item) const
{
    CMarkupSTL doc;
    if (!item.Eisen || !doc.SetDocument(item.WahlParam) || !doc.FindElement("/WahlParam/AusgangsForm"))
        return;
    doc.IntoElement();
    while (doc.FindElement("Stab")) {
        BewStab stab;
        doc.SavePosition("PosAusgang");
        try {
            stab.FromXML(doc);
        } catch (const BewLesefehler&) {
            // A starting shape with an empty leg is no shape to start from.
            doc.RestorePosition("PosAusgang");
            continue;
        }
        if (!stab.Biegeform)
            continue;
        if (doc.GetAttribute("Typ") == "Längs")
            item.Eisen->Laengs.SetBiegeform(*stab.Biegeform.get());
        else
            item.Eisen->SetQuerBiegeform(*stab.Biegeform.get());
    }
}
