// The EC2 selection pass: strut values, requirements with Add, removals, the choice from the lists
// with the move of the inner layouts, the component generator and the write-back.
#include "calc/ec2/BerWahlEC2.h"

#include "calc/checkbase/Fehler.h"
#include "calc/ec2/EC2Wahlanforderungen.h"
#include "calc/reinforcement/BewAuswahl.h"
#include "calc/reinforcement/BewBauteil.h"
#include "calc/reinforcement/BewWahlWerte.h"
#include "calc/reinforcement/Bewehrung.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kDruckstrebeFehlt = "Betondruckstrebe nicht ausreichend!";

// The Theta values of every strut list, in document order.
std::vector<double> Druckstrebenliste(CMarkupSTL& input)
{
    std::vector<double> liste;
    input.ResetPosition();
    if (!input.FindElement("/mavrost/Wahldaten/Listen") || !input.IntoElement())
        return liste;
    while (input.FindElementWhere("Liste", "Typ", "Druckstrebe")) {
        input.IntoElement();
        while (input.FindElement("Theta"))
            liste.push_back(TextToDouble(input.GetElementData()));
        input.OutOfElement();
    }
    return liste;
}

// Every parameter set of that name with a Druckstrebe/Theta gets t.
void SetzeTheta(CMarkupSTL& doc, const std::string& name, double t)
{
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Parameter") || !doc.IntoElement())
        return;
    Ttext wert;
    wert.fmtcpy("%f", t);
    while (doc.FindElementWhere("Parameter", "Name", name)) {
        doc.SavePosition("PosTheta");
        if (doc.IntoElement() && doc.FindElement("Druckstrebe") && doc.IntoElement() && doc.FindElement("Theta"))
            doc.SetElementDataAt(doc.GetCurrentIndex(), wert);
        doc.RestorePosition("PosTheta");
    }
}

// A step's answer joins the pass's; one the pass has already given is not told twice (both
// rounds of the choice miss the same lists, both readers the same item).
void Dazu(std::string& text, const Ttext& t)
{
    const std::string_view neu(t, t.Length());
    if (text.find(neu) == std::string::npos)
        text += neu;
}

// The arrangement of the document; an item it cannot read turns into the reader's Fehler.
Bewehrungsanordnung Anordnung(CMarkupSTL& doc, std::string& text)
{
    Bewehrungsanordnung a;
    text += FehlerElemente(BewehrungsanordnungFromXML(doc, a));
    return a;
}

// Moves the layouts of the items chosen after the edge items by the growth of the edge bars.
void VerschiebeInnere(CMarkupSTL& pass, Bewehrungsanordnung& anordnung, double randAlt, double buegelAlt)
{
    const double dRand = anordnung.GetMaxDsRand() - randAlt;
    const double dBuegel = anordnung.GetMaxDs(3) - buegelAlt;
    const bool platte = EC2IstPlatte(pass);
    for (Bewehrung& b : anordnung.Bewehrungen) {
        if (b.Rand)
            continue;
        const bool stuetze = b.Funktion == 12 || b.Funktion == 13 || b.Funktion == 14;
        const double delta = stuetze ? dBuegel : dRand;
        const bool moveX = stuetze || std::string_view(BewWerte::FormTyp(b)) != "Gerade";
        const bool moveY = stuetze || !platte;
        BewAuswahl auswahl;
        auswahl.GetReferenzpunkt(pass, b);
        const B3dPoint& r = auswahl.Referenzpunkt;
        for (Besitz<BewVerlegung>& v : b.Verlegungen) {
            v->Anpassen(delta, r.x, r.y, r.z, moveX, moveY);
            if (b.Funktion == 2 && v->GetAbstand() > v->GetLaenge())
                v->SetAbstand(std::floor(v->GetLaenge()) + 2);
        }
    }
}

// The punching perimeter of the pass goes into the base document for the later passes.
void UebernimmRundschnitt(CMarkupSTL& pass, CMarkupSTL& basis)
{
    pass.ResetPosition();
    if (!pass.FindElement("/mavrost/Parameter/Parameter/Allgemein/Rundschnitt"))
        return;
    const std::string rundschnitt = pass.GetElemXml();
    basis.ResetPosition();
    if (basis.FindElement("/mavrost/Parameter/Parameter/Allgemein/Rundschnitt"))
        basis.RemoveElement();
    basis.ResetPosition();
    if (basis.FindElement("/mavrost/Parameter/Parameter/Allgemein") && basis.IntoElement())
        basis.AddSubDocument(rundschnitt.c_str());
}

}  // namespace

