// The evaluation of the results into the arrangement and the detailing rules, on small component
// documents: required areas, ranges, states, end marks, punching factors and the rule messages.
#include "calc/ec2/BerNachEC2.h"
#include "calc/reinforcement/BewehrungXML.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A straight bar of diameter ds (cm) and area as (cm²).
std::string Stab(double ds = 1.2, double as = 1.131)
{
    // The start length of an item is not set here but by the LängeVorn attribute of Item. The
    // numbers go through std::to_string, so 1.2 is written as 1.200000, with a point as long as
    // the C locale is in force.
    return "<Eisen Typ='' Liste='L' Material='B500' Name='S'><Stab Typ='Längs'><Definition Name='S'><ds>" +
        std::to_string(ds) + "</ds><As>" + std::to_string(as) +
        "</As></Definition><Biegeform Typ='Gerade'><Länge Typ='Gerade'>100</Länge></Biegeform></Stab></Eisen>";
}

// A mesh has bars both ways, Quer and Längs, each with its own area. That is why its demand can
// land in Aserf or in AserfQ, while an item of single bars in these tests shows its demand in
// Aserf only.
std::string Matte()
{
    return "<Eisen Typ='Matte' Name='Q'><Stab Typ='Quer'><Definition><ds>0.6</ds><As>0.283</As></Definition></Stab>"
           "<Stab Typ='Längs'><Definition><ds>0.6</ds><As>0.283</As><Lagerlänge>15</Lagerlänge></Definition>"
           "</Stab></Eisen>";
}

// A row of spacing 15 (7.54 cm²/m of the default bar) from x = 0 to 150.
std::string Reihe(const char* name = "R", double abstand = 15, double richtung = 0)
{
    // The name is what a demand refers to with its VerlName. Every row here lies at 0 degrees, and
    // the mesh case relies on that: turned rows would change which of its two directions a demand
    // belongs to.
    return std::string("<Verlegung Name='") + name + "' Typ='Reihe'><Stab>S1</Stab><Abstand>" +
        std::to_string(abstand) + "</Abstand><Richtung>" + std::to_string(richtung) +
        "</Richtung><Strecke><von><x>0</x><y>0</y><z>0</z></von><bis><x>150</x><y>0</y><z>0</z></bis></Strecke>"
        "</Verlegung>";
}

// A layout by count has neither spacing nor range, so an area per metre cannot be derived from it;
// its required area comes from the number of bars instead.
std::string Einzel(int anzahl)
{
    return "<Verlegung Name='E' Typ='Einzel'><Stab>S1</Stab><Anzahl>" + std::to_string(anzahl) +
        "</Anzahl></Verlegung>";
}

// The text in mehr goes unescaped into the start tag, so it must be complete attributes with
// quotes. Selection parameters, bars and layouts are passed together in inhalt.
std::string Item(const char* name, const char* typ, int funktion, const std::string& inhalt, const char* mehr = "")
{
    return std::string("<Bewehrung Name='") + name + "' Typ='" + typ + "' Funktion='" + std::to_string(funktion) +
        "' " + mehr + ">" + inhalt + "</Bewehrung>";
}

// A component with one member S1 whose check "BS" in state "GZT" (direction 2) has the tables.
std::string Bauteil(const std::string& bewehrungen, const std::string& tabellen, const std::string& sonst = "")
{
    // Other tests depend on this exact text: one replaces the member's start tag by its length,
    // one inserts a block before the first Seite, and one walks the path down to the inner
    // Nachweis. The text in sonst stands directly under the root, where an older Regeln element
    // belongs. Dir='2' is the direction the mesh case needs.
    return "<mavrost><Nachweise Name='EC2'><Zustand Name='GZT'><Nachweis Name='BS' Dir='2'/></Zustand></Nachweise>"
           "<Bewehrungsanordnung>" +
        bewehrungen + "</Bewehrungsanordnung>" + sonst +
        "<Stäbe><Stab Name='S1'><Pos Name='P1'><Seite Name='L'><Zustand Name='GZT'><Nachweis><Nachweis Name='BS'>" +
        tabellen + "</Nachweis></Nachweis></Zustand></Seite></Pos></Stab></Stäbe></mavrost>";
}

