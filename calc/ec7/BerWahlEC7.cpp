#include "calc/ec7/BerWahlEC7.h"

#include "calc/checkbase/Fehler.h"
#include "calc/ec7/Dokumentwerte.h"
#include "calc/ec7/Vorsprungwahl.h"
#include "calc/sections/SectionXml.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr const char* kErschoepft = "Maximalwerte wurden erreicht. Keine gültigen Abmessungen gefunden!";
constexpr const char* kLaengen = "/mavrost/Plattensystem/Fundament/Längen";
struct Abmessung {
    double LX = 0, LY = 0, c3 = 0, c4 = 0;
};

std::string Pfad(int nummer)
{
    return "/mavrost/Wahldaten/Listen/Abmessung[" + std::to_string(nummer) + "]";
}

// Entry nummer of the list into a; false when there is none.
bool LeseAbmessung(XMLParser& input, int nummer, Abmessung& a)
{
    input.ResetPosition();
    if (nummer < 1 || !input.FindElement(Pfad(nummer).c_str()))
        return false;
    const auto zahl = [&input](const char* name) { return TextToDouble(input.GetAttribute(name)); };
    a = {zahl("LängeX"), zahl("LängeY"), zahl("c3"), zahl("c4")};
    return true;
}

bool Gueltig(const Abmessung& a)
{
    return std::isfinite(a.LX) && a.LX > 0;
}

// The Fehler of a dimension set that cannot be applied, placed in the pass document: it is reported with the pass
// and lets the pass and the search go on.
void Uebergangen(XMLParser& input, ArbeitsXML& pass, int nummer)
{
    input.ResetPosition();
    input.FindElement(Pfad(nummer).c_str());
    const std::string text = "Die Abmessung Nr. " + std::to_string(nummer) + " der Auswahlliste (LängeX '" +
        input.GetAttribute("LängeX") + "') hat keine Länge über 0: sie wird übergangen.";
    FehlerImDokument(pass, FehlerElement(text));
}

// From the next pass on only the check named keep runs.
void NurNachweis(ArbeitsXML& basis, const std::string& keep)
{
    basis.ResetPosition();
    if (!basis.FindIntoElement("/mavrost/Nachweise"))
        return;
    while (basis.FindElement("Zustand")) {
        basis.IntoElement();
        while (basis.FindElement("Nachweis"))
            if (basis.GetAttribute("Name") != keep)
                basis.RemoveElement();
        basis.OutOfElement();
    }
}

void Setze(XMLParser& pass, const char* pfad, double wert)
{
    pass.ResetPosition();
    pass.FindSetData(pfad, sections::Fixed(wert).c_str());
}

// A child of the slab system, added when the component has none yet.
void SetzeSystemwert(XMLParser& pass, const char* name, double wert)
{
    pass.ResetPosition();
    if (!pass.FindElement("/mavrost/Plattensystem"))
        return;
    pass.IntoElement();
    if (pass.FindElement(name))
        pass.SetElementDataAt(pass.GetCurrentIndex(), sections::Fixed(wert).c_str());
    else
        pass.AddElement(name, sections::Fixed(wert).c_str());
}

void Koerperpunkte(XMLParser& pass, double LX)
{
    pass.ResetPosition();
    if (!pass.FindElementWhere("/mavrost/Körper/Volumen", "Name", "V1") || !pass.IntoElement())
        return;
    for (const double x : {-LX / 2, LX / 2})
        if (pass.FindElement("Punkt"))
            pass.SetAttribute("x", sections::Fixed(x));
}

void Lastabstaende(XMLParser& pass, double c3, double c4)
{
    pass.ResetPosition();
    if (!pass.FindIntoElement("/mavrost/Lasten"))
        return;
    while (pass.FindElement("Last")) {
        pass.IntoElement();
        while (pass.FindElement("Abstand")) {
            const std::string wahl = pass.GetAttribute("Wahl");
            if (wahl == "c3" || wahl == "c4")
                pass.SetElementDataAt(pass.GetCurrentIndex(), sections::Fixed(wahl == "c3" ? c3 : c4).c_str());
        }
        pass.OutOfElement();
    }
}

