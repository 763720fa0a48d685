// Writing reinforcement items back: kept attributes, the recomputed Info, InfoEH and Asvorh, look-ups by name.
#include "calc/reinforcement/BewehrungXML.h"
#include "calc/reinforcement/tests/BewPruefung.h"

#include "xml/MarkupSTL.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

Bewehrungsanordnung Lies(const std::string& bewehrungen, std::vector<std::string>* fehler = nullptr)
{
    return LiesAnordnung(bewehrungen, fehler);
}

// The name goes to both the item's steel and its bar definition. The diameter is 1.2 whatever the
// name says, so a bar called 16 gets its area only from the argument.
std::string Eisen(const char* liste, const char* form, const char* name, double as)
{
    return std::string("<Eisen Typ='' Liste='") + liste + "' Material='B500' Name='" + name +
        "'><Stab Typ='Längs'><Definition Name='" + name + "'><ds>1.2</ds><As>" + std::to_string(as) +
        "</As></Definition><Biegeform Typ='" + form + "'><Länge Typ='Gerade'>100</Länge></Biegeform></Stab></Eisen>";
}

// The row runs 150 along x on member bar S1. std::to_string writes six decimals, so 15 reaches the
// reader as 15.000000.
std::string Reihe(double abstand)
{
    return "<Verlegung Name='R' Typ='Reihe'><Stab>S1</Stab><Abstand>" + std::to_string(abstand) +
        "</Abstand><Strecke><von><x>0</x><y>0</y><z>0</z></von><bis><x>150</x><y>0</y><z>0</z></bis></Strecke>"
        "</Verlegung>";
}

// A layout given by a count instead of a spacing; the type is passed in so that the same text
// serves Einzel and EinzelBogen.
std::string Einzel(const char* typ, int anzahl)
{
    return std::string("<Verlegung Name='E' Typ='") + typ + "'><Stab>S1</Stab><Anzahl>" + std::to_string(anzahl) +
        "</Anzahl></Verlegung>";
}

// The value of one attribute of the written item.
std::string Attribut(const Bewehrung& b, const char* name)
{
    CMarkupSTL doc;
    // EXPECT is used because the ASSERT macros return without a value, which a function returning
    // std::string does not allow.
    EXPECT_TRUE(doc.SetDocumentString(std::string(b.ToXML())));
    EXPECT_TRUE(doc.FindElement("Bewehrung"));
    return doc.GetAttribute(name);
}

// The double blank, the line break, the escaped ampersand and the mixed quotes would not all
// survive being parsed and formatted anew, so finding this text unchanged shows that it was
// carried along verbatim.
const char* kWahlParam = "<WahlParam  Art='x&amp;y' >\n  <VariableAchse>x</VariableAchse><Ds von=\"8\"/> </WahlParam>";

}  // namespace

TEST(BewehrungSchreiben, ReadAndWrittenAgainKeepsEverythingRead)
{
    // Info, InfoEH and Asvorh carry stale values on purpose: the written item must show computed
    // ones, so Asvorh='99' has to turn into 7.54.
    const std::string text = std::string("<Bewehrung Name='As1' Bezeichnung='unten' Info='alt' Funktion='2' "
                                         "ZugDruck='1' Lage='2' Bezug='Q1' Konstruktiv='Ja' Rand='ja' BemForm='cm2' "
                                         "InfoForm='Cm2ProM' InfoEH='alt' Typ='Wahl' Darstellung='unten' "
                                         "Asvorh='99' AsMin='1' LängeVorn='12,5' LängeNach='7' Vorn='v' Nach='n' "
                                         "PosNr='4'>") +
        kWahlParam + Eisen("Bewehrungsstäbe", "Gerade", "12", 1.131) + Reihe(15) + Einzel("Einzel", 3) + "</Bewehrung>";
    const Bewehrungsanordnung a = Lies(text);
    ASSERT_EQ(a.Bewehrungen.size(), 1u);
    const std::string einmal(a.Bewehrungen[0].ToXML());
    // The selection parameters go back as they were read, byte for byte.
    EXPECT_NE(einmal.find(kWahlParam), std::string::npos) << einmal;
    // The first write may normalise what was read, for example 12,5 to 12.50. From then on reading
    // and writing must change nothing, so the second text is compared with the first and not with
    // the input.
    const Bewehrungsanordnung b = Lies(einmal);
    ASSERT_EQ(b.Bewehrungen.size(), 1u);
    EXPECT_EQ(std::string(b.Bewehrungen[0].ToXML()), einmal);

    const Bewehrung& w = b.Bewehrungen[0];
    // Konstruktiv was given as Ja with a capital and comes back as nein, whereas the lower-case ja
    // of Rand is kept. Lengths are read with a decimal comma and written with a point and two
    // decimals.
    const struct {
        const char* name;
        const char* wert;
    } attribute[] = {
        {"Name", "As1"},
        {"Bezeichnung", "unten"},
        {"Funktion", "2"},
        {"ZugDruck", "1"},
        {"Lage", "2"},
        {"Bezug", "Q1"},
        {"Konstruktiv", "nein"},
        {"Rand", "ja"},
        {"BemForm", "cm2"},
        {"InfoForm", "Cm2ProM"},
        {"Typ", "Wahl"},
        {"Darstellung", "unten"},
        {"AsMin", "1"},
        {"LängeVorn", "12.50"},
        {"LängeNach", "7.00"},
        {"Vorn", "v"},
        {"Nach", "n"},
        {"PosNr", "4"},
        // Recomputed: 100/15 x 1.131 of the first row only.
        {"Asvorh", " 7.54"},
        {"InfoEH", "cm²/m"},
    };
    for (const auto& f : attribute)
        EXPECT_EQ(Attribut(w, f.name), f.wert) << f.name;
    ASSERT_TRUE(w.Eisen);
    EXPECT_STREQ(w.Eisen->Name, "12");
    ASSERT_EQ(w.Verlegungen.size(), 2u);
    EXPECT_STREQ(w.Verlegungen[0]->TypeName(), "Reihe");
    EXPECT_STREQ(w.Verlegungen[1]->TypeName(), "Einzel");
}