Ttext BerWahlEC2::Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext&)
{
    EC2Positionshalter halter(input, "PosWahlEC2");
    std::string text(LadeDruckstrebenListe(input, pass, basis));
    Dazu(text, LeseAnalyse(input, pass));
    EntferneBewehrungen(input, pass);

    Bewehrungsanordnung anordnung = Anordnung(pass, text);
    const double randAlt = anordnung.GetMaxDsRand();
    const double buegelAlt = anordnung.GetMaxDs(3);
    Dazu(text, WahlNachListen(input, pass, anordnung, true));
    VerschiebeInnere(pass, anordnung, randAlt, buegelAlt);
    Dazu(text, WahlNachListen(input, pass, anordnung, false));
    const std::unique_ptr<BewBauteil> bauteil = ErzeugeBauteil(pass);
    Dazu(text, bauteil->Erzeugen(pass, anordnung.Bewehrungen));

    if (text.empty()) {
        SchreibeAnordnung(pass, anordnung);
        SchreibeAnordnung(basis, anordnung);
        UebernimmRundschnitt(pass, basis);
    }
    return Ttext(text.c_str());
}

Ttext BerWahlEC2::LadeDruckstrebenListe(CMarkupSTL& input, CMarkupSTL& pass, CMarkupSTL& basis)
{
    EC2Positionshalter halter(input, "PosDruckstreben");
    const std::vector<double> liste = Druckstrebenliste(input);
    std::string text;
    for (EC2Wahlanforderung& a : EC2WahlanforderungenLesen(input)) {
        if (a.Tag != "Druckstrebe")
            continue;
        // Without a list there is no strut value to raise the requirement to.
        if (liste.empty()) {
            text = FehlerElement(kDruckstrebeFehlt);
            continue;
        }
        EC2Wahlanforderung theta;
        double t = a.Kind("Theta", theta) ? TextToDouble(theta.Daten()) : 0;
        if (t > liste.back()) {
            text = FehlerElement(kDruckstrebeFehlt);
            t = liste.back();
        }
        for (double w : liste)
            if (w >= t) {
                t = w;
                break;
            }
        SetzeTheta(pass, a.Attr("Name"), t);
        SetzeTheta(basis, a.Attr("Name"), t);
    }
    return Ttext(text.c_str());
}

void BerWahlEC2::EntferneBewehrungen(CMarkupSTL& input, CMarkupSTL& pass)
{
    const std::vector<EC2Wahlanforderung> anforderungen = EC2WahlanforderungenLesen(input);
    if (anforderungen.empty())
        return;
    Bewehrungsanordnung a;
    // An arrangement that cannot be read whole is never written back: items would be lost.
    if (!BewehrungsanordnungFromXML(pass, a).empty())
        return;
    bool entfernt = false;
    for (const EC2Wahlanforderung& r : anforderungen) {
        const std::string rem = r.Attr("Rem");
        if (r.Tag != "Bewehrung" || rem.empty())
            continue;
        entfernt |= std::erase_if(a.Bewehrungen, [&rem](const Bewehrung& b) { return b.Name == rem.c_str(); }) > 0;
    }
    if (entfernt)
        SchreibeAnordnung(pass, a);
}

void BerWahlEC2::SchreibeAnordnung(CMarkupSTL& doc, const Bewehrungsanordnung& anordnung)
{
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Bewehrungsanordnung"))
        doc.RemoveElement();
    doc.ResetPosition();
    if (doc.FindElement("/mavrost") && doc.IntoElement())
        doc.AddSubDocument(anordnung.ToXML());
    doc.ResetPosition();
}

std::unique_ptr<BewBauteil> BerWahlEC2::ErzeugeBauteil(CMarkupSTL& pass)
{
    pass.ResetPosition();
    const std::string typ =
        pass.FindElement("/mavrost/Konstruktionsregeln/Konstruktionsregel") ? pass.GetAttribute("Typ") : std::string();
    return BewBauteilCreate(typ);
}
