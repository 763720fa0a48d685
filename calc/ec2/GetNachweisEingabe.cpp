#include "calc/ec2/GetNachweisEingabe.h"

#include "calc/checkbase/Nachweisdefinition.h"
#include "calc/ec2/Auflager.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/ec2/BewehrungLesen.h"
#include "calc/ec2/EC2Dokument.h"
#include "calc/ec2/EC2Knoten.h"
#include "calc/ec2/EC2Toleranz.h"
#include "calc/ec2/EC2Verzeichnis.h"
#include "calc/ec2/GetParameter.h"
#include "calc/ec2/GetQuerschnitt.h"
#include "calc/ec2/Nachweisabfragen.h"
#include "calc/statics/Ergebnisabfragen.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

bool Leer(const Ttext& t)
{
    return t.Length() == 0;
}

// The element's attribute, written into the place's field where the element gives it.
std::string Attribut(const CMarkupSTL::Attributes& attribute, const char* name, B1992::Adapter& a,
                     GeteilterText B1992::Ortsangaben::*feld)
{
    std::string text = attribute.Get(name);
    if (!text.empty())
        a.Ort.Aendern().*feld = text.c_str();
    return text;
}

void Nachweisdatenlesen(XMLParser& doc, EC2Verzeichnis& v, B1992::Adapter& a)
{
    if (const std::optional<Nachweisdefinition>& d = v.Definitionen.Lesen(doc, a.Zustand, a.Nachweis)) {
        a.Dir = d->Dir;
        a.MinMax = d->MinMax;
        a.Kombination = d->Kombination;
        a.NachweisArt = d->Typ;
    }
    const auto [typ, typNeu] = v.Kombinationstypen.try_emplace({std::string(a.Zustand), std::string(a.Kombination)});
    if (typNeu) {
        const std::string gelesen = GetKombinationsTyp(doc, a.Zustand, a.Kombination, "");
        if (!gelesen.empty())
            typ->second = GeteilterText(gelesen.c_str());
    }
    if (typ->second)
        a.KombinationsTyp = *typ->second;
}

void MaterialLesen(XMLParser& doc, EC2Verzeichnis& v, B1992::Adapter& a)
{
    a.Beton = v.Materialien.Material("Materialien", a.Ort->MaterialName, a.KombinationsTyp).Material;
    const auto [netto, neu] = v.Nettoflaechen.try_emplace(std::string(a.Ort->MaterialName));
    if (neu)
        netto->second = NettoFlaechen("Materialien", a.Ort->MaterialName, doc);
    a.Nettoflaeche = netto->second;
}

// The member's node under the position's support: its start node where the support ends at the position
// ("Ende"), its end node where it begins there ("Anfang").
const GeteilterText* Auflagerknoten(B1992::Adapter& a)
{
    return a.Ort->AuflagerPos == "Ende"  ? &a.Ort->ErsterKnoten
        : a.Ort->AuflagerPos == "Anfang" ? &a.Ort->ZweiterKnoten
                                         : nullptr;
}

// Inside the element: the member's nodes, length, angle and supports.
void StabGeometrie(XMLParser& doc, const std::string& tag, B1992::Adapter& a)
{
    std::string start = ec2doc::KindText(doc, "Startknoten");
    std::string ende = ec2doc::KindText(doc, "Endknoten");
    if (!start.empty() && !ende.empty()) {
        B1992::Ortsangaben& o = a.Ort.Aendern();
        GetStab(doc, start.c_str(), ende.c_str(), o.L, o.Winkel);
        o.ErsterKnoten = start.c_str();
        o.ZweiterKnoten = ende.c_str();
    }
    const bool torvaxe = tag == "Stab" && a.Ort->KonstruktionsregelTyp == "Torvaxe";
    if (torvaxe) {
        start = "Links";
        ende = "Rechts";
    }
    if (!start.empty() && !ende.empty()) {
        const double xSpannweite = GetStabLagerung(doc, start.c_str(), ende.c_str(), a);
        if (torvaxe)
            a.Ort.Aendern().L = xSpannweite;
    }
}

