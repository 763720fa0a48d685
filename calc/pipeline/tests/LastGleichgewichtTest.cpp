// No load is lost in the frame and plate statics: in every frame example, and in variants with loads between
// positions, over part of an element, at a supported end and across a column, the loads of each load case add up to
// the support reactions of that case; in every plate example, and in variants with loads over part of elements and
// forces at points, each load reaches the elements whole and the supports carry it.
#include "calc/completion/Ergaenzungen.h"
#include "calc/completion/ErgaenzungsLauf.h"
#include "calc/ec2/Dialogverankerung.h"
#include "calc/pipeline/Auftrag.h"
#include "calc/pipeline/BSPQuerschnitte.h"
#include "calc/pipeline/Erddruckdienste.h"
#include "calc/pipeline/Metallquerschnitte.h"
#include "calc/pipeline/Stufen.h"
#include "calc/statics/BerStaRahmen.h"
#include "calc/statics/plate/BerStaFem.h"
#include "calc/statics/plate/PlattenSystem.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Kraft = std::array<double, 2>;  // x, z in kN
using Lastfall = std::pair<std::string, std::string>;  // state, load name

std::string Datei(const std::string& name)
{
    std::ifstream in(std::filesystem::path(MAVROST_BEISPIELE) / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

double Zahl(const std::string& text)
{
    const std::optional<double> v = DocumentNumber(text);
    EXPECT_TRUE(v) << text;
    return v.value_or(0);
}

// The force of each load, as the document states it: a point force, or a linear line load over its length; forces
// along z act downwards, moments carry no force.
std::map<std::string, Kraft> Lastsummen(XMLParser& d)
{
    std::map<std::string, Kraft> summen;
    d.RewindToStart();
    if (!d.FindElement("/mavrost/Lasten") || !d.IntoElement())
        return summen;
    while (d.FindElement("Last")) {
        const std::string name = d.GetAttribute("Name"), typ = d.GetAttribute("Typ"), dir = d.GetAttribute("Dir");
        const bool kraft = d.GetAttribute("Art") == "F";
        // The earth pressure's loads carry an angle of 0.
        d.ResetChildPosition();
        if (d.FindChildElement("Winkel")) {
            for (const char* achse : {"x", "y", "z"})
                EXPECT_EQ(TextToDouble(d.GetChildAttribute(achse)), 0) << name << ": the sum takes no rotated loads";
        }
        std::vector<std::pair<double, double>> werte;  // x, value
        d.ResetChildPosition();
        d.IntoElement();
        while (d.FindElement("Wert"))
            werte.emplace_back(Zahl(d.GetAttribute("x")), Zahl(d.GetElementData()));
        d.OutOfElement();
        double f = 0;
        if (typ == "Punkt" && werte.size() == 1)
            f = werte[0].second;
        else if (typ == "Linien" && werte.size() == 2)
            f = (werte[0].second + werte[1].second) / 2 * std::fabs(werte[1].first - werte[0].first);
        else
            ADD_FAILURE() << name << ": a load of unknown form";
        Kraft& s = summen[name];
        if (kraft && dir == "x")
            s[0] += f;
        else if (kraft && dir == "z")
            s[1] -= f;
    }
    return summen;
}

// Runs the completions of the run control (from its first one on), then the frame statics on the completed document.
LFErgebnisse Statik(XMLParser& ablauf, ArbeitsXML& pass, BerStaRahmen& statik)
{
    ablauf.RewindToStart();
    if (ablauf.FindElement("/mavrost/Ergänzung")) {
        ErgaenzungsLauf lauf {[](XMLParser& a, XMLParser& d, std::unique_ptr<BerStatik> s) {
                                  return RunStatik(a, d, std::filesystem::temp_directory_path().c_str(), std::move(s));
                              },
                              [](const char*) { return std::shared_ptr<void>(); },
                              [](XMLParser&, XMLParser&) { return Ttext(); },
                              Erddruckdienste,
                              DialogVerankerungslaenge,
                              PlastischeMetallwerte,
                              BSPZustandElement};
        EXPECT_EQ(std::string(RunErgaenzungen(ablauf, pass, lauf)), "");
    }
    ablauf.RewindToStart();
    pass.RewindToStart();
    statik.Arbeitsordner = std::filesystem::temp_directory_path().c_str();
    statik.FromXML(ablauf, pass);
    LFErgebnisse ergebnisse;
    statik.Berechnung(ergebnisse);
    return ergebnisse;
}

void PruefeGleichgewicht(const std::string& was, const std::string& job)
{
    SCOPED_TRACE(was);
    XMLParser ablauf;
    ArbeitsXML pass;
    ASSERT_EQ(SplitJobXml(job.c_str(), pass, ablauf), "");
    std::vector<std::string> zustaende;
    pass.RewindToStart();
    if (pass.FindElement("/mavrost/Zustände") && pass.IntoElement())
        while (pass.FindElement("Zustand"))
            zustaende.push_back(pass.GetAttribute("Name"));
    BerStaRahmen statik;
    const LFErgebnisse ergebnisse = Statik(ablauf, pass, statik);
    // The loads as the completions left them: they fill in the self weight and add the earth pressure.
    const std::map<std::string, Kraft> lasten = Lastsummen(pass);
    ASSERT_FALSE(lasten.empty());
    std::map<Lastfall, Kraft> reaktionen;
    for (const KnotenErgebnis& k : ergebnisse.Knoten)
        for (const Groesse& g : k.Groessen)
            if (g.Typ == "F" && (g.Dir == "x" || g.Dir == "z"))
                for (const LFWert& w : g.Werte)
                    reaktionen[{std::string(statik.Namen.Name(w.Zustand)), std::string(statik.Namen.Name(w.LF))}]
                              [g.Dir == "x" ? 0 : 1] += w.Werte.at(0);
    for (const std::string& zustand : zustaende)
        for (const auto& [name, last] : lasten) {
            const Kraft r = reaktionen[{zustand, name}];
            for (int i = 0; i < 2; ++i)
                EXPECT_NEAR(r[i], -last[i], 1e-4 + 1e-6 * std::fabs(last[i]))
                    << zustand << ", " << name << (i == 0 ? ", x" : ", z");
        }
}

// The force of each plate load (kN) as the document states it: a pressure over the rectangle between its two
// corners, or a force at its one point.
std::map<std::string, double> Plattenlasten(XMLParser& d)
{
    std::map<std::string, double> summen;
    d.RewindToStart();
    if (!d.FindElement("/mavrost/Lasten") || !d.IntoElement())
        return summen;
    while (d.FindElement("Last")) {
        std::vector<std::array<double, 3>> ecken;  // x, y, value
        d.IntoElement();
        while (d.FindElement("Wert"))
            ecken.push_back({Zahl(d.GetAttribute("x")), Zahl(d.GetAttribute("y")),
                             d.GetElementData().empty() ? 0 : Zahl(d.GetElementData())});
        d.OutOfElement();
        const std::string name = d.GetAttribute("Name");
        if (ecken.size() == 1)
            summen[name] += ecken[0][2];
        else if (ecken.size() == 2)
            summen[name] += ecken[0][2] * std::fabs((ecken[1][0] - ecken[0][0]) * (ecken[1][1] - ecken[0][1]));
        else
            ADD_FAILURE() << name << ": a load of unknown form";
    }
    return summen;
}

void PruefePlattengleichgewicht(const std::string& was, const std::string& job)
{
    SCOPED_TRACE(was);
    XMLParser ablauf;
    ArbeitsXML pass;
    ASSERT_EQ(SplitJobXml(job.c_str(), pass, ablauf), "");
    const std::map<std::string, double> lasten = Plattenlasten(pass);
    ASSERT_FALSE(lasten.empty());
    pass.RewindToStart();
    BerStaFem statik;
    statik.FromXML(ablauf, pass);
    const PlattenSystem system(statik.Netz, statik.E_Modul, statik.Dicke);
    const Knotenpunkt d = statik.Netz.Elementseiten();
    std::map<std::string, double> verteilt, getragen;
    for (const PlattenLast& last : statik.Lasten) {
        const std::string name(last.Name);
        verteilt[name] += last.Summe() * d.x * d.y + (last.Kraft ? last.Kraft->P : 0);
        for (double r : system.Auflagerkraefte(last, system.Verschiebungen(last)))
            getragen[name] += r;
    }
    for (const auto& [name, last] : lasten) {
        EXPECT_NEAR(verteilt[name], last, 1e-9 * std::fabs(last)) << name << " on the elements";
        // The supports push against the load.
        EXPECT_NEAR(getragen[name], -last, 1e-6 * std::fabs(last)) << name << " on the supports";
    }
}

std::string MitLasten(std::string job, const std::string& lasten)
{
    const std::size_t ende = job.find("</Lasten>");
    EXPECT_NE(ende, std::string::npos);
    return job.insert(ende, lasten);
}

}  // namespace

TEST(LastGleichgewicht, JedesRahmenbeispiel)
{
    for (const auto& e : std::filesystem::directory_iterator(MAVROST_BEISPIELE)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".xml" || name.find(".erwartet.") != std::string::npos)
            continue;
        const std::string job = Datei(name);
        if (job.find("<Statik Typ=\"Stab\"") != std::string::npos)
            PruefeGleichgewicht(name, job);
        if (job.find("<Statik Typ=\"Fem\"") != std::string::npos)
            PruefePlattengleichgewicht(name, job);
    }
}

