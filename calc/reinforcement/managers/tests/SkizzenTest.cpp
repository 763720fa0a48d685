// The sketches the beam, wall and user forms name: every part a form shows is one group of its topic's
// sketch, every group of a sketch is shown by some form, and each sketch draws.
#include "BewManDokumente.h"
#include "BewManTraegerDokumente.h"
#include "BewManWandDokumente.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kSkizzen = MAVROST_SKIZZEN;

const std::string kPlattenbalken = "<Querschnitte><Querschnitt Name='PB' Typ='Plattenbalken'><Zustand><b>30</b>"
                                   "<h>60</h><hf1>15</hf1><hf2>15</hf2><b1>40</b1><b2>40</b2></Zustand>"
                                   "</Querschnitt></Querschnitte>";

using SkizzenTeile = std::map<std::string, std::set<std::string>>;

std::string Text(xmlNodePtr n, const char* attribut)
{
    xmlChar* w = xmlGetProp(n, reinterpret_cast<const xmlChar*>(attribut));
    std::string s = w ? reinterpret_cast<const char*>(w) : "";
    xmlFree(w);
    return s;
}

std::vector<xmlNodePtr> Knoten(xmlDocPtr d, const char* pfad)
{
    std::vector<xmlNodePtr> knoten;
    xmlXPathContextPtr k = xmlXPathNewContext(d);
    xmlXPathRegisterNs(k, reinterpret_cast<const xmlChar*>("s"),
                       reinterpret_cast<const xmlChar*>("http://www.w3.org/2000/svg"));
    xmlXPathObjectPtr r = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(pfad), k);
    if (r && r->nodesetval)
        for (int i = 0; i < r->nodesetval->nodeNr; ++i)
            knoten.push_back(r->nodesetval->nodeTab[i]);
    xmlXPathFreeObject(r);
    xmlXPathFreeContext(k);
    return knoten;
}

// The literals of this binary are Latin-1; what libxml2 hands out is UTF-8.
std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The sketch file of a topic: its name in ASCII.
std::string Datei(std::string hilfe)
{
    for (const auto& [umlaut, ascii] :
         {std::pair {"\xc3\xa4", "ae"}, {"\xc3\xb6", "oe"}, {"\xc3\xbc", "ue"}, {"\xc3\x9f", "ss"}})
        for (std::size_t i; (i = hilfe.find(umlaut)) != std::string::npos;)
            hilfe.replace(i, std::string(umlaut).size(), ascii);
    return kSkizzen + "/" + hilfe + ".svg";
}

// The parts each area of the form names, by topic; the form is Latin-1, the names come out UTF-8.
void Sammeln(const std::string& form, SkizzenTeile& teile)
{
    xmlDocPtr d = xmlReadMemory(form.data(), static_cast<int>(form.size()), nullptr, "ISO-8859-1", XML_PARSE_NONET);
    ASSERT_NE(d, nullptr) << form;
    const std::vector<xmlNodePtr> bereiche = Knoten(d, "//*[@SVGTeile]");
    EXPECT_FALSE(bereiche.empty()) << form;
    for (xmlNodePtr b : bereiche) {
        const std::string hilfe = Text(b, "Hilfe"), liste = Text(b, "SVGTeile");
        for (std::size_t a = 0; a <= liste.size();) {
            const std::size_t e = std::min(liste.find(',', a), liste.size());
            const std::string id = liste.substr(a, e - a);
            if (id.rfind('#', 0) == 0)
                teile[hilfe].insert(id.substr(1));
            else
                ADD_FAILURE() << hilfe << ": a part without its # in " << liste;
            a = e + 1;
        }
    }
    xmlFreeDoc(d);
}

// Whether rsvg-convert draws the sketch: a PNG on its output and a clean exit.
bool Gezeichnet(const std::string& datei)
{
    FILE* p = popen(("rsvg-convert '" + datei + "' 2>/dev/null").c_str(), "r");
    if (!p)
        return false;
    std::string png;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;)
        png.append(puffer, n);
    return pclose(p) == 0 && png.rfind("\x89PNG", 0) == 0;
}

