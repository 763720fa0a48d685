// The Verlegung element of a layout and the member bar it names.
#include "calc/reinforcement/BewToleranz.h"
#include "calc/reinforcement/BewVerlegung.h"
#include "calc/reinforcement/BewXMLText.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <string>

namespace {

const char* const kAusrichtungen[] = {"mittig", "rechts", "links", "mitteVar1"};

bool Verborgen(CMarkupSTL& doc, const char* name)
{
    return BewXML::Kind(doc, name) && doc.GetElementData() == "nein";
}

Ttext SichtbarkeitXML(bool erstes, bool letztes)
{
    Ttext t;
    if (!erstes)
        t.fmtcat("<ErstesEisenSichtbar>nein</ErstesEisenSichtbar>");
    if (!letztes)
        t.fmtcat("<LetztesEisenSichtbar>nein</LetztesEisenSichtbar>");
    return t;
}

// The attribute's number when the attribute is there and not empty.
void WennGesetzt(CMarkupSTL& doc, const char* name, double& wert)
{
    const std::string text = doc.GetAttribute(name);
    if (!text.empty())
        wert = TextToDouble(text);
}

B3dPoint KnotenPunkt(CMarkupSTL& doc, const std::string& name)
{
    doc.ResetPosition();
    if (!doc.FindElement("/mavrost/Knoten") || !doc.IntoElement() || !doc.FindElementWhere("Knoten", "Name", name))
        return {};
    return {BewXML::Attribut(doc, "x"), BewXML::Attribut(doc, "y"), BewXML::Attribut(doc, "z")};
}

}  // namespace

void BewAchse::FromStab(const char* name, CMarkupSTL& doc)
{
    doc.SavePosition("tmpset");
    Stab = name;
    doc.ResetPosition();
    std::string start, ende;
    if (doc.FindElement("/mavrost/Stäbe")) {
        WennGesetzt(doc, "Verdrehung", Verdrehung);
        doc.IntoElement();
        if (doc.FindElementWhere("Stab", "Name", name ? name : "")) {
            WennGesetzt(doc, "Verdrehung", Verdrehung);
            doc.IntoElement();
            start = BewXML::Kind(doc, "Startknoten") ? doc.GetElementData() : "";
            ende = BewXML::Kind(doc, "Endknoten") ? doc.GetElementData() : "";
            Knoten.von = KnotenPunkt(doc, start);
            Knoten.bis = KnotenPunkt(doc, ende);
        }
    }
    doc.RestorePosition("tmpset");
}

void BewVerlegung::FromXML(CMarkupSTL& doc)
{
    doc.SavePosition("PosVer");
    Name = doc.GetAttribute("Name").c_str();
    WahlStrecke = TextToInt(doc.GetAttribute("WahlStrecke")) != 0;
    Aserf = BewXML::Attribut(doc, "Aserf");
    AserfQ = BewXML::Attribut(doc, "AserfQ");
    AttributFromXML(doc);
    doc.IntoElement();
    ErfStreckeFromXML(doc);
    ArtFromXML(doc);
    AchseFromXML(doc);
    doc.RestorePosition("PosVer");
}

Ttext BewVerlegung::ToXML() const
{
    Ttext t;
    t.fmtcpy("<Verlegung Name=\"%s\" Typ=\"%s\" WahlStrecke=\"%u\" Aserf=\"%5.2f\" AserfQ=\"%5.2f\"%s>",
             BewXML::Kodiert(Name).c_str(), TypeName(), WahlStrecke ? 1u : 0u, Aserf, AserfQ,
             static_cast<const char*>(AttributXML()));
    t.fmtcat("%s<Stab>%s</Stab>", static_cast<const char*>(ErfStreckeToXML()), BewXML::Kodiert(Achse.Stab).c_str());
    t.fmtcat("%s%s</Verlegung>", static_cast<const char*>(ArtXML()), static_cast<const char*>(AchseToXML()));
    return t;
}

void BewVerlegung::ErfStreckeFromXML(CMarkupSTL& doc)
{
    if (!BewXML::Kind(doc, "ErfStrecke"))
        return;
    doc.IntoElement();
    ErfStrecke.von = BewXML::Punkt(doc, "von");
    ErfStrecke.bis = BewXML::Punkt(doc, "bis");
    doc.OutOfElement();
}

Ttext BewVerlegung::ErfStreckeToXML() const
{
    Ttext t;
    t.fmtcpy("<ErfStrecke>%s%s</ErfStrecke>", static_cast<const char*>(BewXML::PunktXML("von", ErfStrecke.von)),
             static_cast<const char*>(BewXML::PunktXML("bis", ErfStrecke.bis)));
    return t;
}