TEST(LastGleichgewicht, LastenZwischenPositionenUndUeberTeileVonElementen)
{
    const struct {
        const char* beispiel;
        std::string lasten;
    } faelle[] = {
        // positions 0, 300, 600: a point force between them, a trapezoid over part of an element, a horizontal
        // force, a force on the supported end, and a moment that carries no force
        {"traeger-rahmenstatik.xml",
         "<Last Name=\"Q\" Stab=\"S1\" Typ=\"Punkt\" Art=\"F\" Dir=\"z\"><Wert x=\"120\">25</Wert></Last>"
         "<Last Name=\"Q\" Stab=\"S1\" Typ=\"Linien\" Art=\"F\" Dir=\"z\"><Wert x=\"40\">0.1</Wert>"
         "<Wert x=\"250\">0.3</Wert></Last>"
         "<Last Name=\"G\" Stab=\"S1\" Typ=\"Punkt\" Art=\"F\" Dir=\"x\"><Wert x=\"450\">7</Wert></Last>"
         "<Last Name=\"G\" Stab=\"S1\" Typ=\"Punkt\" Art=\"F\" Dir=\"z\"><Wert x=\"0\">4</Wert></Last>"
         "<Last Name=\"G\" Stab=\"S1\" Typ=\"Punkt\" Art=\"M\" Dir=\"y\"><Wert x=\"200\">500</Wert></Last>"},
        // the portal frame: across a column between its ends, along it over part of it, on the beam from its
        // middle to near the corner, and a load rising from -q to +q
        {"rahmen-rahmenstatik.xml",
         "<Last Name=\"Q\" Stab=\"S1\" Typ=\"Punkt\" Art=\"F\" Dir=\"x\"><Wert x=\"170\">12</Wert></Last>"
         "<Last Name=\"Q\" Stab=\"S3\" Typ=\"Linien\" Art=\"F\" Dir=\"x\"><Wert x=\"100\">0.05</Wert>"
         "<Wert x=\"330\">0.05</Wert></Last>"
         "<Last Name=\"G\" Stab=\"S3\" Typ=\"Linien\" Art=\"F\" Dir=\"z\"><Wert x=\"50\">0.2</Wert>"
         "<Wert x=\"150\">0</Wert></Last>"
         "<Last Name=\"G\" Stab=\"S2\" Typ=\"Linien\" Art=\"F\" Dir=\"z\"><Wert x=\"300\">0.2</Wert>"
         "<Wert x=\"590\">0.2</Wert></Last>"
         "<Last Name=\"G\" Stab=\"S2\" Typ=\"Linien\" Art=\"F\" Dir=\"z\"><Wert x=\"0\">-0.1</Wert>"
         "<Wert x=\"600\">0.1</Wert></Last>"},
        // the two-span beam: in the second span between its positions, over the middle support
        {"zweifeldtraeger-rahmenstatik.xml",
         "<Last Name=\"Q2\" Stab=\"S2\" Typ=\"Punkt\" Art=\"F\" Dir=\"z\"><Wert x=\"410\">30</Wert></Last>"
         "<Last Name=\"Q1\" Stab=\"S1\" Typ=\"Linien\" Art=\"F\" Dir=\"z\"><Wert x=\"350\">0.4</Wert>"
         "<Wert x=\"500\">0.4</Wert></Last>"
         "<Last Name=\"Q1\" Stab=\"S2\" Typ=\"Linien\" Art=\"F\" Dir=\"z\"><Wert x=\"0\">0.4</Wert>"
         "<Wert x=\"75\">0.4</Wert></Last>"},
        // the beam with the positions of the completion, "Sub" places among them
        {"traeger-positionen.xml",
         "<Last Name=\"Q\" Stab=\"S1\" Typ=\"Punkt\" Art=\"F\" Dir=\"z\"><Wert x=\"123\">25</Wert></Last>"
         "<Last Name=\"G\" Stab=\"S1\" Typ=\"Linien\" Art=\"F\" Dir=\"z\"><Wert x=\"33\">0.1</Wert>"
         "<Wert x=\"77\">0.5</Wert></Last>"},
    };
    for (const auto& f : faelle)
        PruefeGleichgewicht(f.beispiel, MitLasten(Datei(f.beispiel), f.lasten));
}

// The 500 x 400 slab (elements of 50 x 50 cm): a pressure over part of elements, a force inside an element, a force
// on a corner node and on the free edge's midpoint, a pressure from a corner up to the plate's edge.
TEST(LastGleichgewicht, PlattenlastenUeberTeileVonElementenUndEinzelkraefte)
{
    const char* const lasten =
        "<Last Name=\"T\"><Wert x=\"120\" y=\"130\">0.001</Wert><Wert x=\"310\" y=\"275\"/></Last>"
        "<Last Name=\"P\"><Wert x=\"123\" y=\"77\">10</Wert></Last>"
        "<Last Name=\"E\"><Wert x=\"500\" y=\"400\">5</Wert></Last>"
        "<Last Name=\"R\"><Wert x=\"250\" y=\"0\">5</Wert></Last>"
        "<Last Name=\"K\"><Wert x=\"480\" y=\"390\">0.002</Wert><Wert x=\"500\" y=\"400\"/></Last>";
    for (const char* beispiel : {"ec2-platte.xml", "vorlage-platte.xml"})
        PruefePlattengleichgewicht(beispiel, MitLasten(Datei(beispiel), lasten));
}
