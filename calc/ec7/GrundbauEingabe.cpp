#include "calc/ec7/GrundbauEingabe.h"

#include "calc/ec7/Dokumentwerte.h"
#include "calc/ec7/earthpressure/Erddruckwinkel.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <array>
#include <cmath>

using ec7::KindDaten;
using ec7::KindZahl;

namespace {

constexpr std::array<const char*, 8> kFundamentarten {
    "PunktFundament",    "PunktSockelfundament",    "PunktKöcherfundament",  "PunktBlockfundament",
    "StreifenFundament", "StreifenSockelfundament", "StreifenRandfundament", "Stützmauer",
};
constexpr int32_t kStuetzmauer = 7;

// An angle from two lengths; no division when the second is 0.
double Winkel(double gegen, double an)
{
    return erddruck::Grad(std::atan2(std::abs(gegen), std::abs(an)));
}

}  // namespace

const char* Fundamentartname(int32_t art)
{
    return art >= 0 && art < static_cast<int32_t>(kFundamentarten.size()) ? kFundamentarten[static_cast<size_t>(art)]
                                                                          : "";
}

bool IstStuetzmauer(int32_t art)
{
    return art == kStuetzmauer;
}

int32_t Fundamentart(const std::string& typUndArt)
{
    for (size_t i = 0; i < kFundamentarten.size(); ++i)
        if (typUndArt == kFundamentarten[i])
            return static_cast<int32_t>(i);
    return 0;
}

void GrundbauPlattensystem(XMLParser& doc, FundamentDaten& f)
{
    f.Fundamentform = Fundamentart(doc.GetAttribute("Typ") + doc.GetAttribute("Art"));
    f.Anschlusstyp = KindDaten(doc, "Anschlusstyp").c_str();
    const bool streifen = Streifen(f.Fundamentform);
    f.c1 = KindZahl(doc, "c1");
    f.c2 = streifen ? 100 : KindZahl(doc, "c2");
    f.c3 = KindZahl(doc, "c3");
    f.c4 = KindZahl(doc, "c4");
    f.h = f.hErd = KindZahl(doc, "h");
    if (!KindDaten(doc, "Fundament/h[@Seite='Erd']").empty())
        f.hErd = KindZahl(doc, "Fundament/h[@Seite='Erd']");
    f.LaengeY = streifen ? 100 : KindZahl(doc, "LängeY");
    f.LaengeX = KindZahl(doc, "LängeX");
    f.delta = KindZahl(doc, "Sohle/Reibungswinkel");
}

void GrundbauSohlneigung(XMLParser& doc, FundamentDaten& f)
{
    if (!ec7::Vorhanden(doc, "/mavrost/Böden"))
        return;
    f.Sohlneigung = f.hErd == f.h ? 0 : Winkel(f.hErd - f.h, f.LaengeX);
}

bool GrundbauTeilfaktoren(XMLParser& doc, BodenDaten& b, const std::string& typ)
{
    doc.SavePosition("tmpGrundbauTeilfaktoren");
    doc.ResetCurrentPosition();
    const bool da = doc.FindElementWhere("Gamma", "Typ", typ);
    if (da) {
        b.gamma_phi = KindZahl(doc, "phi");
        b.gamma_c = KindZahl(doc, "c");
        b.gamma_cu = KindZahl(doc, "cu");
        b.gamma_qu = KindZahl(doc, "qu");
        b.gamma_g = KindZahl(doc, "g");
        b.gamma_Rv = KindZahl(doc, "Rv");
        b.gamma_Rvcu = KindZahl(doc, "Rvcu");
        b.gamma_Rh = KindZahl(doc, "Rh");
        b.gamma_Re = KindZahl(doc, "Re");
    }
    doc.RestorePosition("tmpGrundbauTeilfaktoren");
    return da;
}

