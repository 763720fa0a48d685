// Items the EC2 selection builds for its requirements with Add: support loops, punching cages,
// slab bars over a column, flange bars and links, additional bars.
#include "calc/ec2/BerWahlEC2.h"
#include "calc/ec2/tests/BerWahlEC2Beispiel.h"
#include "calc/reinforcement/Bewehrung.h"
#include "xml/ArbeitsXML.h"
#include "xml/TextCoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace wahlbeispiel;

namespace {

void ExpectPunkt(B3dPoint p, B3dPoint soll, const std::string& fall)
{
    EXPECT_NEAR(p.x, soll.x, 1e-6) << fall;
    EXPECT_NEAR(p.y, soll.y, 1e-6) << fall;
    EXPECT_NEAR(p.z, soll.z, 1e-6) << fall;
}

// Three bars ds 2.0 counted across y from -15 to 15 at z = -25, 600 long.
Bewehrung Quelle()
{
    Bewehrung q = Unten("B1", "<WahlParam><maxds>1.2</maxds><maxs>30</maxs></WahlParam>");
    q.SetEisenDefinition({"20", 3.142, 2.0, 0, 1400, 0, 0, 0});
    q.ClearVerlegungen();
    BewVerlegungCreate(q, "Einzel");
    BewVerlegung& v = *q.Verlegungen.front().get();
    v.Achse.Stab = "S1";
    v.Strecke.von = {0, -15, -25};
    v.Strecke.bis = {0, 15, -25};
    v.SetAnzahl(3);
    return q;
}

// The component of the punching tests: column 30 x 30 in a slab 25 thick, covers 3, hook 135 degrees,
// the bar list of the parameters and the punching zone's extra children.
std::string Platte(const Bewehrungsanordnung& a, const std::string& zone, const std::string& eisenTyp = "")
{
    return "<mavrost><Parameter><Parameter Name='Standard'><Allgemein><Betondeckung><unten>3</unten><oben>3</oben>"
           "<seitlich>3</seitlich></Betondeckung><HakenBügelWinkel>135</HakenBügelWinkel>"
           "<Liste Material='B550'><Name>Stäbe</Name><Typ>StabDlg</Typ></Liste>" +
        eisenTyp +
        "</Allgemein></Parameter></Parameter><Querschnitte><Querschnitt Name='Q1' Typ='Platte'><Zustand>"
        "<Durchstanzen><bx>30</bx><by>30</by><h>25</h>" +
        zone + "</Durchstanzen></Zustand></Querschnitt></Querschnitte>" + std::string(a.ToXML()) + "</mavrost>";
}

// A T-beam: web 30, flanges 60 left and 40 right, 20 and 15 thick, 60 high.
constexpr const char* kPlattenbalken = "<Querschnitte><Querschnitt Name='Q1'><Zustand><b>30</b><b1>60</b1><b2>40</b2>"
                                       "<h>60</h><hf1>20</hf1><hf2>15</hf2></Zustand></Querschnitt></Querschnitte>";

std::vector<const Bewehrung*> MitFunktion(const Bewehrungsanordnung& a, int funktion)
{
    std::vector<const Bewehrung*> r;
    for (const Bewehrung& b : a.Bewehrungen)
        if (b.Funktion == funktion)
            r.push_back(&b);
    return r;
}

}  // namespace

