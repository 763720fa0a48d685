// A small steel job: two materials, three sections, parameter sets, a check definition with its
// combinations, and members to walk; used by the input and check-core tests.
#pragma once

#include "calc/checkbase/StufenRahmen.h"
#include "calc/ec3/BerNachEC3.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

inline std::string SteelJob(const std::string& staebe)
{
    return "<mavrost>"
           "<Zustände><Zustand Name='Z1' Typ='Normal'/><Zustand Name='ZB' Typ='Brand'/></Zustände>"
           "<Materialien>"
           "<Material Name='S460' Norm='1993-1-1'><Zustand Name='Z1'><E_Modul>21000</E_Modul><fy>46</fy>"
           "<fu>54</fu><v>0,3</v><Gamma_M0 Typ='Grund'>1.05</Gamma_M0><Gamma_M0 Typ='Selten'>1.2</Gamma_M0>"
           "</Zustand></Material>"
           "<Material Name='X5' Norm='1993-1-4'><Zustand Name='Z1'><E_Modul>20000</E_Modul><fy>23</fy>"
           "<v>0.3</v><nl>7</nl><Gamma_M1 Typ='Grund'>1.1</Gamma_M1><Gamma_Mfi>1.2</Gamma_Mfi></Zustand>"
           "</Material>"
           "</Materialien>"
           "<Nachweise Name='EC3'><Zustand Name='Z1'>"
           "<Nachweis Name='N1' Typ='Tragsicherheit' Kombination='GZT' Bezeichnung='GZT' MinMax='Max' Dir='2'/>"
           "<Nachweis Name='N2' Typ='Gebrauchstauglichkeit' Kombination='Selten' Bezeichnung='S' MinMax='Min'/>"
           "</Zustand></Nachweise>"
           "<Lastfälle><Kombinationen><Zustand Name='Z1'><Kombination Name='GZT' Typ='Grund'/>"
           "<Kombination Name='Selten' Typ='Selten'/></Zustand></Kombinationen></Lastfälle>"
           "<Parameter>"
           "<Parameter Name='P1'><Nachweisverfahren>EL-EL</Nachweisverfahren><kcy>0,94</kcy>"
           "<Längen><Knick Dir='2'>500</Knick><Kipp Dir='3'>250</Kipp></Längen>"
           "<Zustand Name='Z1'><ZulDurchbiegung Typ='Grund'>2</ZulDurchbiegung>"
           "<LängeDurchbiegung>600</LängeDurchbiegung><BDK><Cmy>0.9</Cmy><betamy>0.7</betamy></BDK></Zustand>"
           "</Parameter>"
           "<Parameter Name='P2'><Dischingerfaktor Hauptebene='2,1'/></Parameter>"
           "</Parameter>"
           "<Querschnitte>"
           "<Querschnitt Name='Q1' Typ='I-Form'><Anzahl>2</Anzahl><Zustand "
           "Name='Z1'><A>124.86</A><I2>15420</I2><h>30</h><b>10</b>"
           "<tw>2</tw><tf>4</tf><r>1</r><I3>700</I3></Zustand></Querschnitt>"
           "<Querschnitt Name='Q2' Typ='Rund hohl'><Kaltverformt>Aus</Kaltverformt><Zustand Name='Z1'>"
           "<A>21.375396</A><d>11.43</d><s>0.63</s></Zustand></Querschnitt>"
           "<Querschnitt Name='Q3' Typ='Quadrat hohl'><Zustand Name='Z1'><A>18.57</A><b>10</b><s>0.5</s>"
           "<r>1</r></Zustand></Querschnitt>"
           "</Querschnitte>"
           "<Stäbe>" +
        staebe + "</Stäbe></mavrost>";
}

// A member with one state and the check entries named.
inline std::string SteelStab(const std::string& name, const std::string& attribute,
                             const std::string& nachweise = "<Nachweis Name='N1'/>")
{
    return "<Stab Name='" + name + "' " + attribute + "><Zustand Name='Z1'><Nachweis>" + nachweise +
        "</Nachweis></Zustand></Stab>";
}

// A stage's answer to a kernel exception: none is expected.
inline std::string KeinSeh(int)
{
    return {};
}

// The check as the member walk leaves it at the first entry of the member: read at the member,
// its state and the entry.
template <class Nachweis>
std::unique_ptr<Nachweis> MetallWalk(XMLParser& doc, const std::string& stab, const char* nachweis = "N1")
{
    auto n = std::make_unique<Nachweis>();
    n->FromXMLMaterial(doc);
    doc.ResetPosition();
    EXPECT_TRUE(doc.FindElementWhere("/mavrost/Stäbe/Stab", "Name", stab));
    n->StabName = stab.c_str();
    n->FromXML(doc, doc);
    doc.IntoElement();
    EXPECT_TRUE(doc.FindElement("Zustand"));
    n->FromXML(doc, doc);
    doc.IntoElement();
    doc.FindElement("Nachweis");
    doc.IntoElement();
    EXPECT_TRUE(doc.FindElementWhere("Nachweis", "Name", nachweis));
    n->FromXML(doc, doc);
    return n;
}

inline std::unique_ptr<BerNachEC3> SteelWalk(XMLParser& doc, const std::string& stab, const char* nachweis = "N1")
{
    return MetallWalk<BerNachEC3>(doc, stab, nachweis);
}

struct Kraefte {
    double N = 0, V2 = 0, V3 = 0, M2 = 0, M3 = 0, T = 0;
};

// The check of member S1 under the forces, every table at level 3; what it wrote to the stage stays in fehler.
inline std::unique_ptr<BerNachEC3> Rechnen(const std::string& job, const Kraefte& k, std::string& fehler)
{
    XMLParser doc;
    EXPECT_TRUE(doc.SetDocumentString(job));
    auto n = SteelWalk(doc, "S1");
    n->Daten.N = k.N, n->Daten.V2 = k.V2, n->Daten.V3 = k.V3, n->Daten.M2 = k.M2, n->Daten.M3 = k.M3;
    n->Daten.T = k.T;
    fehler = StufeAusfuehren(KeinSeh, [&n] { n->Calc(); });
    n->SetAlleTeilnachweise(3);
    return n;
}

inline double Ausnutzung(const std::string& text, const std::string& tabelle)
{
    const std::size_t erg = text.find("<Erg Name='" + tabelle + "'");
    if (erg == std::string::npos)
        return -1;
    const std::size_t a = text.find("<Ausnutzung", erg);
    return std::stod(text.substr(text.find('>', a) + 1));
}