void BewVerlegung::AchseFromXML(CMarkupSTL& doc)
{
    if (BewXML::Kind(doc, "Stab"))
        Achse.FromStab(doc.GetElementData().c_str(), doc);
    if (BewXML::Kind(doc, "Verdrehung"))
        Verdrehung = TextToDouble(doc.GetElementData());
    if (BewXML::Kind(doc, "Neigung"))
        Neigung = TextToDouble(doc.GetElementData());
    if (BewXML::Kind(doc, "Richtung"))
        Richtung = TextToDouble(doc.GetElementData());
    BewVerlegungsStrecke& s = Strecke;
    const bool strecke = BewXML::Kind(doc, "Strecke");
    if (strecke) {
        s.RefPktX = BewXML::Attribut(doc, "RefPktX");
        s.RefPktY = BewXML::Attribut(doc, "RefPktY");
        s.RefPktZ = BewXML::Attribut(doc, "RefPktZ");
        s.VerschiebungsFaktorX = BewXML::Attribut(doc, "VerschiebungsFaktorX");
        s.VerschiebungsFaktorY = BewXML::Attribut(doc, "VerschiebungsFaktorY");
        s.VerschiebungsFaktorZ = BewXML::Attribut(doc, "VerschiebungsFaktorZ");
    }
    // A line without shift factors moves in y and z, also when the element is missing, so
    // that a layout reads back from its own text as it was.
    if (B3dLength({s.VerschiebungsFaktorX, s.VerschiebungsFaktorY, s.VerschiebungsFaktorZ}) < BewTol::zero)
        s.VerschiebungsFaktorY = s.VerschiebungsFaktorZ = 1;
    if (!strecke)
        return;
    doc.IntoElement();
    while (doc.FindElement("Variable"))
        s.Variablen[doc.GetAttribute("Name").c_str()] = {BewXML::Attribut(doc, "von"), BewXML::Attribut(doc, "bis")};
    s.von = BewXML::Punkt(doc, "von");
    s.bis = BewXML::Punkt(doc, "bis");
    doc.OutOfElement();
}

Ttext BewVerlegung::AchseToXML() const
{
    const BewVerlegungsStrecke& s = Strecke;
    Ttext t;
    t.fmtcpy("<Verdrehung>%.2f</Verdrehung><Neigung>%.2f</Neigung><Richtung>%.2f</Richtung>", Verdrehung, Neigung,
             Richtung);
    t.fmtcat("<Strecke VerschiebungsFaktorX='%.4f' VerschiebungsFaktorY='%.4f' VerschiebungsFaktorZ='%.4f' "
             "RefPktX='%.2f' RefPktY='%.2f' RefPktZ='%.2f'>",
             s.VerschiebungsFaktorX, s.VerschiebungsFaktorY, s.VerschiebungsFaktorZ, s.RefPktX, s.RefPktY, s.RefPktZ);
    for (const auto& [name, werte] : s.Variablen)
        t.fmtcat("<Variable Name='%s' von='%.2f' bis='%.2f'/>", BewXML::Kodiert(name).c_str(), werte.first,
                 werte.second);
    t.fmtcat("%s%s</Strecke>", static_cast<const char*>(BewXML::PunktXML("von", s.von)),
             static_cast<const char*>(BewXML::PunktXML("bis", s.bis)));
    return t;
}

void BewVerlegungReihe::AttributFromXML(CMarkupSTL& doc)
{
    const std::string a = doc.GetAttribute("Ausrichtung");
    Ausrichtung = mittig;
    for (int i = rechts; i <= mitteVar1; ++i)
        if (a == kAusrichtungen[i])
            Ausrichtung = i;
}

Ttext BewVerlegungReihe::AttributXML() const
{
    Ttext t;
    t.fmtcpy(" Ausrichtung=\"%s\"",
             kAusrichtungen[Ausrichtung >= mittig && Ausrichtung <= mitteVar1 ? Ausrichtung : 0]);
    return t;
}

void BewVerlegungReihe::ArtFromXML(CMarkupSTL& doc)
{
    // A missing or non-positive spacing keeps the one the row has.
    if (BewXML::Kind(doc, "Abstand"))
        SetAbstand(TextToDouble(doc.GetElementData()));
    ErstesEisenSichtbar = !Verborgen(doc, "ErstesEisenSichtbar");
    LetztesEisenSichtbar = !Verborgen(doc, "LetztesEisenSichtbar");
}

Ttext BewVerlegungReihe::ArtXML() const
{
    Ttext t;
    t.fmtcpy("<Abstand>%f</Abstand>%s", Abstand,
             static_cast<const char*>(SichtbarkeitXML(ErstesEisenSichtbar, LetztesEisenSichtbar)));
    return t;
}

void BewVerlegungEinzel::ArtFromXML(CMarkupSTL& doc)
{
    if (BewXML::Kind(doc, "Anzahl"))
        SetAnzahl(TextToInt(doc.GetElementData()));
    ErstesEisenSichtbar = !Verborgen(doc, "ErstesEisenSichtbar");
    LetztesEisenSichtbar = !Verborgen(doc, "LetztesEisenSichtbar");
}

Ttext BewVerlegungEinzel::ArtXML() const
{
    Ttext t;
    t.fmtcpy("<Anzahl>%i</Anzahl>%s", Anzahl,
             static_cast<const char*>(SichtbarkeitXML(ErstesEisenSichtbar, LetztesEisenSichtbar)));
    return t;
}

void BewVerlegungEinzelBogen::ArtFromXML(CMarkupSTL& doc)
{
    BewVerlegungEinzel::ArtFromXML(doc);
    WinkelStart = BewXML::KindZahl(doc, "WinkelStart");
    WinkelDelta = BewXML::KindZahl(doc, "WinkelDelta");
    Radius = BewXML::KindZahl(doc, "Radius");
}

Ttext BewVerlegungEinzelBogen::ArtXML() const
{
    Ttext t = BewVerlegungEinzel::ArtXML();
    t.fmtcat("<WinkelStart>%f</WinkelStart><WinkelDelta>%f</WinkelDelta><Radius>%f</Radius>", WinkelStart, WinkelDelta,
             Radius);
    return t;
}

void BewVerlegungFlaeche::ArtFromXML(CMarkupSTL& doc)
{
    Ueberdeckung = BewXML::KindZahl(doc, "Überdeckung");
}

Ttext BewVerlegungFlaeche::ArtXML() const
{
    Ttext t;
    t.fmtcpy("<Überdeckung>%f</Überdeckung>", Ueberdeckung);
    return t;
}