TEST(BerWahlEC2Schlaufen, LoopsAnchorTheBarsAtTheirEndWithTheLapLength)
{
    // Hand calculation: w0 = dsQ - ds0 + dz - 1 = 2.0 - 1.0 + 30 - 1 = 30; the choice takes ds 1.2 for 6.0 / 3 = 2.0
    // per bar on two legs (2 x 1.131). Outer pin width floor(ds0 + w0) = 31. Lap length EN 1992-1-1 8.7.3 with
    // h = 20 (good bond), f_bd = 2.25 x 0.2 / 1.5 = 0.30, sigma = 271.44 / (3 x 2 x 1.131) = 40 kN/cm²,
    // l_b,rqd = 1.2/4 x 40 / 0.3 = 40, alpha6 = 1.5: l0 = 60; legs ceil((60 + 25) x 1.03 - 0.6) = 87.
    // The outer loop stands at y = -15 - 1.0 + 0.5 + 0.5 (+ w0 at the end), z = -25 + 2.0 + 0.5, and moves
    // (1.2 - 1.0) / 2 = 0.1 inwards when its bar grows to ds 1.2.
    const struct {
        const char* ort;
        double richtung;
        B3dPoint aussen;
        double zul;
    } faelle[] = {{"Ende", 180, {600, 14.9, -22.4}, 0}, {"Anfang", 0, {0, -14.9, -22.4}, 600}};
    for (const auto& f : faelle) {
        Lauf lauf(Arbeit(std::string("<Bewehrung Add='Schlaufen' Name='B1' Ort='") + f.ort +
                         "' Aserf='6.00' Fe='271.44' fctk005='0.20' GammaC='1.50' Auflagerbreite='25.00' "
                         "Bauteilhöhe='20.00'/>"),
                  Bauteil(Anordnung({Quelle()})));
        EXPECT_EQ(lauf.Wahl(), "") << f.ort;
        const Bewehrungsanordnung a = Lesen(lauf.basis);
        const std::vector<const Bewehrung*> loops = MitFunktion(a, 22);
        ASSERT_EQ(loops.size(), 2u) << f.ort;
        const Bewehrung& h1 = *loops[0];
        const Bewehrung& h2 = *loops[1];
        EXPECT_STREQ(h1.Bezug, "B1");
        EXPECT_STREQ(h1.Bezeichnung,
                     (std::string("S1 Schlaufen") + (f.richtung == 180 ? " ,rechts" : " ,links")).c_str());
        EXPECT_DOUBLE_EQ(h1.Eisen->GetDs(0), 1.2) << f.ort;
        EXPECT_DOUBLE_EQ(h1.Verlegungen[0]->Richtung, f.richtung) << f.ort;
        ExpectPunkt(h1.Verlegungen[0]->Strecke.von, f.aussen, f.ort);
        const std::vector<double> m = h1.Eisen->Laengs.Biegeform->GetMasseNadel(1.2);
        EXPECT_NEAR(m[0], 87, 1e-9) << f.ort;
        EXPECT_NEAR(m[1], 31, 1e-9) << f.ort;
        EXPECT_NEAR(m[2], 87, 1e-9) << f.ort;
        // The inner loops join the remaining two bars.
        EXPECT_EQ(h2.GetAnzahlGesamt(), 2) << f.ort;
        Ttext zul;
        zul.fmtcpy("Zul='%.0f'", f.zul);
        EXPECT_NE(std::string(h1.WahlParam).find(static_cast<const char*>(zul)), std::string::npos) << h1.WahlParam;
    }
}

TEST(BerWahlEC2Schlaufen, ASourceWithOneBarOrWithoutAListIsReported)
{
    Bewehrung einer = Quelle();
    einer.Verlegungen[0]->SetAnzahl(1);
    Bewehrung ohneListe = Quelle();
    ohneListe.Eisen->Liste = "Keine";
    for (const Bewehrung& q : {einer, ohneListe}) {
        Bewehrungsanordnung a = Anordnung({q});
        XMLParser input;
        input.SetDocument(Arbeit("").c_str());
        const std::string text(BerWahlEC2::WahlStab(input, a, 0, "Ende", 6, 271.44, 0.2, 1.5, 25, 20));
        EXPECT_NE(text.find("<Fehler Text="), std::string::npos) << text;
        EXPECT_EQ(a.Bewehrungen.size(), 1u);
    }
}