void GrundbauBoedenSTM(XMLParser& doc, BodenDaten& b, const std::string& typ)
{
    doc.SavePosition("tmpGrundbauBoedenSTM");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Böden") && doc.IntoElement()) {
        if (doc.FindElementWhere("Boden", "Ort", "über Fundamentsohle")) {
            b.gamma_ueber = b.gamma_unter = KindZahl(doc, "gamma");
            b.phi_ueber = b.phi_unter = KindZahl(doc, "phi");
        }
        if (!GrundbauTeilfaktoren(doc, b, typ)) {
            b.gamma_phi = b.gamma_c = b.gamma_cu = b.gamma_qu = b.gamma_g = 1.0;
            b.gamma_Rv = b.gamma_Rvcu = b.gamma_Rh = b.gamma_Re = 1.0;
        }
    }
    doc.RestorePosition("tmpGrundbauBoedenSTM");
}

void GrundbauGelaende(XMLParser& doc, FundamentDaten& f)
{
    doc.SavePosition("tmpGrundbauGelaende");
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Gelände/Kanten", "Seite", "Erd") && doc.IntoElement()) {
        if (doc.FindElement("Kante")) {
            f.aErd1 = KindZahl(doc, "a");
            f.tErd1 = KindZahl(doc, "t");
            f.WinkelErd1 = KindZahl(doc, "Winkel");
        }
        if (doc.FindElement("Kante")) {
            f.aErd2 = KindZahl(doc, "a");
            f.tErd2 = KindZahl(doc, "t");
            f.WinkelErd2 = KindZahl(doc, "Winkel");
        }
    }
    doc.ResetPosition();
    if (doc.FindElementWhere("/mavrost/Gelände/Kanten", "Seite", "Luft") && doc.IntoElement() &&
        doc.FindElement("Kante")) {
        f.tLuft = KindZahl(doc, "t");
        f.WinkelLuft = KindZahl(doc, "Winkel");
    }
    doc.RestorePosition("tmpGrundbauGelaende");
}

void GrundbauStuetzmauer(XMLParser& doc, GrundbauDaten& d)
{
    const FundamentDaten& f = d.Fundament;
    StuetzmauerDaten& w = d.Wand;
    w.LaengeY = f.LaengeY;
    w.LaengeX = f.LaengeX;
    w.h = f.h;
    w.c3 = f.c3;
    w.delta = f.delta;
    w.Sohlneigung = f.Sohlneigung;
    w.hErd = f.hErd;
    w.c1 = f.c1;
    w.Vorsprung = KindZahl(doc, "Fundament/Längen/Länge[@Art='Vorsprung']");
    w.Ruecksprung = KindZahl(doc, "Fundament/Längen/Länge[@Art='Rücksprung']");
    w.WandH = w.WandH2 = KindZahl(doc, "Wand/h");
    w.WandB = KindZahl(doc, "Wand/b");
    w.NeigungLuft = KindZahl(doc, "Wand/Kante[@Seite='Luft']/Neigung");
    w.NeigungErd = KindZahl(doc, "Wand/Kante[@Seite='Erd']/Neigung");
    w.ReibungLuft = KindZahl(doc, "Wand/Kante[@Seite='Luft']/Reibungswinkel");
    w.ReibungErd = KindZahl(doc, "Wand/Kante[@Seite='Erd']/Reibungswinkel");
    w.tLuftRel = f.tLuft - f.h;
    w.WandUeberErd = w.WandH - (f.tErd1 - f.h);
    w.WandBisSohle = false;
    w.Wichte = w.Wichte2 = ec7::ZahlBei(doc, "/mavrost/Lasten/Eigengewicht/Wichte");
    const BodenDaten& b = d.Boden;
    w.phi_ueber = b.phi_ueber;
    w.phi_unter = b.phi_unter;
    w.gamma_ueber = b.gamma_ueber;
    w.gamma_unter = b.gamma_unter;
    w.c_ = b.c_;
    w.c_u = b.c_u;
}