std::string Tabelle(const char* name, const std::string& anforderungen)
{
    return std::string("<Erg Name='") + name + "'><AusBewehrungen>" + anforderungen + "</AusBewehrungen></Erg>";
}

// A demand finds its target by two names, the item's in Name and the layout's in VerlName. The
// attributes in mehr add what some demands need, such as the end of the bar or the kind of
// anchorage.
std::string Anforderung(const char* name, const char* verl, const std::string& inhalt, const char* mehr = "")
{
    return std::string("<Bewehrung Name='") + name + "' VerlName='" + verl + "' " + mehr + ">" + inhalt +
        "</Bewehrung>";
}

// Reads the arrangement back from the document, so the tests see what was really written and not
// an inner state of the evaluation. EXPECT is used because the ASSERT macros return without a
// value and do not compile in a function that returns one.
Bewehrungsanordnung Anordnung(XMLParser& doc)
{
    Bewehrungsanordnung a;
    EXPECT_TRUE(BewehrungsanordnungFromXML(doc, a).empty());
    return a;
}

// The evaluation changes the pass document in place, and the result is read from that same
// document. The second document is that of the run; it holds the length criterion when there is
// one, and the default is an empty root without it.
Bewehrungsanordnung Auswerten(const std::string& text, const char* lauf = "<mavrost/>")
{
    XMLParser pass, input;
    EXPECT_TRUE(pass.SetDocumentString(text));
    EXPECT_TRUE(input.SetDocument(lauf));
    BerNachEC2().Auswertung(pass, input);
    return Anordnung(pass);
}

}  // namespace