// The deflection limits and the camber a parameter set gives a state's serviceability check of that
// combination kind in that direction; nothing where the set is not found.
EC2Verzeichnis::Durchbiegungsangaben DurchbiegungLesen(XMLParser& doc, const char* parameter, const char* zustand,
                                                       const std::string& richtung, const char* kombinationsart)
{
    EC2Verzeichnis::Durchbiegungsangaben d;
    doc.SavePosition("Durchbiegung");
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Parameter/Parameter", "Name", parameter) && doc.IntoElement()) {
        doc.SavePosition("Parametersatz");
        if (doc.FindElementWhere("Zustand", "Name", zustand) && doc.IntoElement()) {
            while (doc.FindElement("ZulDurchbiegung")) {
                const std::string typ = doc.GetAttribute("Typ");
                const std::string dir = doc.GetAttribute("Dir");
                if (!dir.empty() && dir != richtung)
                    continue;
                if (typ == kombinationsart)
                    d.zulDurchbiegung = TextToDouble(doc.GetElementData());
                else if (typ == "Zuwachs")
                    d.zulDurchbiegungZuwachs = TextToDouble(doc.GetElementData());
            }
        }
        doc.RestorePosition("Parametersatz");
        doc.ResetCurrentPosition();
        if (doc.FindElement("Überhöhung") && doc.IntoElement()) {
            doc.ResetCurrentPosition();
            if (doc.FindElement("Höhe"))
                d.Ueberhoehung = TextToDouble(doc.GetElementData());
            doc.ResetCurrentPosition();
            if (doc.FindElement("berücksichtigt"))
                d.UeberhoehungEin = doc.GetElementData() == "Ein";
        }
    }
    doc.RestorePosition("Durchbiegung");
    return d;
}

// Inside the element: the deflection limits and the camber of the serviceability checks, read once per
// parameter set, state, direction and kind.
void Durchbiegung(XMLParser& doc, EC2Verzeichnis& v, B1992::Adapter& a)
{
    const std::string art = a.NachweisArt.operator const char*();
    const char* kombinationsart = art == "GebtaugKurzzeit" ? "Charakteristisch"
        : art == "GebtaugLangzeit"                         ? "Quasi-ständig"
                                                           : nullptr;
    if (!kombinationsart)
        return;
    const std::string richtung = a.Dir == "2" ? "y" : "x";
    const auto [gelesen, neu] = v.Durchbiegungen.try_emplace(
        {std::string(a.Ort->Parameter), std::string(a.Zustand), richtung, kombinationsart});
    if (neu)
        gelesen->second = DurchbiegungLesen(doc, a.Ort->Parameter, a.Zustand, richtung, kombinationsart);
    const EC2Verzeichnis::Durchbiegungsangaben& d = gelesen->second;
    EC2Verformung& u = a.Verformung;
    u.zulDurchbiegung = d.zulDurchbiegung.value_or(u.zulDurchbiegung);
    u.zulDurchbiegungZuwachs = d.zulDurchbiegungZuwachs.value_or(u.zulDurchbiegungZuwachs);
    u.Ueberhoehung = d.Ueberhoehung.value_or(u.Ueberhoehung);
    if (d.UeberhoehungEin == true) {
        u.UeberhoehungEin = true;
        u.Ueberhoehung = UeberhoehungAnPosition(a, u.Ueberhoehung);
    } else if (d.UeberhoehungEin == false) {
        u.Ueberhoehung = 0;
    }
}