TEST(BerWahlEC2Durchstanzen, CagesRingTheColumnRowByRow)
{
    // d 25, uBew 60, s 10: E = 12, r = floor(48/10 x 0.5 + 0.5) = 2, three rows a side, cage length 5 s = 50.
    // First family at 15 + 12 + 10 + 20 k and mirrored at -(27 + 20 k), from -77 to 77. Second family:
    // T = 30 + 12 + 12 = 54, t = ceil(54/20) = 3, gap floor((54 - 30) / 4) = 6, rows at 37 - 16 j, each with
    // its mirror from -77 to -27: 12 cages. A free edge rx 20 (not beyond s + E = 22) drops the mirrored
    // rows of the first family and leaves 3 + 6.
    const struct {
        const char* fall;
        const char* zone;
        const char* eisenTyp;
        std::size_t koerbe;
        double richtung;
    } faelle[] = {
        {"free column", "", "", 12, 0},
        {"rows along x", "", "<EisenTyp><DstKorbDirX>Ein</DstKorbDirX></EisenTyp>", 12, 90},
        {"free edge in x", "<rx Rand='Ein'>20</rx>", "", 9, 0},
    };
    for (const auto& f : faelle) {
        Bewehrung alt = Unten("B1", "<WahlParam><AusgangsForm/><maxds>2</maxds></WahlParam>");
        alt.Funktion = 30;
        Lauf lauf(Arbeit("<Bewehrung Add='Dst' d='25.00' uBew='60.00' s='10.00'/>"),
                  Platte(Anordnung({Unten("B2", "<WahlParam><AusgangsForm/><maxds>2</maxds></WahlParam>"), alt}),
                         f.zone, f.eisenTyp));
        EXPECT_EQ(lauf.Wahl(), "") << f.fall;
        const Bewehrungsanordnung a = Lesen(lauf.basis);
        const std::vector<const Bewehrung*> koerbe = MitFunktion(a, 30);
        ASSERT_EQ(koerbe.size(), f.koerbe) << f.fall;
        const Bewehrung& k = *koerbe.front();
        EXPECT_STREQ(k.Bezeichnung, "Korb");
        EXPECT_TRUE(k.Rand);
        EXPECT_EQ(std::string(k.WahlParam).find("AusgangsForm"), std::string::npos) << k.WahlParam;
        EXPECT_NE(std::string(k.WahlParam).find("<WahlArt>ds</WahlArt>"), std::string::npos) << k.WahlParam;
        const BewVerlegung& v = *k.Verlegungen[0].get();
        EXPECT_DOUBLE_EQ(v.Richtung, f.richtung) << f.fall;
        EXPECT_DOUBLE_EQ(v.GetAbstand(), 10) << f.fall;
        const double quer = f.richtung == 90 ? v.Strecke.von.y : v.Strecke.von.x;
        const double laengs = f.richtung == 90 ? v.Strecke.von.x : v.Strecke.von.y;
        EXPECT_DOUBLE_EQ(quer, 37) << f.fall;
        EXPECT_DOUBLE_EQ(laengs, -77) << f.fall;
        // z = -h/2 + unten + ds/2 with the list's first bar (ds 1.0).
        EXPECT_DOUBLE_EQ(v.Strecke.von.z, -12.5 + 3 + 0.5) << f.fall;
        for (ArbeitsXML* doc : {&lauf.pass, &lauf.basis}) {
            doc->ResetPosition();
            ASSERT_TRUE(doc->FindElement("/mavrost/Parameter/Parameter/Allgemein/Rundschnitt")) << f.fall;
            doc->IntoElement();
            std::string r;
            for (const char* n : {"Erster", "Abstand", "Breite", "Winkel"})
                r += std::to_string(static_cast<int>(TextToDouble(doc->FindFirstElementData(n)))) + " ";
            EXPECT_EQ(r, "12 10 3 90 ") << f.fall;
        }
    }
}

