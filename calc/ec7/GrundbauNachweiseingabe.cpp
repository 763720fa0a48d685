#include "calc/checkbase/Nachweisdefinition.h"
#include "calc/ec7/Dokumentwerte.h"
#include "calc/ec7/GrundbauEingabe.h"
#include "calc/ec7/GrundbauToleranzen.h"
#include "calc/ec7/Setzungstabellen.h"
#include "xml/XMLParser.h"

#include <algorithm>
#include <cmath>

using ec7::KindDaten;
using ec7::KindZahl;

namespace {

constexpr int32_t kSockel = 1, kKoecher = 2, kBlock = 3, kSockelStreifen = 5, kRandstreifen = 6, kStuetzmauer = 7;

// The data of the n-th (from 0) child of that name below the current element; sonst without one.
double NteKindZahl(XMLParser& doc, const char* name, int n, double sonst = 0)
{
    doc.SavePosition("tmpGrundbauNteKind");
    double wert = sonst;
    if (doc.IntoElement()) {
        bool da = false;
        for (int i = 0; i <= n && (da = doc.FindElement(name)); ++i)
            ;
        if (da)
            wert = TextToDouble(doc.GetElementData());
    }
    doc.RestorePosition("tmpGrundbauNteKind");
    return wert;
}

void GrundbauBoeden(XMLParser& doc, BodenDaten& b, GrundbauDaten& d)
{
    doc.SavePosition("tmpGrundbauBoeden");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Böden") && doc.IntoElement()) {
        d.BodenUnterSohle = doc.FindElementWhere("Boden", "Ort", "unter Fundamentsohle");
        if (d.BodenUnterSohle) {
            b.phi_unter = KindZahl(doc, "phi");
            b.gamma_unter = KindZahl(doc, "gamma");
            b.zul_mit_Pressung = KindZahl(doc, "zul_mit_Pressung");
            b.c_ = KindZahl(doc, "c_");
            b.c_u = KindZahl(doc, "c_u");
            b.k_s = KindZahl(doc, "k_s");
            b.E_s = NteKindZahl(doc, "E_s", 0);
            // A soil with one modulus settles and tilts with it.
            b.E_s2 = NteKindZahl(doc, "E_s", 1, b.E_s);
        }
        doc.ResetCurrentPosition();
        if (doc.FindElementWhere("Boden", "Ort", "über Fundamentsohle")) {
            b.gamma_ueber = KindZahl(doc, "gamma");
            b.phi_ueber = KindZahl(doc, "phi");
        }
        d.TeilfaktorenGelesen = GrundbauTeilfaktoren(doc, b, std::string(d.Kombinationstyp));
    }
    doc.RestorePosition("tmpGrundbauBoeden");
}

// Socket (with its height) or block, inside the Plattensystem.
void Koecher(XMLParser& doc, FundamentDaten& f, const char* element, bool mitHoehe)
{
    doc.SavePosition("tmpGrundbauKoecher");
    if (doc.IntoElement() && doc.FindElement(element)) {
        f.KoecherW = KindZahl(doc, "Längen/Länge[@Dir='W']");
        f.KoecherS = KindZahl(doc, "Längen/Länge[@Dir='S']");
        f.KoecherO = KindZahl(doc, "Längen/Länge[@Dir='O']");
        f.KoecherN = KindZahl(doc, "Längen/Länge[@Dir='N']");
        f.KoecherHoehe = mitHoehe ? KindZahl(doc, "Höhe") : 0;
        f.KoecherAbstand = KindZahl(doc, "Abstand");
        f.KoecherTiefe = KindZahl(doc, "Tiefe");
        f.Schalung = KindDaten(doc, "Schalung").c_str();
    }
    doc.RestorePosition("tmpGrundbauKoecher");
}