// All nine items go through one evaluation, so the test also shows that the demand on one item
// does not spill over to another.
TEST(Auswertung, DemandsBecomeRequiredAreasRangesAndStates)
{
    // Each item stands for one rule, and its name is the key into the table of expected values
    // below. The states differ on purpose: Wahl may turn into WFix or stay, while User, Fix and
    // NFix come out as they went in.
    const std::string bewehrungen = Item("B1", "Wahl", 1, Stab() + Reihe()) +
        Item("B2", "User", 1, Stab() + Reihe(), "") + Item("B3", "Fix", 1, Stab() + Reihe()) +
        Item("B4", "Wahl", 1, Stab() + Reihe()) + Item("RA", "Wahl", 1, Stab() + Reihe("RandE")) +
        Item("ST", "Wahl", 1, Stab() + Einzel(4), "BemForm='Stk'") +
        Item("SR", "Wahl", 1, Stab() + Reihe("R", 20), "BemForm='Stk'") + Item("M", "Wahl", 1, Matte() + Reihe()) +
        Item("D", "NFix", 30, Stab() + Reihe());
    // Several demands are odd on purpose. The sign of -3.0 is dropped, so it counts as 3 and loses
    // to the 5 of T5. X names no item and is passed by without adding one. Z names none either,
    // but as DstStanz its factor, written with a decimal comma, goes to D, the item of function
    // 30. RA asks for the layout RandA and still reaches the row RandE.
    const std::string tabellen =
        Tabelle("T2",
                Anforderung("B1", "R", "<Aserf>-3.0</Aserf>", "Wahl='ja'") +
                    Anforderung("B4", "R",
                                "<Aserf>10</Aserf><VerlBeginn x='20' y='0'/>"
                                "<VerlEnde x='-5' y='6' z='9'/>",
                                "Wahl='ja'") +
                    Anforderung("RA", "RandA", "<Aserf>2</Aserf>") +
                    Anforderung("ST", "E", "<Aserf>6</Aserf><Anzahl>2</Anzahl>") +
                    Anforderung("SR", "R", "<Aserf>6</Aserf><Anzahl>2</Anzahl>") +
                    Anforderung("M", "R", "<Aserf>4</Aserf>") + Anforderung("X", "R", "<Aserf>4</Aserf>")) +
        Tabelle("T5",
                Anforderung("B1", "R", "<Aserf>5.0</Aserf><VerlBeginn x='30' y='-30'/>", "Wahl='ja'") +
                    Anforderung("B3", "R", "<Aserf>1</Aserf>") +
                    Anforderung("Z", "", "<Faktor>1,5</Faktor>", "Typ='DstStanz'")) +
        Tabelle("T1_03", Anforderung("B1", "R", "<Aserf>99</Aserf>") + Anforderung("B2", "R", "<Aserf>99</Aserf>"));
    const Bewehrungsanordnung a = Auswerten(Bauteil(bewehrungen, tabellen));
    // Nine items went in, so nine must come out. This is an ASSERT because the lookups below index
    // into the list.
    ASSERT_EQ(a.Bewehrungen.size(), 9u);
    // The index goes straight into the vector, so only names of items defined above may be asked
    // for.
    const auto& item = [&](const char* name) -> const Bewehrung& {
        return a.Bewehrungen[static_cast<size_t>(a.FindIndex(name))];
    };
    // Each item has exactly one layout, so the first one is the whole result.
    const auto& lage = [&](const char* name) -> const BewVerlegung& { return *item(name).Verlegungen[0].get(); };

    const struct {
        const char* name;
        double aserf, aserfQ;
        const char* typ;
        bool wahlStrecke;
    } faelle[] = {
        // 3 and 5 asked of one layout leave 5; a range point with x + y = 0 says nothing; 5 is less
        // than the 7.54 provided, so the item stays fixed.
        {"B1", 5.0, 0, "WFix", false},
        // The user's item keeps its state; T1_03 demands nothing.
        {"B2", 0, 0, "User", false},
        {"B3", 1, 0, "Fix", false},
        // 10 needs more than the 7.54 provided: a new selection over the range asked for.
        {"B4", 10, 0, "Wahl", true},
        {"RA", 2, 0, "WFix", false},
        // Laid by count: 4 bars of 6 / 2 each in the one layout; a row of spacing 20: 3 / 20 x 100.
        {"ST", 12, 0, "WFix", false},
        {"SR", 15, 0, "WFix", false},
        // A mesh laid at 0 degrees takes a demand of direction 2 across.
        {"M", 0, 4, "WFix", false},
        // Punching links: 7.54 provided times 1.5.
        {"D", 7.54 * 1.5, 0, "NFix", false},
    };
    // The areas have been through text and back, so they are compared within 0.005. AserfQ is
    // checked for every item to show that only the mesh gets a demand across, 4 instead of 0.
    for (const auto& f : faelle) {
        EXPECT_NEAR(lage(f.name).Aserf, f.aserf, 0.005) << f.name;
        EXPECT_NEAR(lage(f.name).AserfQ, f.aserfQ, 0.005) << f.name;
        EXPECT_STREQ(item(f.name).Typ, f.typ) << f.name;
        EXPECT_EQ(lage(f.name).WahlStrecke, f.wahlStrecke) << f.name;
    }
    // Both points of B4 count because their x + y is not 0: 20 + 0 = 20 at the start and -5 + 6 =
    // 1 at the end. Coordinates are taken over with their sign, unlike areas and lengths.
    const BewStrecke& erf = lage("B4").ErfStrecke;
    EXPECT_EQ(erf.von.x, 20);
    EXPECT_EQ(erf.von.y, 0);
    EXPECT_EQ(erf.bis.x, -5);
    EXPECT_EQ(erf.bis.y, 6);
    EXPECT_EQ(erf.bis.z, 9);
    // B1 was given the start x = 30, y = -30, whose sum is 0, so its range keeps the 0 it had.
    EXPECT_EQ(lage("B1").ErfStrecke.von.x, 0);
}