TEST(BerWahlEC2Durchstanzen, WithoutAListNoCageIsMade)
{
    Bewehrungsanordnung a = Anordnung({Unten("B1", "")});
    XMLParser input;
    input.SetDocument(Arbeit("").c_str());
    XMLParser pass;
    pass.SetDocument("<mavrost/>");
    const std::string text(BerWahlEC2::WahlForm(a, 25, 60, 10, input, pass));
    EXPECT_NE(text.find("<Fehler Text="), std::string::npos) << text;
    EXPECT_EQ(a.Bewehrungen.size(), 1u);
}

TEST(BerWahlEC2Decke, SlabBarsStartAtTheColumnOrAtANearEdge)
{
    // Edge distances 25 unless an edge with Rand "Ein" is nearer; the row runs from -e to 25.
    const struct {
        const char* fall;
        int funktion;
        const char* zone;
        B3dPoint von, bis;
        double richtung;
    } faelle[] = {
        {"no edge", 24, "", {-25, -25, 10}, {-25, 25, 10}, 0},
        {"near edge", 24, "<rx Rand='Ein'>10</rx>", {-10, -25, 10}, {-10, 25, 10}, 0},
        {"far edge capped", 24, "<rx Rand='Ein'>40</rx>", {-25, -25, 10}, {-25, 25, 10}, 0},
        {"edge not switched on", 24, "<rx Rand='Aus'>10</rx>", {-25, -25, 10}, {-25, 25, 10}, 0},
        {"y direction", 25, "<ry Rand='Ein'>12</ry>", {-25, -12, 10}, {25, -12, 10}, 90},
    };
    for (const auto& f : faelle) {
        Bewehrung unten = Unten("B1", "<WahlParam><maxds>2</maxds></WahlParam>");
        unten.Funktion = f.funktion + 2;
        unten.Rand = true;
        Lauf lauf(Arbeit("<Bewehrung Add='DstDecke' Funktion='" + std::to_string(f.funktion) + "' z='10.004'/>"),
                  Platte(Anordnung({unten}), f.zone));
        EXPECT_EQ(lauf.Wahl(), "") << f.fall;
        const Bewehrungsanordnung a = Lesen(lauf.basis);
        ASSERT_EQ(a.Bewehrungen.size(), 2u) << f.fall;
        const Bewehrung& b = a.Bewehrungen[1];
        EXPECT_STREQ(b.Bezeichnung, f.funktion == 24 ? "Decke oben x-Richtung" : "Decke oben y-Richtung");
        EXPECT_STREQ(b.Darstellung, "oben");
        // The opposite face lends its edge flag and selection parameters.
        EXPECT_TRUE(b.Rand) << f.fall;
        EXPECT_STREQ(b.WahlParam, unten.WahlParam);
        EXPECT_STREQ(b.Eisen->Liste, "Stäbe");
        EXPECT_STREQ(b.Eisen->Material, "B550");
        const BewVerlegung& v = *b.Verlegungen[0].get();
        EXPECT_DOUBLE_EQ(v.GetAbstand(), 25) << f.fall;
        EXPECT_DOUBLE_EQ(v.Richtung, f.richtung) << f.fall;
        ExpectPunkt(v.Strecke.von, f.von, f.fall);
        ExpectPunkt(v.Strecke.bis, f.bis, f.fall);
    }
}