void Rundschnitt(XMLParser& doc, B1992::Adapter& a)
{
    doc.SavePosition("Rundschnitt");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Parameter/Parameter/Allgemein/Rundschnitt") && doc.IntoElement()) {
        using O = B1992::Ortsangaben;
        for (auto [name, wert] :
             {std::pair {"Erster", &O::RundschnittErster}, std::pair {"Abstand", &O::RundschnittAbstand},
              std::pair {"Breite", &O::RundschnittBreite}, std::pair {"Winkel", &O::RundschnittWinkel}}) {
            doc.ResetCurrentPosition();
            if (doc.FindElement(name))
                a.Ort.Aendern().*wert = TextToDouble(doc.GetElementData());
        }
    }
    doc.RestorePosition("Rundschnitt");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Parameter/Parameter/Allgemein/Betondeckung") && doc.IntoElement()) {
        doc.ResetCurrentPosition();
        if (doc.FindElement("seitlich"))
            a.Ort.Aendern().DstBetondeckungSeitlich = TextToDouble(doc.GetElementData());
    }
    doc.RestorePosition("Rundschnitt");
}

}  // namespace

void GetDurchstanzBewehrungEN(XMLParser& doc, EC2Verzeichnis& v, const char* kombinationsTyp, B1992::Adapter& a)
{
    Rundschnitt(doc, a);
    // The punching bars by their functions: upper and lower layers in x and y, links.
    const std::pair<const char*, int> arten[] = {{"x", 24}, {"y", 25}, {"x", 26}, {"y", 27}, {"z", 30}};
    for (const auto& [dir, funktion] : arten) {
        const Gemeinsam<BewGruppen> lagen = GetBewehrung(doc, v, dir, kombinationsTyp, "", funktion);
        for (const BewGruppe& g : lagen->Gruppen)
            a.Bewehrung.Aendern().Gruppen.push_back(g);
    }
}

namespace {

// Inside the element: the bars of the place for the check's direction.
void Bewehrung(XMLParser& doc, EC2Verzeichnis& v, B1992::Adapter& a)
{
    const char* typ = a.KombinationsTyp;
    if (a.Ort->Nachweise == "Köcher") {
        a.Bewehrung = BewGruppen {.Gruppen = GetBewehrungKoecher(doc, v, typ)};
    } else if (a.Dir == "1" || a.Dir == "2") {
        a.Bewehrung = GetBewehrung(doc, v, a.Dir == "1" ? "x" : "y", typ, "", 0);
    } else if (a.Dir == "alle" && a.Ort->KonstruktionsregelTyp == "Durchstanzen") {
        GetDurchstanzBewehrungEN(doc, v, typ, a);
    } else if (a.Dir == "alle") {
        a.Bewehrung = GetBewehrung(doc, v, "", typ, "", 0);
    }
}

void Bewehrungsreihen(XMLParser& doc, EC2Verzeichnis& v, B1992::Adapter& a)
{
    doc.ResetCurrentPosition();
    if (!doc.FindElement("Bewehrungen"))
        return;
    doc.ResetCurrentPosition();
    const std::string regel = a.Ort->KonstruktionsregelTyp.operator const char*();
    B1992::Bewehrungsreihen& r = a.Reihen.Aendern();
    GetNeigung("Gesamt", doc, v, "z", r.Gesamt, a.Ort->xGlobal);
    if (regel == "Stütze" || regel == "Schnittkraft-Stütze")
        GetNeigung("Gesamt", doc, v, "y", r.Gesamt, a.Ort->xGlobal);
    GetNeigung("GurtLinks", doc, v, "y", r.GurtLinks, a.Ort->xGlobal);
    GetNeigung("GurtRechts", doc, v, "y", r.GurtRechts, a.Ort->xGlobal);
    if (regel == "Wand" || regel == "Schnittkraft-Wand" || regel == "SFAnschluss")
        std::tie(r.WandPositiv, r.WandNegativ) = GetBewHWand("Gesamt", doc, "y");
}

void Auflagerdaten(XMLParser& doc, EC2Verzeichnis& v, B1992::Adapter& a)
{
    if (std::abs(a.Ort->AuflagerBreite) >= EC2Tol::null)
        return;
    if (a.Ort->KonstruktionsregelTyp == "Torvaxe") {
        if (Leer(a.Ort->ErsterKnoten) == Leer(a.Ort->ZweiterKnoten))
            return;
        if (!v.Plattenspannweiten) {
            double X = 0, Y = 0;
            doc.SavePosition("Auflagerdaten");
            doc.ResetPosition();
            if (doc.FindElementWhere("/mavrost/Knoten/Knoten", "Name", "Rechts"))
                X = TextToNumber(doc.GetAttribute("x"));
            doc.ResetPosition();
            if (doc.FindElementWhere("/mavrost/Knoten/Knoten", "Name", "Kopf"))
                Y = TextToNumber(doc.GetAttribute("y"));
            doc.RestorePosition("Auflagerdaten");
            v.Plattenspannweiten = {X, Y};
        }
        const auto [X, Y] = *v.Plattenspannweiten;
        getAuflagerArtPlatte(doc, v, a.KombinationsTyp,
                             Leer(a.Ort->ErsterKnoten) ? a.Ort->ZweiterKnoten : a.Ort->ErsterKnoten, X, Y, a);
        return;
    }
    if (const GeteilterText* knoten = Auflagerknoten(a))
        getAuflagerArt(doc, v, a.Ort->StabName, a.KombinationsTyp, *knoten, a.Ort->L, a);
}

}  // namespace