TEST(Auswertung, LengthsEndMarksAndTheLengthCriterion)
{
    // L starts with 10 and is asked for 25, a raise; K already has 40 and is asked for the same
    // 25. F4 and F5 get the same empty demand and differ only in their function, 4 and 5.
    const std::string bewehrungen = Item("L", "Wahl", 1, Stab() + Reihe(), "LängeVorn='10'") +
        Item("H", "Wahl", 1, Stab() + Reihe()) + Item("F4", "Wahl", 4, Stab() + Reihe()) +
        Item("F5", "Wahl", 5, Stab() + Reihe()) + Item("K", "Wahl", 1, Stab() + Reihe(), "LängeVorn='40'");
    const std::string tabellen =
        Tabelle("T70_03",
                Anforderung("L", "R", "<LängeVorn>25</LängeVorn>", "Ort='Anfang' Typ='Endverankerung'") +
                    Anforderung("L", "R", "<LängeNach>-12</LängeNach>", "Ort='Ende' Typ='Winkelhaken'") +
                    Anforderung("H", "R", "", "Ort='Ende' Typ='Schlaufen'") + Anforderung("F4", "R", "") +
                    Anforderung("F5", "R", "") + Anforderung("K", "R", "<LängeVorn>25</LängeVorn>"));
    const std::string text = Bauteil(bewehrungen, tabellen);

    XMLParser pass, input;
    ASSERT_TRUE(pass.SetDocumentString(text));
    // The criterion sits in the run's document, not in the one with the results. Only with it does
    // the item of function 4 become a new selection.
    ASSERT_TRUE(input.SetDocument("<mavrost><Wahlkriterium Länge='ja'/></mavrost>"));
    BerNachEC2().Auswertung(pass, input);
    // The evaluation has read this document and may have left its position anywhere, so the search
    // starts again from the top.
    input.RewindToStart();
    ASSERT_TRUE(input.FindElement("/mavrost/Wahlkriterium"));
    // The evaluation uses the criterion up: it sets ja to nein in the document handed in, so a
    // caller that wants it in another pass must set it again.
    EXPECT_EQ(input.GetAttribute("Länge"), "nein");
    const Bewehrungsanordnung a = Anordnung(pass);
    const Bewehrung& l = a.Bewehrungen[0];
    // The demand of 25 replaces the 10 the item had; the two are not added. The -12 asked at the
    // other end becomes 12, since lengths lose their sign like areas.
    EXPECT_EQ(l.LaengeVorn, 25);
    EXPECT_EQ(l.LaengeNach, 12);
    // Ort picks the end of the bar, Anfang for Vorn and Ende for Nach, and Typ picks the mark.
    // Endverankerung is kept as it is, Winkelhaken becomes AddWinkelhaken, and Schlaufen at H
    // becomes RemWinkelhaken. An end nobody asks about stays empty, as Vorn of H shows.
    EXPECT_STREQ(l.Vorn, "Endverankerung");
    EXPECT_STREQ(l.Nach, "AddWinkelhaken");
    // The raised length makes L a new selection, although no area was asked of it.
    EXPECT_STREQ(l.Typ, "Wahl");
    EXPECT_STREQ(a.Bewehrungen[1].Nach, "RemWinkelhaken");
    EXPECT_STREQ(a.Bewehrungen[1].Vorn, "");
    EXPECT_STREQ(a.Bewehrungen[2].Typ, "Wahl") << "function 4 under the length criterion";
    EXPECT_STREQ(a.Bewehrungen[3].Typ, "WFix");
    // A length already longer than asked is no raise.
    EXPECT_EQ(a.Bewehrungen[4].LaengeVorn, 40);
    // With 40 against 25 nothing has to grow, so K is fixed and not chosen anew, even with the
    // length criterion set.
    EXPECT_STREQ(a.Bewehrungen[4].Typ, "WFix");

    // Without the criterion function 4 stays fixed.
    EXPECT_STREQ(Auswerten(text).Bewehrungen[2].Typ, "WFix");
}