TEST(BerWahlEC2Gurt, FlangeBarsSpanTheFlangeBesideTheWeb)
{
    // b = 30, b1 = 60, b2 = 40, cover 3, link ds 1.0, bar ds 1.2: on the left from -(15 + 60) + 3 + 1.0 + 0.6 =
    // -70.4 to -15 - 3 - 0.5 = -18.5; on the right from 15 + 3 + 0.6 = 18.6 to 15 + 40 - 3 - 1.0 - 0.6 = 50.4.
    const struct {
        const char* lage;
        double von, bis;
    } faelle[] = {{"links", -70.4, -18.5}, {"rechts", 18.6, 50.4}};
    for (const auto& f : faelle) {
        Bewehrung stab = Unten("B1", "");
        stab.SetEisenDefinition({"12", 1.131, 1.2, 0, 1400, 0, 0, 0});
        Bewehrung buegel = Unten("B2", "");
        buegel.Funktion = 3;
        Lauf lauf(Arbeit(std::string("<Bewehrung Add='Gurt' Name='B1' Lage='") + f.lage +
                         "' NameQuerschnitt='Q1' Betondruckstrebe='30'/>"),
                  Bauteil(Anordnung({stab, buegel}), kPlattenbalken));
        EXPECT_EQ(lauf.Wahl(), "") << f.lage;
        const Bewehrungsanordnung a = Lesen(lauf.basis);
        ASSERT_EQ(a.Bewehrungen.size(), 3u) << f.lage;
        const Bewehrung& g = a.Bewehrungen[2];
        EXPECT_STREQ(g.Name, "B3");
        EXPECT_EQ(std::string(g.Bezeichnung), std::string(" Gurt ") + f.lage);
        EXPECT_NEAR(g.Verlegungen[0]->Strecke.von.y, f.von, 1e-9) << f.lage;
        EXPECT_NEAR(g.Verlegungen[0]->Strecke.bis.y, f.bis, 1e-9) << f.lage;
    }
}

TEST(BerWahlEC2Gurt, FlangeLinksTakeTheFlangeTheyStandIn)
{
    // b = 30, b1 = 60, b2 = 40, h = 60, hf1 = 20, hf2 = 15, covers 3 (V = max(3, hEl 0) = 3), ds 1.0.
    // Straight: 130 long at y = -(15 + 60), z = 30 - 10, 1 longer at both ends, across (Richtung 90).
    // Link on the left: 60 + 30 - 6 - 1 = 83 wide, 20 - 3 - 3 - 1 = 13 high, y = -75 + 3 + 0.5, z = 30 - 20 + 3.5.
    // Link on the right: 40 + 30 - 7 = 63 wide, 15 - 7 = 8 high, y kept, z = 30 - 15 + 3.5; both 3 longer at each end.
    const struct {
        const char* fall;
        const char* form;
        const char* lage;
        B3dPoint von, bis;
        double breite, hoehe, refZ;
    } faelle[] = {
        {"straight", "Gerade", "beide", {-1, -75, 20}, {601, -75, 20}, 130, 0, 20},
        {"link left", "Bügel", "links", {-3, -71.5, 13.5}, {603, -71.5, 13.5}, 83, 13, 20},
        {"link right", "Bügel", "rechts", {-3, -12, 18.5}, {603, 12, 18.5}, 63, 8, 22.5},
    };
    for (const auto& f : faelle) {
        Bewehrung buegel = Unten("B1", "<WahlParam></WahlParam>");
        buegel.Funktion = 3;
        buegel.Verlegungen[0]->Strecke.von.x = 0;
        buegel.Verlegungen[0]->Strecke.bis.x = 600;
        if (std::string(f.form) != "Gerade") {
            buegel.Eisen->Laengs.ResetBiegeform();
            buegel.Eisen->Laengs.BewBiegeformCreate(f.form);
            buegel.Eisen->Laengs.Biegeform->ErzeugeBuegel(40, 20, 10, 135);
        }
        Lauf lauf(Arbeit(std::string("<Bewehrung Add='SchubGurt' Stab='S1' Lage='") + f.lage +
                         "' NameQuerschnitt='Q1'/>"),
                  Bauteil(Anordnung({buegel}), kPlattenbalken));
        EXPECT_EQ(lauf.Wahl(), "") << f.fall;
        const Bewehrungsanordnung a = Lesen(lauf.basis);
        ASSERT_EQ(a.Bewehrungen.size(), 2u) << f.fall;
        const Bewehrung& g = a.Bewehrungen[1];
        const BewBiegeform& form = *g.Eisen->Laengs.Biegeform.get();
        if (f.hoehe > 0) {
            EXPECT_NEAR(form.GetLaenge(1), f.breite, 1e-9) << f.fall;
            EXPECT_NEAR(form.GetLaenge(2), f.hoehe, 1e-9) << f.fall;
            // The hook stays the web link's: 10 long at 135 degrees.
            EXPECT_NEAR(form.GetLaenge(0), 10, 1e-9) << f.fall;
        } else {
            EXPECT_NEAR(form.GetGesamtlaenge(), f.breite, 1e-9) << f.fall;
            EXPECT_DOUBLE_EQ(g.Verlegungen[0]->Richtung, 90) << f.fall;
        }
        const BewVerlegung& v = *g.Verlegungen[0].get();
        ExpectPunkt(v.Strecke.von, f.von, f.fall);
        ExpectPunkt(v.Strecke.bis, f.bis, f.fall);
        EXPECT_NEAR(v.Strecke.RefPktZ, f.refZ, 1e-9) << f.fall;
        EXPECT_NE(std::string(g.WahlParam).find("<Bezug>B1</Bezug>"), std::string::npos) << g.WahlParam;
    }
}