// The edge strip in m: the overhangs beside the wall from its position e (c3) and width w (c1).
void Randstreifen(XMLParser& doc, GrundbauDaten& d)
{
    const FundamentDaten& f = d.Fundament;
    RandfundamentDaten& r = d.Rand;
    r.l = f.LaengeY / 100;
    r.b = f.LaengeX / 100;
    r.h = f.h / 100;
    r.t = f.tLuft / 100;
    r.c1 = f.c1 / 100;
    r.c3 = f.c3 / 100;
    r.delta = f.delta;
    const double e = std::abs(r.c3), halbB = r.b / 2, halbW = r.c1 / 2;
    const double aussen = halbB - (e + halbW), innen = e + halbB - halbW;
    r.a1 = r.c3 < 0 ? aussen : innen;
    r.a2 = r.c3 < 0 ? innen : aussen;
    if (r.a1 < grundbauTol::kKeinUeberstand)
        r.a1 = 0;
    if (r.a2 <= grundbauTol::kKeinUeberstand)
        r.a2 = 0;
    if (!KindDaten(doc, "Sohle/Wand_h").empty())
        r.hWand = KindZahl(doc, "Sohle/Wand_h");
    if (!KindDaten(doc, "Sohle/Decken_h").empty())
        r.hDecke = KindZahl(doc, "Sohle/Decken_h");
    r.hWand /= 100;
    r.hDecke /= 100;
    // The soil gives MN/m³; the edge strip's subgrade reaction k_s·b·l against 6·E·I/h needs kN/m³.
    r.k_s = d.Boden.k_s * 1000;
}

void GrundbauFundament(XMLParser& doc, GrundbauDaten& d)
{
    FundamentDaten& f = d.Fundament;
    doc.SavePosition("tmpGrundbauFundament");
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Gelände/Kanten", "Seite", "Luft") && doc.IntoElement() &&
        doc.FindElement("Kante")) {
        f.tLuft = KindZahl(doc, "t");
        f.WinkelLuft = KindZahl(doc, "Winkel");
    }
    doc.ResetPosition();
    d.PlattensystemGelesen = doc.FindElement("/mavrost/Plattensystem");
    if (d.PlattensystemGelesen) {
        GrundbauPlattensystem(doc, f);
        GrundbauSohlneigung(doc, f);
        const int32_t art = f.Fundamentform;
        if (art == kSockel || art == kSockelStreifen)
            f.SockelHoehe = KindZahl(doc, "Sockel/Höhe");
        else if (art == kKoecher)
            Koecher(doc, f, "Köcher", true);
        else if (art == kBlock)
            Koecher(doc, f, "Block", false);
        else if (art == kRandstreifen)
            Randstreifen(doc, d);
        else if (art == kStuetzmauer)
            GrundbauStuetzmauer(doc, d);
        f.Es = d.Boden.E_s * 1000;
        f.Es2 = d.Boden.E_s2 * 1000;
    }
    doc.RestorePosition("tmpGrundbauFundament");
}

// "Wand_Ec" anywhere in the parameter set: a child of the set or of one of its groups.
bool WandEc(XMLParser& doc, double& wert)
{
    doc.SavePosition("tmpGrundbauWandEc");
    bool da = false;
    if (doc.IntoElement()) {
        da = doc.FindElement("Wand_Ec");
        doc.ResetCurrentPosition();
        while (!da && doc.FindElement()) {
            doc.SavePosition("tmpGrundbauWandEcGruppe");
            da = doc.IntoElement() && doc.FindElement("Wand_Ec");
            if (!da)
                doc.RestorePosition("tmpGrundbauWandEcGruppe");
        }
        if (da)
            wert = TextToDouble(doc.GetElementData());
    }
    doc.RestorePosition("tmpGrundbauWandEc");
    return da;
}

