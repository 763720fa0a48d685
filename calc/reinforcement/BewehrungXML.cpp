// Reading the reinforcement arrangement of a component document.
#include "calc/reinforcement/BewehrungXML.h"

#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Inside an element: finds a child, searching from the first one.
bool Kind(CMarkupSTL& doc, const char* name)
{
    doc.ResetCurrentPosition();
    return doc.FindElement(name);
}

double KindZahl(CMarkupSTL& doc, const char* name)
{
    return Kind(doc, name) ? TextToDouble(doc.GetElementData()) : 0;
}

double Attribut(CMarkupSTL& doc, const char* name)
{
    return TextToDouble(doc.GetAttribute(name));
}

B3dPoint Punkt(CMarkupSTL& doc, const char* name)
{
    B3dPoint p;
    if (Kind(doc, name)) {
        doc.IntoElement();
        p = {KindZahl(doc, "x"), KindZahl(doc, "y"), KindZahl(doc, "z")};
        doc.OutOfElement();
    }
    return p;
}

// On the element holding von and bis.
void StreckeFromXML(CMarkupSTL& doc, BewStrecke& s)
{
    doc.IntoElement();
    s.von = Punkt(doc, "von");
    s.bis = Punkt(doc, "bis");
    doc.OutOfElement();
}

void DefinitionFromXML(CMarkupSTL& doc, BewDefinition& d)
{
    d.Name = doc.GetAttribute("Name").c_str();
    doc.IntoElement();
    // Each value is looked up on its own, so the order of the children does not matter.
    d.As = Kind(doc, "As") ? TextToDouble(doc.GetElementData()) : 0;
    d.ds = Kind(doc, "ds") ? TextToDouble(doc.GetElementData()) : 0;
    d.Gewicht = Kind(doc, "Gewicht") ? TextToDouble(doc.GetElementData()) : 0;
    d.Lagerlaenge = Kind(doc, "Lagerlänge") ? TextToDouble(doc.GetElementData()) : 0;
    doc.OutOfElement();
}

BewLaenge* LaengeFromXML(CMarkupSTL& doc)
{
    BewLaenge* l = nullptr;
    if (doc.GetAttribute("Typ") == "Bogen") {
        auto* b = new BewBogen;
        b->StartWinkel = Attribut(doc, "StartWinkel");
        b->DeltaWinkel = Attribut(doc, "DeltaWinkel");
        l = b;
    } else {
        auto* g = new BewGerade;
        g->Winkel = Attribut(doc, "Winkel");
        l = g;
    }
    l->Tragend = doc.GetAttribute("Tragend") != "nein";
    l->Lagewinkel = Attribut(doc, "Lagewinkel");
    const std::string daten = doc.GetElementData();
    if (daten.empty()) {
        delete l;
        throw std::runtime_error("Eine Länge der Biegeform hat keinen Wert");
    }
    const bool zahl = (daten[0] >= '0' && daten[0] <= '9') || daten[0] == '-';
    if (auto* b = dynamic_cast<BewBogen*>(l)) {
        if (zahl)
            b->Radius = TextToDouble(daten);
        else
            b->Variable = daten.c_str();
    } else {
        static_cast<BewGerade*>(l)->Laenge = zahl ? TextToDouble(daten) : 0;
        l->Variable = zahl ? "" : daten.c_str();
    }
    return l;
}

void BiegeformFromXML(CMarkupSTL& doc, BewBiegeform& form)
{
    doc.IntoElement();
    form.Einfuegepunkt = Kind(doc, "Einfügepunkt") ? TextToInt(doc.GetElementData()) : 0;
    doc.ResetCurrentPosition();
    while (doc.FindElement("Länge"))
        form.Laengen.emplace_back(LaengeFromXML(doc));
    doc.OutOfElement();
}