TEST(BewehrungSchreiben, ProvidedAreaFollowsTheFormOfTheItem)
{
    const struct {
        const char* fall;
        // The texts are joined from temporaries, so the table has to own them as std::string; a
        // plain pointer into such a temporary would dangle once the table is built.
        std::string eisen;
        const char* infoForm;
        std::string verlegungen;
        // Areas are written with two decimals and padded to five characters, hence the blank in
        // front of 7.54 but none before 15.08. The unit is per metre for rows, plain cm² for
        // counted pieces and empty without bars.
        const char* asvorh;
        const char* einheit;
    } faelle[] = {
        // 100/15 x 1.131 = 7.54; a stirrup has two sections: 15.08.
        {"Reihe", Eisen("Stäbe", "Gerade", "12", 1.131), "", Reihe(15), " 7.54", "cm²/m"},
        {"Bügel", Eisen("Stäbe", "Bügel", "12", 1.131), "", Reihe(15), "15.08", "cm²/m"},
        // (3 + 2) x 2.011 = 10.055, held as 10.05499... in binary.
        {"GesStk", Eisen("Stäbe", "Gerade", "16", 2.011), "GesStk", Einzel("Einzel", 3) + Einzel("Einzel", 2), "10.05",
         "cm²"},
        {"Cm2ProM", Eisen("Stäbe", "Gerade", "12", 1.131), "Cm2ProM", Reihe(15) + Reihe(10), " 7.54", "cm²/m"},
        // Any other form: the pieces of the first layout, 3 x 1.131.
        {"Stück", Eisen("Stäbe", "Gerade", "12", 1.131), "Stk", Einzel("Einzel", 3) + Reihe(10), " 3.39", "cm²"},
        // A required area on an arc: bars times the area, 4 x 2.
        {"As erforderlich", Eisen("As erforderlich", "Gerade", "Aserf", 2), "", Einzel("EinzelBogen", 4), " 8.00",
         "cm²"},
        {"ohne Eisen", "", "", Reihe(15), " 0.00", ""},
    };
    for (const auto& f : faelle) {
        const Bewehrungsanordnung a =
            Lies(std::string("<Bewehrung InfoForm='") + f.infoForm + "'>" + f.eisen + f.verlegungen + "</Bewehrung>");
        ASSERT_EQ(a.Bewehrungen.size(), 1u) << f.fall;
        EXPECT_EQ(Attribut(a.Bewehrungen[0], "Asvorh"), f.asvorh) << f.fall;
        EXPECT_EQ(Attribut(a.Bewehrungen[0], "InfoEH"), f.einheit) << f.fall;
    }
}