TEST(Auswertung, PunchingMemberKeepsItsAreasAndUnreadItemsKeepTheDocument)
{
    // The punching member keeps the required areas of the last pass.
    const std::string vorher = "<Verlegung Name='R' Typ='Reihe' Aserf='3.5'><Stab>S1</Stab><Abstand>15</Abstand>"
                               "</Verlegung>";
    // There are no tables, so nothing demands an area; whatever Aserf is found afterwards is
    // either the old 3.5 or a reset.
    std::string text = Bauteil(Item("P", "Wahl", 1, Stab() + vorher), "");
    // The search hits the member and not a bar of an item, because those carry Typ instead of
    // Name. The 16 replaced below is the length of this start tag.
    const auto stab = text.find("<Stab Name='S1'>");
    std::string durchstanzen = text;
    durchstanzen.replace(stab, 16, "<Stab Name='Durchstanzen'>");
    // Only the member's name differs between the two runs. Under Durchstanzen the 3.5 survives,
    // while under S1 the evaluation clears it to 0 before it collects demands, and none follow.
    EXPECT_NEAR(Auswerten(durchstanzen).Bewehrungen[0].Verlegungen[0]->Aserf, 3.5, 1e-9);
    EXPECT_EQ(Auswerten(text).Bewehrungen[0].Verlegungen[0]->Aserf, 0);

    // An item that cannot be read would be lost if the arrangement were written anew.
    const std::string kaputt = Bauteil(Item("P", "Wahl", 1, Stab() + vorher) +
                                           "<Bewehrung Name='K'><Eisen><Stab Typ='Längs'><Biegeform Typ='Gerade'>"
                                           "<Länge/></Biegeform></Stab></Eisen></Bewehrung>",
                                       "");
    XMLParser pass, input;
    ASSERT_TRUE(pass.SetDocumentString(kaputt));
    ASSERT_TRUE(input.SetDocument("<mavrost/>"));
    BerNachEC2().Auswertung(pass, input);
    // The comparison is of the whole text, so even the readable item P must keep its old Aserf of
    // 3.5: one unreadable item stops the writing of all.
    EXPECT_EQ(pass.GetDocument(), kaputt);
}

namespace {

// An empty result means the document has no Regeln element at all, which differs from an element
// without messages.
std::string Regeln(const std::string& text)
{
    XMLParser pass;
    EXPECT_TRUE(pass.SetDocumentString(text));
    BerNachEC2().Regeln(pass);
    pass.RewindToStart();
    if (!pass.FindElement("/mavrost/Regeln"))
        return "";
    // The element without the line break the insertion puts after it.
    const std::string regeln = pass.GetElemXml();
    // If nothing but line breaks were found, npos + 1 wraps to 0 and the result is an empty
    // string.
    return regeln.substr(0, regeln.find_last_not_of("\r\n") + 1);
}

}  // namespace

