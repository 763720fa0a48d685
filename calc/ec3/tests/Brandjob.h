// A steel column job with a fire state ZB (S235 at 550 °C) and a room-temperature state Z1, for the fire tests
// and the fire benchmark.
#pragma once

#include "kernel/text.h"

#include <string>

// S235 at 550 °C: k_y,θ 0.625, k_p,θ 0.27, k_E,θ 0.455, k_p0.2,θ 0.415 (EN 1993-1-2 Table 3.1, Annex E, linear
// between 500 and 600 °C), E_Modul = 21000 k_E,θ as the completion writes it.
inline const std::string kBrand550 =
    "<E_Modul>9555</E_Modul><fy>23.5</fy><fu>36</fu><v>0.3</v><ky_Theta>0.625</ky_Theta>"
    "<kp_Theta>0.27</kp_Theta><kE_Theta>0.455</kE_Theta><kp_Theta_4>0.415</kp_Theta_4>";
inline const std::string kBrand1200 = "<E_Modul>0</E_Modul><fy>23.5</fy><fu>36</fu><v>0.3</v><ky_Theta>0</ky_Theta>"
                                      "<kp_Theta>0</kp_Theta><kE_Theta>0</kE_Theta><kp_Theta_4>0</kp_Theta_4>";
inline const std::string kLaengen =
    "<Längen><Knick Dir='2'>400</Knick><Knick Dir='3'>400</Knick><Kipp Dir='2'>400</Kipp>"
    "<Kipp Dir='3'>400</Kipp></Längen>";

struct Brandjob {
    std::string querschnitt = "HEB";
    std::string material = kBrand550;
    double temperatur = 550;
    std::string parameter = kLaengen;
    // The definitions of the stability groups.
    std::string gruppen = "<Nachweis Typ='Stabilität'/><Nachweis Typ='BDK'/>";
    // The member's first state, the one the walk reads.
    std::string zustand = "ZB";
};

// Member S1 in the fire state ZB (its first), its sections HEB 200, a T 100, a thin tube, a square hollow section,
// and a special shape.
inline std::string Job(const Brandjob& j)
{
    Ttext t;
    t.fmtcpy("<Temperatur>%g</Temperatur>", j.temperatur);
    const std::string theta(static_cast<const char*>(t));
    const auto querschnitt = [&](const char* name, const char* typ, const std::string& werte) {
        return std::string("<Querschnitt Name='") + name + "' Typ='" + typ + "'><Zustand Name='ZB'>" + werte + theta +
            "</Zustand><Zustand Name='Z1'>" + werte + "</Zustand></Querschnitt>";
    };
    return "<mavrost><Zustände><Zustand Name='ZB' Typ='Brand'/><Zustand Name='Z1' Typ='Normal'/></Zustände>"
           "<Materialien><Material Name='S235' Norm='1993-1-1'><Zustand Name='ZB'>" +
        j.material +
        "</Zustand><Zustand Name='Z1'><E_Modul>21000</E_Modul><fy>23.5</fy><fu>36</fu><v>0.3</v></Zustand>"
        "</Material></Materialien>"
        "<Nachweise Name='EC3'>" +
        j.gruppen +
        "<Zustand Name='ZB'><Nachweis Name='N1' Typ='Tragsicherheit' Kombination='AS' Bezeichnung='AS' "
        "MinMax='Min'/></Zustand><Zustand Name='Z1'><Nachweis Name='N1' Typ='Tragsicherheit' Kombination='G' "
        "Bezeichnung='G' MinMax='Min'/></Zustand></Nachweise>"
        "<Lastfälle><Kombinationen><Zustand Name='ZB'><Kombination Name='AS' Typ='Aussergewoehnlich'/></Zustand>"
        "<Zustand Name='Z1'><Kombination Name='G' Typ='Grund'/></Zustand></Kombinationen></Lastfälle>"
        "<Parameter><Parameter Name='P'>" +
        j.parameter +
        "<Zustand Name='ZB'><BDK><betamy>1.1</betamy><betamz>1.1</betamz><betamLT>1.1</betamLT></BDK></Zustand>"
        "<Zustand Name='Z1'><BDK><Cmy>1</Cmy><Cmz>1</Cmz><CmLT>1</CmLT></BDK></Zustand>"
        "</Parameter></Parameter><Querschnitte>" +
        querschnitt("HEB", "I-Form",
                    "<h>20</h><b>20</b><tw>0.9</tw><tf>1.5</tf><r>1.8</r><A>78.1</A><I2>5696</I2><I3>2003</I3>"
                    "<i2>8.54</i2><i3>5.064</i3><It>59.28</It><Iw>171100</Iw>") +
        querschnitt("T", "T-Form",
                    "<h>10</h><b>10</b><tw>1.1</tw><tf>1.1</tf><r>1.1</r><A>20.9</A><I2>180</I2><I3>90</I3>"
                    "<i2>2.93</i2><i3>2.08</i3>") +
        querschnitt("CHS", "Rund hohl", "<A>46.84</A><d>50</d><s>0.3</s>") +
        querschnitt("SHS", "Quadrat hohl", "<A>18.570796</A><b>10</b><s>0.5</s><r>0.75</r>") +
        querschnitt("SHS300", "Quadrat hohl",
                    "<A>58.570796</A><b>30</b><s>0.5</s><r>0.75</r><I2>8560</I2><I3>8560</I3>") +
        "</Querschnitte><Stäbe><Stab Name='S1' Querschnitt='" + j.querschnitt +
        "' Material='S235' Parameter='P'><Zustand Name='" + j.zustand +
        "'><Nachweis><Nachweis Name='N1'/></Nachweis></Zustand></Stab></Stäbe></mavrost>";
}