TEST(BewehrungSchreiben, InfoTextNamesCountLabelAndArea)
{
    // With GesStk the counts of all layouts are added, 3 + 2 = 5, and the label uses the name 16,
    // not the diameter of 1.2. A required area shows no count or label, just 3 x 2 = 6.00, still
    // padded. On an arc, 4 x 2 = 8.00 is unpadded and has a blank before the unit. Two rows give
    // one part each, joined by a semicolon.
    const struct {
        const char* fall;
        std::string inhalt;
        const char* info;
    } faelle[] = {
        {"GesStk",
         "<Bewehrung InfoForm='GesStk'>" + Eisen("Stäbe", "Gerade", "16", 2.011) + Einzel("Einzel", 3) +
             Einzel("Einzel", 2) + "</Bewehrung>",
         "5 Ø 16 (10.05cm²)"},
        {"GesStk Aserf",
         "<Bewehrung InfoForm='GesStk'>" + Eisen("As erforderlich", "Gerade", "x", 2) + Einzel("Einzel", 3) +
             "</Bewehrung>",
         " 6.00cm²"},
        {"Bogen",
         "<Bewehrung>" + Eisen("As erforderlich", "Gerade", "x", 2) + Einzel("EinzelBogen", 4) + "</Bewehrung>",
         "8.00 cm²"},
        {"Aserf Reihe",
         "<Bewehrung>" + Eisen("As erforderlich", "Gerade", "Aserf", 2) + Reihe(15) + Reihe(20) + "</Bewehrung>",
         "Aserf cm²/m; Aserf cm²/m"},
    };
    for (const auto& f : faelle) {
        const Bewehrungsanordnung a = Lies(f.inhalt);
        ASSERT_EQ(a.Bewehrungen.size(), 1u) << f.fall;
        EXPECT_EQ(Attribut(a.Bewehrungen[0], "Info"), f.info) << f.fall;
    }
}

TEST(BewehrungSchreiben, NamesWithMarkupCharactersComeBackUnchanged)
{
    Bewehrungsanordnung a;
    a.Bewehrungen.resize(2);
    // The name is set on the object and not read from text, so the writer has to escape it first.
    // Both kinds of quote are included, since whichever one encloses the attribute would otherwise
    // end it early.
    a.Bewehrungen[0].Name = "A'1 & <2> \"x\"";
    a.Bewehrungen[1].Name = "B";
    a.Bewehrungen[1].Vorn = "v<";
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocumentString("<mavrost>" + std::string(a.ToXML()) + "</mavrost>"));
    Bewehrungsanordnung b;
    EXPECT_TRUE(BewehrungsanordnungFromXML(doc, b).empty());
    ASSERT_EQ(b.Bewehrungen.size(), 2u);
    EXPECT_STREQ(b.Bewehrungen[0].Name, "A'1 & <2> \"x\"");
    EXPECT_STREQ(b.Bewehrungen[1].Vorn, "v<");
    EXPECT_EQ(b.FindIndex("A'1 & <2> \"x\""), 0);
    EXPECT_EQ(b.FindIndex("b"), -1);  // names compare exactly
    // Comparing addresses shows that Find returns the stored item itself and not a copy. For an
    // unknown name it throws, where FindIndex returns -1.
    EXPECT_EQ(&b.Find("B"), &b.Bewehrungen[1]);
    EXPECT_THROW(b.Find("C"), std::out_of_range);

    // An arrangement without items still writes its element, as an opening and a closing tag.
    EXPECT_STREQ(Bewehrungsanordnung().ToXML(), "<Bewehrungsanordnung></Bewehrungsanordnung>");
}

TEST(BewehrungSchreiben, CrossBarsOfAMeshPerMetreOfTheBearingLength)
{
    const Bewehrungsanordnung a =
        Lies("<Bewehrung><Eisen Typ='Matte' Name='Q'><Stab Typ='Längs'><Definition><As>0.5</As>"
             "<Lagerlänge>500</Lagerlänge></Definition></Stab><Stab Typ='Quer'><Definition><As>0.283</As>"
             "</Definition></Stab></Eisen></Bewehrung>" +
             std::string("<Bewehrung>") + Eisen("Stäbe", "Gerade", "12", 1.131) + "</Bewehrung>");
    ASSERT_EQ(a.Bewehrungen.size(), 2u);
    // 0.283 / (500 / 100) = 0.0566 per section.
    EXPECT_DOUBLE_EQ(a.Bewehrungen[0].GetAsQuer(1), 0.0566);
    // The argument is the number of sections and multiplies the area: 2 x 0.0566 = 0.1132.
    EXPECT_DOUBLE_EQ(a.Bewehrungen[0].GetAsQuer(2), 0.1132);
    // A plain bar has no cross bars, so the result is 0 and not an error.
    EXPECT_EQ(a.Bewehrungen[1].GetAsQuer(), 0);
}