void StabFromXML(CMarkupSTL& doc, BewStab& stab)
{
    doc.IntoElement();
    stab.lbdBeginn = KindZahl(doc, "lbdBeginn");
    stab.lbdEnde = KindZahl(doc, "lbdEnde");
    if (Kind(doc, "Definition")) {
        stab.Definition.reset(new BewDefinition);
        DefinitionFromXML(doc, *stab.Definition.get());
    }
    if (Kind(doc, "Biegeform") && !doc.GetAttribute("Typ").empty()) {
        stab.Biegeform.reset(new BewBiegeform);
        stab.Biegeform->Typ = doc.GetAttribute("Typ").c_str();
        BiegeformFromXML(doc, *stab.Biegeform.get());
    }
    doc.OutOfElement();
}

BewEisen* EisenFromXML(CMarkupSTL& doc)
{
    auto* matte = doc.GetAttribute("Typ") == "Matte" ? new BewMatte : nullptr;
    // Owned until it is read: a bad leg throws.
    std::unique_ptr<BewEisen> eisen(matte ? matte : new BewEisen);
    eisen->Typ = doc.GetAttribute("Typ").c_str();
    eisen->Name = doc.GetAttribute("Name").c_str();
    eisen->Liste = doc.GetAttribute("Liste").c_str();
    eisen->Material = doc.GetAttribute("Material").c_str();
    doc.IntoElement();
    while (doc.FindElement("Stab")) {
        const std::string typ = doc.GetAttribute("Typ");
        if (typ == "Längs")
            StabFromXML(doc, eisen->Laengs);
        else if (typ == "Quer" && matte)
            StabFromXML(doc, matte->Quer);
    }
    doc.OutOfElement();
    return eisen.release();
}

BewVerlegung* VerlegungCreate(const std::string& typ)
{
    if (typ == "Reihe")
        return new BewVerlegungReihe;
    if (typ == "Einzel")
        return new BewVerlegungEinzel;
    if (typ == "EinzelBogen")
        return new BewVerlegungEinzelBogen;
    if (typ == "Fläche")
        return new BewVerlegungFlaeche;
    return nullptr;
}

template <class V> void SichtbarkeitFromXML(CMarkupSTL& doc, V& v)
{
    v.ErstesEisenSichtbar = !(Kind(doc, "ErstesEisenSichtbar") && doc.GetElementData() == "nein");
    v.LetztesEisenSichtbar = !(Kind(doc, "LetztesEisenSichtbar") && doc.GetElementData() == "nein");
}

void ArtFromXML(CMarkupSTL& doc, BewVerlegung& v)
{
    if (auto* r = dynamic_cast<BewVerlegungReihe*>(&v)) {
        r->Abstand = KindZahl(doc, "Abstand");
        SichtbarkeitFromXML(doc, *r);
    } else if (auto* e = dynamic_cast<BewVerlegungEinzel*>(&v)) {
        e->Anzahl = Kind(doc, "Anzahl") ? TextToInt(doc.GetElementData()) : 0;
        SichtbarkeitFromXML(doc, *e);
        if (auto* b = dynamic_cast<BewVerlegungEinzelBogen*>(e)) {
            b->WinkelStart = KindZahl(doc, "WinkelStart");
            b->WinkelDelta = KindZahl(doc, "WinkelDelta");
            b->Radius = KindZahl(doc, "Radius");
        }
    } else if (auto* f = dynamic_cast<BewVerlegungFlaeche*>(&v)) {
        f->Ueberdeckung = KindZahl(doc, "Überdeckung");
    }
}

void PlatzierungFromXML(CMarkupSTL& doc, BewVerlegung& v)
{
    if (Kind(doc, "Stab"))
        v.Achse.Stab = doc.GetElementData().c_str();
    v.Verdrehung = KindZahl(doc, "Verdrehung");
    v.Neigung = KindZahl(doc, "Neigung");
    v.Richtung = KindZahl(doc, "Richtung");
    if (!Kind(doc, "Strecke"))
        return;
    BewVerlegungsStrecke& s = v.Strecke;
    s.RefPktX = Attribut(doc, "RefPktX");
    s.RefPktY = Attribut(doc, "RefPktY");
    s.RefPktZ = Attribut(doc, "RefPktZ");
    s.VerschiebungsFaktorX = Attribut(doc, "VerschiebungsFaktorX");
    s.VerschiebungsFaktorY = Attribut(doc, "VerschiebungsFaktorY");
    s.VerschiebungsFaktorZ = Attribut(doc, "VerschiebungsFaktorZ");
    if (B3dLength({s.VerschiebungsFaktorX, s.VerschiebungsFaktorY, s.VerschiebungsFaktorZ}) < 1e-10)
        s.VerschiebungsFaktorY = s.VerschiebungsFaktorZ = 1;
    doc.IntoElement();
    while (doc.FindElement("Variable"))
        s.Variablen[doc.GetAttribute("Name").c_str()] = {Attribut(doc, "von"), Attribut(doc, "bis")};
    s.von = Punkt(doc, "von");
    s.bis = Punkt(doc, "bis");
    doc.OutOfElement();
}