Bewehrung Art(const char* vorlage, const char* name, int funktion, const char* darstellung, const char* bezug)
{
    Bewehrung b = Vorlagenbewehrung(vorlage, name, "Wahl", bezug);
    b.Funktion = funktion;
    b.Darstellung = darstellung;
    return b;
}

// Every branch of the beam writers that names parts.
void TraegerTeile(SkizzenTeile& teile)
{
    const char* const seiten[] = {"oben", "unten"};
    for (const char* seite : seiten) {
        const double z = std::string(seite) == "oben" ? 20 : -20;
        Bewehrung winkel = Stab("B1", seite, "Q1", 2, -10, 10, z);
        winkel.Eisen->Laengs.Biegeform->SetLaenge(0, 15);
        const std::vector<std::pair<std::vector<Bewehrung>, std::string>> faelle = {
            {{Stab("B1", seite, "Q1", 2, -10, 10, z)}, kQuerschnitte},
            {{Buegel("Q1", -12, -22), Stab("B1", seite, "S", 2, -10, 10, z)}, kQuerschnitte},
            {{Stab("L", seite, "Q1", 2, -10, 10, z), Stab("B1", seite, "L", 2, -10, 10, z * 0.5)}, kQuerschnitte},
            {{winkel}, kQuerschnitte},
            {{Art("DuStaPilz", "B1", 4, seite, "Q1")}, kQuerschnitte},
        };
        for (const auto& [items, querschnitte] : faelle) {
            XMLParser doc = Bauteil(items, "B1", "", querschnitte);
            Sammeln(Formular(doc, "Träger"), teile);
        }
    }
    for (const char* bezug : {"Q1", "Q9"}) {
        XMLParser doc = Bauteil({Steg(bezug, -20, 20)}, "W", "", kQuerschnitte);
        Sammeln(Formular(doc, "Träger"), teile);
    }
    for (const char* seite : {"", "links", "rechts"}) {
        Bewehrung link = Buegel("PB", 0, 0, -135), stege = Steg("PB", 0, 0);
        link.Funktion = 20;
        link.Darstellung = seite;
        stege.Funktion = 21;
        stege.Darstellung = seite;
        XMLParser l = Bauteil({link}, "S", "", kPlattenbalken), s = Bauteil({stege}, "W", "", kPlattenbalken);
        Sammeln(Formular(l, "Träger"), teile);
        Sammeln(Formular(s, "Träger"), teile);
    }
    XMLParser nadel = Bauteil({Art("DuStaRand", "F1", 22, "", "Q1")}, "F1", "", kQuerschnitte);
    Sammeln(Formular(nadel, "Träger"), teile);
}

// The item of the wall written back with its first layout at z.
void Hoehe(XMLParser& doc, const char* name, double z)
{
    Bewehrung b = Item(doc, name);
    b.Verlegungen[0]->Strecke.von.z = b.Verlegungen[0]->Strecke.bis.z = z;
    BewMan::SchreibeAnordnung(doc, b);
    Setzen(doc, name, "Aktiv", "Ja");
}

// Every branch of the wall writers that names parts: main bars and meshes on either face, each on either side of
// its distribution bar, distribution bars likewise, edge bars and meshes with and without distribution bars on
// both faces.
void WandTeile(SkizzenTeile& teile)
{
    const struct {
        const char* item;
        const char* partner;
        double links, rechts;  // z at the greater z than the partner's, and at the smaller
    } faelle[] = {{"B1", "B2", 6.9, 4}, {"B3", "B4", -6.15, -8}, {"B2", "B1", 8, 5.8}};
    for (const auto& f : faelle)
        for (const char* zugDruck : {"1", "2"})
            for (const double z : {f.links, f.rechts}) {
                XMLParser doc = Wand(f.item);
                Setzen(doc, f.item, "ZugDruck", zugDruck);
                Setzen(doc, f.partner, "ZugDruck", zugDruck);
                Hoehe(doc, f.item, z);
                Sammeln(Formular(doc, "Wand"), teile);
            }
    for (const bool matte : {false, true})
        for (const char* rechts : {"2", "1"}) {
            XMLParser doc = Wand("B6");
            Setzen(doc, "B4", "ZugDruck", rechts);
            if (matte) {
                Bewehrung u = Item(doc, "B6");
                const Bewehrung m = Item(doc, "B3");
                const Besitz<BewBiegeform> form = u.Eisen->Laengs.Biegeform;
                u.Eisen = m.Eisen;
                u.Eisen->Laengs.SetBiegeform(*form.get());
                BewMan::SchreibeAnordnung(doc, u);
                Setzen(doc, "B6", "Aktiv", "Ja");
            }
            Sammeln(Formular(doc, "Wand"), teile);
        }
}