// A wall's node K2 is the stem's top: its x stays, or the stem would lean.
void Anwenden(XMLParser& pass, const Abmessung& a, bool wand)
{
    SetzeSystemwert(pass, "LängeX", a.LX);
    SetzeSystemwert(pass, "LängeY", a.LY);
    SetzeSystemwert(pass, "c3", a.c3);
    SetzeSystemwert(pass, "c4", a.c4);
    Koerperpunkte(pass, a.LX);
    Setze(pass, "/mavrost/Querschnitte/Querschnitt[@Name='Q1']/Zustand/b", a.LY);
    pass.ResetPosition();
    if (!wand && pass.FindElementWhere("/mavrost/Knoten/Knoten", "Name", "K2"))
        pass.SetAttribute("x", sections::Fixed(a.LX));
    Lastabstaende(pass, a.c3, a.c4);
}

double Attributzahl(XMLParser& doc, const char* name)
{
    const double w = TextToDouble(doc.GetAttribute(name));
    return std::isfinite(w) ? w : 0;
}

std::optional<double> Gewaehlt(XMLParser& doc, const char* name)
{
    if (doc.GetAttribute(name).empty())
        return std::nullopt;
    return Attributzahl(doc, name);
}

bool MitNachweis(XMLParser& input, const char* typ)
{
    input.ResetPosition();
    return input.FindElementWhere("/mavrost/Nachweise/Nachweis", "Typ", typ);
}

// The Länge child of the wall's base of the given Art, entered; false when there is none.
bool ZuLaenge(XMLParser& pass, const char* art)
{
    pass.ResetPosition();
    return pass.FindIntoElement(kLaengen) && pass.FindElementWhere("Länge", "Art", art);
}

Wandwahl LeseWandwahl(XMLParser& input, XMLParser& pass)
{
    Wandwahl w;
    if (ZuLaenge(pass, "Vorsprung")) {
        w.V = TextToDouble(pass.GetElementData());
        w.FixiertV = pass.GetAttribute("Fixiert");
    }
    if (ZuLaenge(pass, "Rücksprung")) {
        w.R = TextToDouble(pass.GetElementData());
        w.FixiertR = pass.GetAttribute("Fixiert");
    }
    w.mitGleitS = MitNachweis(input, "GleitS");
    w.mitGleitSAn = MitNachweis(input, "GleitSAn");
    w.mitKippS = MitNachweis(input, "KippS");
    input.ResetPosition();
    input.FindElement("/mavrost/Analyse");
    w.bisherV = Gewaehlt(input, "Vorsprung");
    w.bisherR = Gewaehlt(input, "Rücksprung");
    w.GleitS = Attributzahl(input, "GleitS");
    w.GleitSAn = Attributzahl(input, "GleitSAn");
    w.Res_ex = Attributzahl(input, "Res_ex");
    return w;
}

void SchreibeLaenge(XMLParser& pass, const char* art, double wert)
{
    if (ZuLaenge(pass, art))
        pass.SetElementDataAt(pass.GetCurrentIndex(), sections::Fixed(wert).c_str());
}

// Toe and heel of the wall for the set's length; the load position c3 of the set becomes the stem's.
void WaehleWand(XMLParser& input, XMLParser& pass, int analyse, Abmessung& a, Ttext& info)
{
    const double c1 = ec7::ZahlBei(pass, "/mavrost/Plattensystem/c1");
    const Wandlaengen l = WandlaengenWahl(LeseWandwahl(input, pass), a.LX, c1);
    const double h = ec7::ZahlBei(pass, "/mavrost/Plattensystem/Wand/h");
    const double nL = ec7::ZahlBei(pass, "/mavrost/Plattensystem/Wand/Kante[@Seite='Luft']/Neigung");
    const double nE = ec7::ZahlBei(pass, "/mavrost/Plattensystem/Wand/Kante[@Seite='Erd']/Neigung");
    a.c3 = WandachsAbstand(a.LX, c1, l.V, h, nL, nE);
    input.SetAttributeAt(analyse, "Vorsprung", sections::Fixed(l.V).c_str());
    input.SetAttributeAt(analyse, "Rücksprung", sections::Fixed(l.R).c_str());
    SchreibeLaenge(pass, "Vorsprung", l.V);
    SchreibeLaenge(pass, "Rücksprung", l.R);
    info.fmtcpy("Vorsprung: %.2f - Rücksprung: %.2f", l.V, l.R);
}