BewVerlegung* VerlegungFromXML(CMarkupSTL& doc)
{
    BewVerlegung* v = VerlegungCreate(doc.GetAttribute("Typ"));
    if (!v)
        return nullptr;
    v->Name = doc.GetAttribute("Name").c_str();
    v->WahlStrecke = TextToInt(doc.GetAttribute("WahlStrecke")) != 0;
    v->Aserf = Attribut(doc, "Aserf");
    v->AserfQ = Attribut(doc, "AserfQ");
    if (auto* r = dynamic_cast<BewVerlegungReihe*>(v)) {
        const std::string a = doc.GetAttribute("Ausrichtung");
        r->Ausrichtung = a == "rechts" ? r->rechts
            : a == "links"             ? r->links
            : a == "mitteVar1"         ? r->mitteVar1
                                       : r->mittig;
    }
    doc.IntoElement();
    if (Kind(doc, "ErfStrecke"))
        StreckeFromXML(doc, v->ErfStrecke);
    ArtFromXML(doc, *v);
    PlatzierungFromXML(doc, *v);
    doc.OutOfElement();
    return v;
}

void BewehrungFromXML(CMarkupSTL& doc, Bewehrung& b)
{
    b.Name = doc.GetAttribute("Name").c_str();
    b.Bezeichnung = doc.GetAttribute("Bezeichnung").c_str();
    b.Funktion = TextToInt(doc.GetAttribute("Funktion"));
    b.ZugDruck = TextToInt(doc.GetAttribute("ZugDruck"));
    b.Lage = TextToInt(doc.GetAttribute("Lage"));
    b.Bezug = doc.GetAttribute("Bezug").c_str();
    b.Konstruktiv = doc.GetAttribute("Konstruktiv") == "ja";
    b.Rand = doc.GetAttribute("Rand") == "ja";
    b.BemForm = doc.GetAttribute("BemForm").c_str();
    b.InfoForm = doc.GetAttribute("InfoForm").c_str();
    b.Typ = doc.GetAttribute("Typ").c_str();
    b.Darstellung = doc.GetAttribute("Darstellung").c_str();
    b.AsMin = TextToInt(doc.GetAttribute("AsMin"));
    b.LaengeVorn = TextToDouble(doc.GetAttribute("LängeVorn"));
    b.LaengeNach = TextToDouble(doc.GetAttribute("LängeNach"));
    b.Vorn = doc.GetAttribute("Vorn").c_str();
    b.Nach = doc.GetAttribute("Nach").c_str();
    b.PosNr = TextToInt(doc.GetAttribute("PosNr"));
    doc.IntoElement();
    if (doc.FindElement("WahlParam"))
        b.WahlParam = doc.GetElemXml().c_str();
    else
        doc.ResetCurrentPosition();
    if (doc.FindElement("Eisen"))
        b.Eisen.reset(EisenFromXML(doc));
    doc.ResetCurrentPosition();
    while (doc.FindElement("Verlegung"))
        if (BewVerlegung* v = VerlegungFromXML(doc))
            b.Verlegungen.emplace_back(v);
    doc.OutOfElement();
}

}  // namespace

void BewehrungsanordnungFromXML(CMarkupSTL& doc, Bewehrungsanordnung& anordnung)
{
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Bewehrungsanordnung") || !doc.IntoElement())
        return;
    while (doc.FindElement("Bewehrung")) {
        Bewehrung b;
        BewehrungFromXML(doc, b);
        anordnung.Bewehrungen.push_back(b);
    }
}