TEST(BerWahlEC2Zulage, AdditionalBarsStartFiftyBeforeTheirPosition)
{
    // Pos 350: x = 300 at both ends; y inside the bars by their diameter, z on the other face.
    Lauf lauf(Arbeit("<Bewehrung Add='Zulage' Stab='S1' Pos='350' Name='B1' Lage='oben' Grundlänge='100'/>"),
              Bauteil(Anordnung({Unten("B1",
                                       "<WahlParam><ListenTyp>StabDlg</ListenTyp><FormGrenzen>"
                                       "<SegmentAnpassen Segment='0' Pos='Beginn'/><Länge Segment='1'>9</Länge>"
                                       "</FormGrenzen><Zusatzbewehrung/></WahlParam>")})));
    EXPECT_EQ(lauf.Wahl(), "");
    const Bewehrungsanordnung a = Lesen(lauf.basis);
    ASSERT_EQ(a.Bewehrungen.size(), 2u);
    const Bewehrung& z = a.Bewehrungen[1];
    EXPECT_STREQ(z.Bezeichnung, " Zulage");
    EXPECT_STREQ(z.Bezug, "B1");
    EXPECT_STREQ(z.Darstellung, "oben");
    EXPECT_NEAR(z.Eisen->Laengs.Biegeform->GetGesamtlaenge(), 100, 1e-9);
    ExpectPunkt(z.Verlegungen[0]->Strecke.von, {300, -11, 25}, "von");
    ExpectPunkt(z.Verlegungen[0]->Strecke.bis, {300, 11, 25}, "bis");
    // Its WahlParam: segment 1 at both ends, free end legs, no further additional reinforcement.
    XMLParser w;
    ASSERT_TRUE(w.SetDocument(z.WahlParam));
    EXPECT_FALSE(w.FindElement("/WahlParam/Zusatzbewehrung"));
    ASSERT_TRUE(w.FindElement("/WahlParam/FormGrenzen"));
    w.IntoElement();
    std::string grenzen;
    while (w.FindElement())
        grenzen += w.GetTagName() + ":" + w.GetAttribute("Segment") + "=" + w.GetElementData() + " ";
    EXPECT_EQ(grenzen, "SegmentAnpassen:1= Länge:0=0 Länge:2=0 ");
}

TEST(BerWahlEC2Gurt, ALinkWithoutLegsGivesNoFlangeLink)
{
    Bewehrung buegel = Unten("B1", "<WahlParam></WahlParam>");
    buegel.Funktion = 3;
    buegel.Eisen->Laengs.ResetBiegeform();
    buegel.Eisen->Laengs.BewBiegeformCreate("Bügel");
    Bewehrungsanordnung a = Anordnung({buegel});
    XMLParser pass;
    pass.SetDocument((std::string("<mavrost>") + kPlattenbalken + "</mavrost>").c_str());
    EXPECT_STREQ(BerWahlEC2::WahlGurtForm(a, 0, "links", "Q1", pass).Name, "");
}