TEST(Regeln, DiameterSpacingAndMinimumReinforcement)
{
    // In the column cases the smaller side decides: 30 x 15 asks for 1.0 and 20 x 40 for 1.2, as
    // 20 itself already belongs to the upper step. For links the smallest sMaxSchub counts: 20 out
    // of 20 and 22, which a spacing of 25 exceeds, although it is within the item's own 30.
    const struct {
        const char* fall;
        // For the minimum areas the largest AsMin of the tables counts, 8 and not 5 for bending.
        // Bending is held against A1 alone, 1.131 / 15 x 100 = 7.54, but the column against both
        // items: 7.54 + 2 x 1.131 = 9.80, just short of 10. The 50 of T9 raises no message. For
        // shear, 2.50 of 3.00 is further below than 2.51 of 2.73, so the second table is reported;
        // Aserf plays no part.
        std::string bewehrungen, tabellen;
        // An empty element stands here for no broken rule. It is not the literal result, see the
        // comparison at the end of the loop.
        const char* regeln;
    } faelle[] = {
        {"column bar below the minimum diameter of a small section",
         Item("C", "Wahl", 12,
              "<WahlParam><Breite>30</Breite><Höhe>15</Höhe><minds>0.8</minds></WahlParam>" + Stab(0.8, 0.503) +
                  "<Verlegung Name='E' Typ='Einzel' Aserf='2.5'><Anzahl>4</Anzahl>"
                  "</Verlegung>"),
         "", "<Regeln><Bewehrung Name='C' minds='1.00' Aserf='2.50'/></Regeln>"},
        {"20 cm and more ask for 1.2",
         Item("C", "Wahl", 13,
              "<WahlParam><Breite>20</Breite><Höhe>40</Höhe><minds>1.0</minds></WahlParam>" + Stab(1.0, 0.785) +
                  Einzel(4)),
         "", "<Regeln><Bewehrung Name='C' minds='1.20' Aserf='0.00'/></Regeln>"},
        {"a round section by its diameter",
         Item("C", "Wahl", 14,
              "<WahlParam><Durchmesser>40</Durchmesser><minds>1.4</minds></WahlParam>" + Stab(1.0, 0.785) + Einzel(4)),
         "", "<Regeln></Regeln>"},
        {"a detailing item breaks no rule",
         Item("C", "Wahl", 12,
              "<WahlParam><Breite>30</Breite><Höhe>15</Höhe><minds>0.8</minds></WahlParam>" + Stab(0.8, 0.503) +
                  Einzel(4),
              "Konstruktiv='ja'"),
         "", "<Regeln></Regeln>"},
        {"links wider than the results allow",
         Item("BU", "Wahl", 3, "<WahlParam><maxs>30</maxs></WahlParam>" + Stab() + Reihe("R", 25)),
         "<Erg Name='T4'><sMaxSchub>20</sMaxSchub></Erg><Erg Name='T5'><sMaxSchub>22</sMaxSchub></Erg>",
         "<Regeln><Bewehrung Name='BU' maxs='20.00' Aserf='0.00'/></Regeln>"},
        {"links within their own largest spacing",
         Item("BU", "Wahl", 3, "<WahlParam><maxs>30</maxs></WahlParam>" + Stab() + Reihe("R", 25)), "",
         "<Regeln></Regeln>"},
        {"the spacing of a member that does not carry the links",
         Item("BX", "Wahl", 3, "<WahlParam><maxs>30</maxs></WahlParam>" + Stab() + Reihe("R", 25)),
         "<Erg Name='T4'><sMaxSchub>20</sMaxSchub></Erg>", "<Regeln></Regeln>"},
        {"minimum bending, column and shear reinforcement",
         Item("A1", "Wahl", 1, Stab() + Reihe(), "AsMin='1'") + Item("A2", "Wahl", 2, Stab() + Einzel(2), "AsMin='2'"),
         "<Erg Name='T20'><AsMin>5</AsMin><AsMinStütze>10</AsMinStütze></Erg><Erg Name='T1'><AsMin>8</AsMin></Erg>"
         "<Erg Name='T4'><AsMin>0,5</AsMin></Erg><Erg Name='T9'><AsMin>50</AsMin></Erg>",
         "<Regeln><Bewehrung Name='AsMinBiegung' Info='Die Mindestbiegebewehrung wird nicht eingehalten! Asmin=8.00, "
         "Asvorh=7.54'/><Bewehrung Name='AsMinStütze' Info='Die Mindeststützenbewehrung wird nicht eingehalten! "
         "Asmin=10.00, Asvorh=9.80'/><Bewehrung Name='AsMinSchub' Info='Die Mindestschubbewehrung wird nicht "
         "eingehalten! Asmin=0.50, Asvorh=0.00'/></Regeln>"},
        // The statics results beside the tables are passed by, and the walk goes on behind them.
        {"a table behind statics results", Item("A1", "Wahl", 1, Stab() + Reihe(), "AsMin='1'"),
         "<Statik><Erg Typ='M' Dir='x'><Wert Nr='1'>3</Wert></Erg><Statik/></Statik><Erg Name='T1'><AsMin>8</AsMin>"
         "</Erg>",
         "<Regeln><Bewehrung Name='AsMinBiegung' Info='Die Mindestbiegebewehrung wird nicht eingehalten! Asmin=8.00, "
         "Asvorh=7.54'/></Regeln>"},
        // The shear minimum against the links each table shows (the beam example: 2.73 of 6.70 provided).
        {"shear links above their minimum", Item("A1", "Wahl", 1, Stab() + Reihe(), "AsMin='1'"),
         "<Erg Name='T4'><AsMin>2.73</AsMin><Linien><Aserf>3.85</Aserf><Asvor>6.70</Asvor></Linien></Erg>",
         "<Regeln></Regeln>"},
        {"the table farthest below its minimum", Item("A1", "Wahl", 1, Stab() + Reihe(), "AsMin='1'"),
         "<Erg Name='T4'><AsMin>2.73</AsMin><Linien><Aserf>3.85</Aserf><Asvor>6.70</Asvor></Linien></Erg>"
         "<Erg Name='T4'><AsMin>3.00</AsMin><Linien><Aserf>1.00</Aserf><Asvor>2.50</Asvor></Linien></Erg>"
         "<Erg Name='T4'><AsMin>2.73</AsMin><Linien><Aserf>1.00</Aserf><Asvor>2.51</Asvor></Linien></Erg>",
         "<Regeln><Bewehrung Name='AsMinSchub' Info='Die Mindestschubbewehrung wird nicht eingehalten! Asmin=3.00, "
         "Asvorh=2.50'/></Regeln>"},
    };
    // Each case gets its own document, so no message can carry over from one to the next.
    for (const auto& f : faelle) {
        // The links' member carries them in its position's reinforcement block.
        const std::string block = "<Bewehrungen Name='Gesamt'><Bewehrung><Eisen Name='" +
            std::string(f.bewehrungen.find("'BU'") != std::string::npos ? "BU" : "-") + "'/></Bewehrung></Bewehrungen>";
        // Every document already holds a Regeln element with the attribute Alt, which shows
        // whether the check replaces it or leaves it.
        std::string text = Bauteil(f.bewehrungen, f.tabellen, "<Regeln Alt='1'/>");
        // The block must stand inside Pos and before Seite to count as the position's own
        // reinforcement. It names BU only if the case has such an item; for BX it holds a dash, so
        // the 20 of that table does not apply to those links.
        text.insert(text.find("<Seite"), block);
        const std::string r = Regeln(text);
        // With no rule broken, the old element stays with its Alt attribute. With messages, a new
        // element takes its place and Alt is gone.
        if (std::string(f.regeln) == "<Regeln></Regeln>")
            EXPECT_EQ(r, "<Regeln Alt='1'/>") << f.fall;
        else
            EXPECT_EQ(r, f.regeln) << f.fall;
    }
}