void GrundbauFundamentSTM(XMLParser& doc, GrundbauDaten& d)
{
    FundamentDaten& f = d.Fundament;
    StuetzmauerDaten& w = d.Wand;
    f.Fundamentform = kStuetzmauer;
    f.Anschlusstyp = "Stahlbeton";
    f.c1 = ec7::ZahlBei(doc, "/mavrost/Querschnitte/Querschnitt/Zustand[@Name='Z1']/h");
    doc.SavePosition("tmpGrundbauFundamentSTM");
    double x[2] {}, z[2] {};
    for (int i = 0; i < 2; ++i) {
        doc.ResetPosition();
        if (doc.FindElementWhere("/mavrost/Knoten/Knoten", "Name", i == 0 ? "K1" : "K2")) {
            x[i] = TextToDouble(doc.GetAttribute("x"));
            z[i] = TextToDouble(doc.GetAttribute("z"));
        }
    }
    w.WandH = z[1];
    w.WandAchseNeigung = Winkel(x[1] - x[0], z[1] - z[0]);
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Plattensystem")) {
        const Ttext anschluss = f.Anschlusstyp;
        GrundbauPlattensystem(doc, f);
        f.c2 = f.LaengeY = 100;
        f.Anschlusstyp = anschluss;
        GrundbauSohlneigung(doc, f);
        if (f.Fundamentform == kStuetzmauer)
            GrundbauStuetzmauer(doc, d);
    } else {
        // The wall from the frame alone: a 50 cm base as wide as the wall, the faces from the element read.
        doc.RestorePosition("tmpGrundbauFundamentSTM");
        f.h = f.hErd = 50;
        f.LaengeX = f.c1;
        f.c2 = f.LaengeY = 100;
        f.c3 = f.c4 = 0;
        f.Sohlneigung = f.delta = 0;
        w.LaengeY = f.LaengeY;
        w.LaengeX = f.LaengeX;
        w.h = w.hErd = f.h;
        w.c1 = w.WandB = f.c1;
        w.Vorsprung = f.c3;
        w.Ruecksprung = f.c4;
        w.WandH2 = w.WandH;
        w.WandUeberErd = w.WandH - f.tErd1;
        w.ReibungLuft = KindZahl(doc, "ReiWin_LU");
        w.ReibungErd = KindZahl(doc, "ReiWin_ER");
        w.NeigungLuft = KindZahl(doc, "Winkel_LU");
        w.NeigungErd = KindZahl(doc, "Winkel_ER");
        w.WandBisSohle = false;
    }
    doc.RestorePosition("tmpGrundbauFundamentSTM");
}

void GrundbauErddruckAnteile(XMLParser& doc, StuetzmauerDaten& w)
{
    doc.SavePosition("tmpGrundbauErddruckAnteile");
    doc.ResetPosition();
    if (doc.FindElement("/mavrost/Gelände")) {
        if (doc.IntoElement() && doc.FindElement("Erddruck")) {
            w.EaAnt_A = KindZahl(doc, "EaAnt_A");
            w.EoAnt_A = KindZahl(doc, "EoAnt_A");
            w.EpAnt_A = KindZahl(doc, "EpAnt_A");
            w.EaAnt = KindZahl(doc, "EaAnt");
            w.EoAnt = KindZahl(doc, "EoAnt");
            w.EpAnt = KindZahl(doc, "EpAnt");
            w.ErhoehFak_A = KindZahl(doc, "ErhöhFak_A");
            w.ErhoehFak_I = KindZahl(doc, "ErhöhFak_I");
        } else {
            // The shares are percentages: without an entry the full pressure of each kind.
            w.EaAnt_A = w.EoAnt_A = w.EpAnt_A = w.EaAnt = w.EoAnt = w.EpAnt = 100;
            w.ErhoehFak_A = w.ErhoehFak_I = 1.0;
        }
    }
    doc.RestorePosition("tmpGrundbauErddruckAnteile");
}

void GrundbauErgaenzungLasten(XMLParser& eingabe, XMLParser& pass, GrundbauDaten& d)
{
    pass.SavePosition("tmpGrundbauErgaenzungLasten");
    GrundbauBoedenSTM(pass, d.Boden, std::string(d.Typ));
    GrundbauGelaende(pass, d.Fundament);
    GrundbauFundamentSTM(pass, d);
    GrundbauErddruckAnteile(pass, d.Wand);
    pass.RestorePosition("tmpGrundbauErgaenzungLasten");
    d.LastenStaendig.clear();
    d.LastenGesamt.clear();
    GrundbauGelaendeLasten(eingabe, d, LastenBei("/mavrost/Ergänzung[@Typ='Erddruck']/Lasten[@Typ='Gelände']"));
    GrundbauWandLasten(eingabe, d, LastenBei("/mavrost/Ergänzung[@Typ='Erddruck']/Lasten[@Typ='Wand']"));
}
