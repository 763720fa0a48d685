// The reinforcement dialog's small component: C25/30 and B550, one beam, its bar lists, and a run of the
// dialog's completion on it; shared by the completion's tests and the run's tests of the EC2 anchorage.
#pragma once

#include "calc/completion/ErgBewDlg.h"
#include "calc/completion/tests/BewDokument.h"
#include "calc/completion/tests/ErgDokument.h"
#include "calc/completion/tests/ErgaenzungsDokument.h"

#include <gtest/gtest.h>

#include <string>

namespace bewdlg {

using namespace bewtest;

// C25/30 (f_ctk,0.05 0.18 kN/cm², gamma 1.5) and B550 (f_yk 55 kN/cm², gamma 1.15).
inline const std::string kMaterialien =
    "<Materialien><Material Name='M1' Typ='Beton' Alpha='0.85' fctm='0.26' Em='3100' fctk005='0.18'>"
    "<Gamma Typ='Gruppe B'>1.5</Gamma><Tragsicherheit><Druck fk='2.5' Potenz='2' k='1' EpsFliess='2' EpsGrenz='3.5' "
    "Eps0='2'/><Zug fk='0.1' Potenz='1' k='0' EpsFliess='0.2' EpsGrenz='0.3' Vorspannung='0'/></Tragsicherheit>"
    "</Material></Materialien><BewMaterialien><Material Name='B550' Typ='Stahl' Em='20000'>"
    "<Gamma Typ='Gruppe B'>1.15</Gamma><Tragsicherheit><Druck fk='55' Potenz='1' k='1' EpsFliess='2.75' "
    "EpsGrenz='45' Eps0='0'/><Zug fk='55' Potenz='1' k='1' EpsFliess='2.75' EpsGrenz='45' Vorspannung='0'/>"
    "</Tragsicherheit></Material></BewMaterialien>";

inline const std::string kBauteil =
    "<Stäbe Querschnitt='Q1'><Stab Name='S1'><Startknoten>K1</Startknoten><Endknoten>K2"
    "</Endknoten></Stab></Stäbe><Knoten><Knoten Name='K1' x='0' y='0' z='0'/>"
    "<Knoten Name='K2' x='500' y='0' z='0'/></Knoten><Querschnitte><Querschnitt Name='Q1' "
    "Typ='Rechteck'><Zustand Name='Z1'><b>30</b><h>50</h></Zustand></Querschnitt>"
    "</Querschnitte>" +
    kMaterialien;

inline std::string Eintrag(const std::string& name, const std::string& werte)
{
    return "<Eisen><Name>" + name + "</Name>" + werte + "</Eisen>";
}

inline const std::string kWahldaten = "<Wahldaten><Listen><Liste Name='Stäbe'>" +
    Eintrag("10", "<ds>1.0</ds><As>0.785</As>") + Eintrag("12", "<ds>1.2</ds><As>1.131</As>") +
    Eintrag("14", "<ds>1.4</ds><As>1.539</As>") + "</Liste><Liste Name='Matten'>" +
    Eintrag("Q188", "<ds>0.6</ds><As>1.88</As><dsy>0.6</dsy><Asy>1.88</Asy><Breite>230</Breite>") +
    "</Liste></Listen></Wahldaten>";

// Two bars at z -20 across the section; the cover is 25 - 20 - 0.6 = 4.4 cm.
inline Lage Unten(double aserf = 0)
{
    return {{0, -10, -20}, {0, 10, -20}, 2, "S1", aserf};
}

inline std::string Dialog(const std::string& attribute, const std::string& eisen, const std::string& rest = "")
{
    return "<Bewehrung " + attribute + "><Eisen " + eisen + "</Eisen>" + rest + "</Bewehrung>";
}

struct Lauf {
    std::string antwort;
    Bewehrungsanordnung anordnung;
    std::string text;
};

inline Lauf Ergaenze(const std::string& items, const std::string& dialog, const std::string& wahldaten = kWahldaten,
                     const std::string& bauteil = kBauteil, const Verankerungsdienst& verankerung = {})
{
    ErgaenzungsDokument doc(bauteil + wahldaten + "<Bewehrungsanordnung>" + items + "</Bewehrungsanordnung>" + dialog +
                            "<Ergänzung Typ='BewehrungDlg'/>");
    Lauf l;
    l.antwort = static_cast<const char*>(ErgaenzeBewDlg(doc.pass, doc.ablauf, verankerung));
    EXPECT_EQ(doc.ablauf.GetTagName(), "Ergänzung");
    l.text = doc.pass.GetDocument();
    EXPECT_TRUE(BewehrungsanordnungFromXML(doc.pass, l.anordnung).empty());
    return l;
}

inline const Bewehrung& Letzte(const Lauf& l)
{
    return l.anordnung.Bewehrungen.back();
}

}  // namespace bewdlg