int Ganzzahl(XMLParser& doc, const char* name)
{
    const double w = TextToDouble(doc.GetAttribute(name));
    return std::isfinite(w) ? static_cast<int>(w) : 0;
}

// What a wall's pass found for the next choice of toe and heel.
struct Wandergebnis {
    double GleitS = kKeinGleiten, GleitSAn = kKeinGleiten;
    double Res_ex = 0, Res_Fx = 0;
};

void Groesster(double& bisher, double wert)
{
    if (std::isfinite(wert) && std::abs(wert) > std::abs(bisher))
        bisher = wert;
}

Wandergebnis LeseWandergebnis(XMLParser& pass)
{
    Wandergebnis e;
    pass.ResetPosition();
    while (pass.FindElement("//Erg")) {
        // The eccentricity of an overturning table, the horizontal force of a sliding one.
        Groesster(e.Res_ex, ec7::KindZahl(pass, "AusFund/Res_ex"));
        Groesster(e.Res_Fx, ec7::KindZahl(pass, "AusFund/Res_Fx"));
        const std::string name = pass.GetAttribute("Name");
        double* gleit = name == "T104" ? &e.GleitS : name == "T105" ? &e.GleitSAn : nullptr;
        if (gleit && pass.IntoElement()) {
            while (pass.FindElement("Ausnutzung"))
                *gleit = std::max(*gleit, TextToDouble(pass.GetElementData()));
            pass.OutOfElement();
        }
    }
    return e;
}

}  // namespace

Ttext BerWahlEC7::Wahl(XMLParser& input, ArbeitsXML& pass, ArbeitsXML& basis, Ttext& info)
{
    input.SavePosition("BerWahlEC7");
    std::string text;
    input.ResetPosition();
    if (input.FindElement("/mavrost/Analyse")) {
        const int analyse = input.GetCurrentIndex();
        const std::string keep = input.GetAttribute("MaxNachweise");
        if (!keep.empty() && keep != "Del")
            NurNachweis(basis, keep);
        int index = Ganzzahl(input, "Index");
        Abmessung a;
        bool da = LeseAbmessung(input, index, a);
        // Sets without a length are passed over; the analysis counts on from the one applied.
        while (da && !Gueltig(a)) {
            Uebergangen(input, pass, index);
            da = LeseAbmessung(input, ++index, a);
        }
        input.SetAttributeIntAt(analyse, "Index", index);
        if (!da) {
            text = FehlerElement(kErschoepft);
            da = LeseAbmessung(input, index - 1, a) && Gueltig(a);
        }
        if (da) {
            const bool wand = ec7::Vorhanden(pass, kLaengen);
            if (wand)
                WaehleWand(input, pass, analyse, a, info);
            Anwenden(pass, a, wand);
        }
    }
    input.RestorePosition("BerWahlEC7");
    return text.c_str();
}

void BerAnalyseEC7::Analyse(XMLParser& input, XMLParser& pass)
{
    input.ResetPosition();
    if (!input.FindElement("/mavrost/Analyse"))
        return;
    const int analyse = input.GetCurrentIndex();
    if (ec7::Vorhanden(pass, kLaengen)) {
        const Wandergebnis e = LeseWandergebnis(pass);
        input.SetAttributeAt(analyse, "GleitS", sections::Fixed(e.GleitS).c_str());
        input.SetAttributeAt(analyse, "GleitSAn", sections::Fixed(e.GleitSAn).c_str());
        input.SetAttributeAt(analyse, "Res_ex", sections::Fixed(e.Res_ex != 0 ? e.Res_ex : e.Res_Fx).c_str());
    }
    input.SetAttributeIntAt(analyse, "Index", Ganzzahl(input, "Index") + 1);
}

bool BerAnalyseEC7::SetWahlkriterien(XMLParser&, XMLParser&)
{
    return true;
}