// The user form of every shape and of a mesh.
void UserTeile(SkizzenTeile& teile)
{
    for (const char* form : {"Gerade",
                             "Stehbügel",
                             "Nadel",
                             "Bügel",
                             "Bügel2",
                             "LBügel",
                             "StandBügel",
                             "BügelRund",
                             "WandAnschluss",
                             "11",
                             "15",
                             "21",
                             "25",
                             "26",
                             "31",
                             "41",
                             "44",
                             "46",
                             "KonischOben",
                             "KonischUnten",
                             "99Frosch",
                             "Konsolenschlaufe",
                             "Frei"}) {
        Bewehrung b = Vorlagenbewehrung("DuStaDecke", "B1");
        const Bewehrung beine = Vorlagenbewehrung("Schubbügel", "S");
        b.Eisen->Laengs.ResetBiegeform();
        b.Eisen->Laengs.BewBiegeformCreate(form);
        b.Eisen->Laengs.SetBiegeform(*beine.Eisen->Laengs.Biegeform.get());
        XMLParser doc = Bauteil({b}, "B1");
        Sammeln(Formular(doc, "Platte"), teile);
    }
    XMLParser matte;
    ASSERT_TRUE(matte.SetDocumentString(kMatte));
    Sammeln(Formular(matte, "Platte"), teile);
}

}  // namespace

TEST(Skizzen, EveryPartAFormNamesIsOneGroupOfItsSketchAndEveryGroupIsNamed)
{
    SkizzenTeile teile;
    TraegerTeile(teile);
    WandTeile(teile);
    UserTeile(teile);
    const std::set<std::string> themen = {Utf8(u8"BewManTräger"),
                                          Utf8(u8"BewManTrägerGurtSchub"),
                                          Utf8(u8"BewManTrägerGurtSeite"),
                                          "BewManFormen",
                                          "BewManVerlegung",
                                          "BewManWand"};
    std::set<std::string> genannt;
    for (const auto& [hilfe, ids] : teile)
        genannt.insert(hilfe);
    EXPECT_EQ(genannt, themen);

    for (const std::string& hilfe : themen) {
        xmlDocPtr d = xmlReadFile(Datei(hilfe).c_str(), nullptr, XML_PARSE_NONET);
        ASSERT_NE(d, nullptr) << Datei(hilfe);
        const std::vector<xmlNodePtr> wurzel = Knoten(d, "/s:svg[@viewBox]");
        EXPECT_EQ(wurzel.size(), 1u) << Datei(hilfe) << ": an svg root in the SVG namespace with a viewBox";
        std::multiset<std::string> gruppen;
        for (xmlNodePtr g : Knoten(d, "//s:g[@id]"))
            gruppen.insert(Text(g, "id"));
        xmlFreeDoc(d);
        EXPECT_TRUE(Gezeichnet(Datei(hilfe))) << Datei(hilfe);
        for (const std::string& id : teile[hilfe])
            EXPECT_EQ(gruppen.count(id), 1u) << hilfe << ": the form names #" << id;
        for (const std::string& id : gruppen)
            EXPECT_TRUE(teile[hilfe].contains(id)) << hilfe << ": no form names the group " << id;
    }
}