TEST(Auswertung, AnchorageDemandOfTheResultTextReachesTheItem)
{
    // An intermediate support asks 10 d_s = 20 of a bar with 15 at its start: the item is to be
    // extended by 5 at its start and chosen anew.
    BerNachEC2 n;
    n.ErgName = "Gesamt";
    // Taking the reference makes the anchorage record, which an instance without this calculation
    // does not have.
    Endverankerungsdaten& r = *n.Verankerung;
    r.Auflagerart = 2;
    // The switch turns the table on and DurchgefuehrteNachweise below turns on its group; the text
    // needs both.
    r.T70_03 = 2;
    Einzelstab s;
    // The bar carries the name of the item in the document, the only link by which the demand
    // finds it.
    s.Name = "N1";
    s.y = -20;
    s.ds = 2;
    s.LaengeVor = 15;
    // The far end is long enough, so only the start asks for more: 10 x 2 - 15 = 5.
    s.LaengeNach = 300;
    r.Gruppen.Gruppen.resize(1);
    r.Gruppen.Gruppen[0].Staebe = {s};
    n.DurchgefuehrteNachweise["Endverankerung"] = true;

    XMLParser pass, input;
    ASSERT_TRUE(pass.SetDocumentString(Bauteil(Item("N1", "Wahl", 1, Stab() + Reihe("")), "")));
    ASSERT_TRUE(input.SetDocument("<mavrost/>"));
    // PosAusgabe writes at the parser's position, so the parser has to stand inside the inner
    // Nachweis, where the evaluation looks for tables.
    ASSERT_TRUE(pass.FindElement("/mavrost/Stäbe/Stab/Pos/Seite/Zustand/Nachweis/Nachweis"));
    pass.IntoElement();
    n.PosAusgabe(pass);
    // A fresh instance evaluates, so the demand can only have come through the text in the
    // document and not through the members of n.
    BerNachEC2().Auswertung(pass, input);
    const Bewehrungsanordnung a = Anordnung(pass);
    ASSERT_EQ(a.Bewehrungen.size(), 1u);
    // The item had no start length, so the missing 5 is its whole new value, and as a raise it
    // leaves the item to be chosen anew without any length criterion in the run's document.
    EXPECT_EQ(a.Bewehrungen[0].LaengeVorn, 5);
    EXPECT_STREQ(a.Bewehrungen[0].Vorn, "Endverankerung");
    EXPECT_STREQ(a.Bewehrungen[0].Typ, "Wahl");
}