void GrundbauParameter(XMLParser& doc, GrundbauDaten& d)
{
    ParameterDaten& p = d.Parameter;
    doc.SavePosition("tmpGrundbauParameter");
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Parameter/Parameter", "Name", static_cast<const char*>(d.ParameterName))) {
        // Each group, when the set has it, replaces the values it holds.
        const auto gruppe = [&](const char* name, auto lesen) {
            doc.SavePosition("tmpGrundbauParameterGruppe");
            if (doc.IntoElement() && doc.FindElement(name))
                lesen();
            doc.RestorePosition("tmpGrundbauParameterGruppe");
        };
        gruppe("Ausmittigkeit", [&] {
            p.gamma_V = KindZahl(doc, "gamma_V");
            p.gamma_H = KindZahl(doc, "gamma_H");
            p.e_staendig = KindZahl(doc, "e_ständig");
            p.e_gesamt = KindZahl(doc, "e_gesamt");
        });
        gruppe("Setzung", [&] {
            p.sigma_V = KindZahl(doc, "sigma_V");
            p.Tiefe_z = KindZahl(doc, "Tiefe_z");
        });
        gruppe("Gleitsicherheit", [&] { p.Rp_t = KindZahl(doc, "Rp_t"); });
        gruppe("Gelbruch", [&] {
            Gelbruchparameter& g = p.Gelbruch;
            g.LamBreite = KindZahl(doc, "LamBreite");
            g.GelbruchX = KindZahl(doc, "X");
            g.GelbruchY = KindZahl(doc, "Y");
            g.Raster = KindZahl(doc, "Raster");
            g.BereichX = KindZahl(doc, "BereichX");
            g.BereichY = KindZahl(doc, "BereichY");
        });
        double ec = 0;
        if (WandEc(doc, ec))
            d.Rand.Ec_Wand = ec * 10000;
    }
    doc.RestorePosition("tmpGrundbauParameter");
    GrundbauErddruckAnteile(doc, d.Wand);
}

// The combination's type: "Typ" of its Kombination in the state's combinations.
Ttext Kombinationstyp(XMLParser& doc, const GrundbauDaten& d)
{
    doc.SavePosition("tmpGrundbauKombinationstyp");
    Ttext typ;
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Lastfälle/Kombinationen/Zustand", "Name", static_cast<const char*>(d.Zustand)) &&
        doc.IntoElement() && doc.FindElementWhere("Kombination", "Name", static_cast<const char*>(d.Kombination)))
        typ = doc.GetAttribute("Typ").c_str();
    doc.RestorePosition("tmpGrundbauKombinationstyp");
    return typ;
}

}  // namespace

void GrundbauEingabe(XMLParser& pass, GrundbauDaten& d, const std::filesystem::path& datenordner)
{
    pass.SavePosition("tmpGrundbauEingabe");
    const std::string material = pass.GetAttribute("Material");
    const std::string parameter = pass.GetAttribute("Parameter");
    const std::string tag = pass.GetTagName();
    Ttext nachweis;
    if (tag == "Zustand")
        d.Zustand = pass.GetAttribute("Name").c_str();
    else if (tag == "Nachweis")
        nachweis = pass.GetAttribute("Name").c_str();
    d.Kombinationstyp = "";
    if (nachweis.Length() && d.Zustand.Length()) {
        GetNachweisdaten(pass, d.Zustand, nachweis, d.Dir, d.MinMax, d.Kombination, d.Typ);
        d.Kombinationstyp = Kombinationstyp(pass, d);
    }
    if (!material.empty())
        d.Material = material.c_str();
    if (!parameter.empty())
        d.ParameterName = parameter.c_str();
    if ((tag == "Stäbe" || tag == "Grundbau") && !d.Setzungstabellen)
        d.Setzungstabellen = SetzungstabellenLesen(datenordner);
    GrundbauBoeden(pass, d.Boden, d);
    GrundbauGelaende(pass, d.Fundament);
    GrundbauFundament(pass, d);
    GrundbauParameter(pass, d);
    pass.RestorePosition("tmpGrundbauEingabe");
}