double UeberhoehungAnPosition(const B1992::Adapter& a, double h)
{
    double b = a.Ort->L;
    double p = a.Ort->L - a.Ort->xLokal;
    if (a.Ort->GestuetztAnfang) {
        if (a.Ort->GestuetztEnde) {
            b = a.Ort->L / 2;
            p = std::min(a.Ort->xLokal, a.Ort->L - a.Ort->xLokal);
        } else {
            p = a.Ort->xLokal;
        }
    }
    double u = Ueberhoehung(h, b, p);
    const double s = a.Ort->Ly;
    if (std::abs(s) < EC2Tol::null)
        return u;
    b = s;
    p = s - a.Ort->yLokal;
    if (a.Ort->GestuetztFuss) {
        if (a.Ort->GestuetztKopf) {
            b = s / 2;
            p = std::min(a.Ort->yLokal, s - a.Ort->yLokal);
        } else {
            p = a.Ort->yLokal;
        }
    }
    return Ueberhoehung(u, b, p);
}

void GetNachweisEingabe(XMLParser& doc, EC2Verzeichnis& v, B1992::Adapter& a)
{
    doc.SavePosition("GetNachweisEingabe");
    // Each attribute of the element is read once, all in one pass over its start tag: most levels give only a
    // few.
    const std::string tag = doc.GetTagName();
    const CMarkupSTL::Attributes attribute = doc.GetAttributes();
    if (!attribute.Get("Konstruktionsregel").empty())
        a.Ort.Aendern().KonstruktionsregelTyp.Lesen(
            [&](Ttext& t) { GetKonstruktionsregel(doc, attribute.Get("Konstruktionsregel").c_str(), t); });
    const std::string parameter = Attribut(attribute, "Parameter", a, &B1992::Ortsangaben::Parameter);
    Attribut(attribute, "Nachweise", a, &B1992::Ortsangaben::Nachweise);
    if (tag == "Stab" || tag == "Zustand" || tag == "Nachweis")
        (tag == "Stab"          ? a.Ort.Aendern().StabName
             : tag == "Zustand" ? a.Zustand
                                : a.Nachweis) = attribute.Get("Name").c_str();
    Attribut(attribute, "Material", a, &B1992::Ortsangaben::MaterialName);
    const std::string querschnitt = Attribut(attribute, "Querschnitt", a, &B1992::Ortsangaben::QuerschnittName);
    Attribut(attribute, "BewArt", a, &B1992::Ortsangaben::BewArt);
    const std::string auflagerPos = Attribut(attribute, "AuflagerPos", a, &B1992::Ortsangaben::AuflagerPos);
    const std::string randKnoten = attribute.Get("RandKnoten");
    const std::string randKnotenY = attribute.Get("RandKnotenY");
    if (a.Ort->KonstruktionsregelTyp == "Torvaxe") {
        if (!randKnoten.empty())
            a.Ort.Aendern().ErsterKnoten = randKnoten.c_str();
        if (!randKnotenY.empty())
            a.Ort.Aendern().ZweiterKnoten = randKnotenY.c_str();
    }
    if (a.Ort->KonstruktionsregelTyp == "Konsole") {
        B1992::Ortsangaben& o = a.Ort.Aendern();
        Getlb(doc, o.lb1, o.lb2);
    }
    if (tag == "Pos") {
        const GeteilterText* knoten = Auflagerknoten(a);
        const bool endauflager =
            !randKnoten.empty() || (knoten && !Leer(*knoten) && EinzigerStabAmKnoten(doc, *knoten));
        B1992::Ortsangaben& o = a.Ort.Aendern();
        o.Endauflager = endauflager;
        o.xLokal = TextToNumber(attribute.Get("x"));
        o.yLokal = TextToNumber(attribute.Get("y"));
        const auto [start, neu] = v.Knotenx.try_emplace(std::string(o.ErsterKnoten));
        if (neu)
            start->second = GetKnotenKoord(o.ErsterKnoten, doc).x;
        o.xGlobal = o.xLokal + start->second;
    }
    if (tag == "Seite" && attribute.Get("Auflager") == "Ja")
        a.AuflagerSeite = true;
    if (!Leer(a.Nachweis) && !Leer(a.Zustand))
        Nachweisdatenlesen(doc, v, a);
    if (!Leer(a.Ort->MaterialName) && !Leer(a.KombinationsTyp))
        MaterialLesen(doc, v, a);
    if (!Leer(a.Ort->KonstruktionsregelTyp) && (!a.Ort->Brandtabelle || a.Ort->Brandtabelle->Beanspruchungen.empty()) &&
        a.Ort->BrandtabelleFehler.empty()) {
        auto tabelle = std::make_shared<BrandTabelle>();
        B1992::Ortsangaben& o = a.Ort.Aendern();
        o.BrandtabelleFehler = tabelle->Lesen(o.KonstruktionsregelTyp);
        o.Brandtabelle = std::move(tabelle);
    }
    if (attribute.Get("Nachweis") == "Arbeitsfuge")
        a.Arbeitsfuge = true;
    if (!querschnitt.empty())
        GetSchubgurtWerte(querschnitt.c_str(), doc, a);
    if (!Leer(a.Ort->QuerschnittName) && !Leer(a.Zustand) && !a.Querschnitt) {
        const auto [gelesen, neu] =
            v.Querschnitte.try_emplace({std::string(a.Ort->QuerschnittName), std::string(a.Zustand)});
        if (neu)
            gelesen->second = GetQuerschnitt(a.Ort->QuerschnittName, a.Zustand, doc);
        const EC2QuerschnittGelesen& q = gelesen->second;
        a.Querschnitt = q.Querschnitt;
        a.QuerschnittHoehe = q.h;
    }
    if (!parameter.empty())
        GetParameter(a.Ort->Parameter, doc, a);
    if (!randKnoten.empty() || !randKnotenY.empty() || auflagerPos == "Mitte") {
        if (!a.Ort->KragarmX)
            a.Ort.Aendern().RandX = false;
        if (!a.Ort->KragarmY)
            a.Ort.Aendern().RandY = false;
    }

    doc.IntoElement();
    doc.SavePosition("BerNachEC2");
    StabGeometrie(doc, tag, a);
    doc.RestorePosition("BerNachEC2");
    Durchbiegung(doc, v, a);
    doc.RestorePosition("BerNachEC2");
    if (a.Ort->Nachweise == "Stützenanschluss") {
        ec2doc::WertWo(doc, "Längen", "Knick", "Dir", "2", a.Ort.Aendern().Knicklaenge2);
        ec2doc::WertWo(doc, "Längen", "Knick", "Dir", "3", a.Ort.Aendern().Knicklaenge3);
    }
    Bewehrung(doc, v, a);
    Bewehrungsreihen(doc, v, a);
    Auflagerdaten(doc, v, a);
    doc.RestorePosition("GetNachweisEingabe");
}
