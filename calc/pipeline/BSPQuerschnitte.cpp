#include "calc/pipeline/BSPQuerschnitte.h"

#include "calc/completion/DokumentWerte.h"
#include "calc/ec5/member/BSPQuerschnitt.h"
#include "xml/TextCoding.h"
#include "xml/XMLParser.h"

#include <utility>

namespace {

std::string Text(const std::string& s)
{
    return Kodiert(s.c_str());
}

std::string Element(const char* name, const std::string& wert)
{
    return std::string("<") + name + ">" + Text(wert) + "</" + name + ">";
}

std::string Zahl(const char* name, double wert)
{
    return Element(name, erg::Sechsstellig(wert));
}

std::string Ganz(const char* name, int wert)
{
    return Element(name, std::to_string(wert));
}

std::string Zustand(const std::string& name, const BSPQuerschnitt& q)
{
    std::string z = "<Zustand Name=\"" + Text(name) + "\">";
    for (const BSPSchicht& s : q.schichten)
        z += "<Schicht>" + Zahl("Höhe", s.t * 10) + Ganz("Orientierung", s.orientierung) + "</Schicht>";
    z += Zahl("b", q.bErs) + Zahl("h", q.hErs) + Zahl("h_Ausgabe", q.dicke) +
        Element("Belastungsart", static_cast<const char*>(q.belastungsart)) +
        Element("Belastungstyp", static_cast<const char*>(q.belastungstyp)) + Ganz("Anzahl", q.anzahl) +
        Zahl("Elementbreite", q.elementbreite) + Zahl("Breite", q.b) + Zahl("Dicke_Ausgabe", q.dicke) +
        Zahl("max_Q_Dicke", q.maxQDicke) + Zahl("max_Dicke_f_v_0k", q.maxDickeFv0k) + Zahl("t_max", q.tMax) +
        Zahl("t_min", q.tMin) + Zahl("zs_0", q.zs0) + Ganz("beflOben", q.beflammungOben) +
        Ganz("beflUnten", q.beflammungUnten);
    const std::pair<const char*, double> werte[] = {
        {"A_0_net", q.A_0_net},       {"A_90_net", q.A_90_net},   {"W2_0_net", q.W2_0_net},
        {"W2_90_net", q.W2_90_net},   {"W3_0_net", q.W3_0_net},   {"W3_90_net", q.W3_90_net},
        {"I2_0_net", q.I2_0_net},     {"I2_90_net", q.I2_90_net}, {"I3_0_net", q.I3_0_net},
        {"I3_90_net", q.I3_90_net},   {"Itclt", q.Itclt},         {"S_0_R_net", q.S_0_R_net},
        {"S_90_R_net", q.S_90_R_net}, {"W_0_ef", q.W_0_ef},       {"W_90_ef", q.W_90_ef},
        {"I_0_ef", q.I_0_ef},         {"I_90_ef", q.I_90_ef},     {"i2_0_ef", q.i2_0_ef},
        {"i3_0_net", q.i3_0_net},     {"l2_0_ref", q.l2_0_ref},   {"bc_0", q.bc_0},
        {"bc_90", q.bc_90},
    };
    for (const auto& [name, wert] : werte)
        z += Zahl(name, wert);
    return z + "</Zustand>";
}

}  // namespace

std::string BSPZustandElement(XMLParser& doc, const std::string& querschnitt, const std::string& zustand,
                              double referenzlaenge)
{
    BSPQuerschnitt bsp;
    bsp.Set_Aufbau(doc, querschnitt.c_str(), zustand.c_str());
    if (const std::string grund = bsp.Fehlt(); !grund.empty())
        return "<Fehler Text='" +
            Text("Brettsperrholz-Querschnitt '" + querschnitt + "', Zustand '" + zustand + "': " + grund + ".") + "'/>";
    bsp.Berechnen(referenzlaenge);
    return bsp.bErs > 0 && bsp.hErs > 0 ? Zustand(zustand, bsp) : std::string();
}
