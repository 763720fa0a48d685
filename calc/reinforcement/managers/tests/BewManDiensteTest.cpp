// The services every manager shares: dialog, required areas, bar values, links, write-back and
// the rebuild of the items that refer to a changed one.
#include "calc/reinforcement/managers/BewMan.h"
#include "calc/reinforcement/managers/BewManAufruf.h"
#include "calc/reinforcement/managers/BewManFehler.h"
#include "calc/reinforcement/managers/bewManFund.h"

#include "BewManDokumente.h"
#include "BewManProbe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A manager for the services alone.
struct Probe final : BewMan {
    Ttext FormAusDokument(XMLParser&, const Ttext&) override { return ""; }
    void DokumentAusForm(XMLParser&, const Ttext&, const Ttext&) override { }
};

// Moves A to x = 100 through its form, with the forms of all items kept before.
std::string VerschiebeA(XMLParser& doc)
{
    Abstandsmanager m;
    BewManFormenMerken(m, doc);
    doc.ResetPosition();
    doc.FindElement("/mavrost");
    doc.AddSubDocument("<BewMan><lA>100</lA></BewMan>", CMarkupSTL::InsertAsChild);
    try {
        m.DokumentAusForm(doc, "A", "");
    } catch (const BewManFehler& e) {
        return e.what();
    }
    EXPECT_EQ(m.AltGemerkt, 1);
    return "";
}

double X(XMLParser& doc, const char* name)
{
    Bewehrung b;
    EXPECT_TRUE(BewMan::HoleBewehrung(doc, b, name)) << name;
    return VonX(b);
}

}  // namespace

TEST(BewManDienste, RebuiltItemsCarryTheirDependentsAlongChainsOfBezug)
{
    XMLParser doc = Bauteil({Bei("A", "", 0), Bei("B", "A", 10), Bei("C", "B", 25), Bei("D", "", 7)}, "A");
    EXPECT_EQ(VerschiebeA(doc), "");
    EXPECT_DOUBLE_EQ(X(doc, "A"), 100);
    EXPECT_DOUBLE_EQ(X(doc, "B"), 110);
    EXPECT_DOUBLE_EQ(X(doc, "C"), 125);
    EXPECT_DOUBLE_EQ(X(doc, "D"), 7);

    // An item measured from itself is left alone; nothing depends on it.
    XMLParser selbst = Bauteil({Bei("A", "A", 0), Bei("B", "A", 10)}, "A");
    EXPECT_EQ(VerschiebeA(selbst), "");
    EXPECT_DOUBLE_EQ(X(selbst, "B"), 110);

    // A cycle of Bezug would rebuild forever: it is refused and named.
    XMLParser kreis = Bauteil({Bei("A", "C", 0), Bei("B", "A", 10), Bei("C", "B", 25)}, "A");
    EXPECT_EQ(VerschiebeA(kreis),
              "Die Bewehrung \"A\" bezieht sich über Bezug im Kreis auf sich selbst; die "
              "abhängigen Bewehrungen werden nicht neu aufgebaut.");
}

TEST(BewManDienste, RequiredAreasAndTheActiveNestedForm)
{
    const std::string dialog = "<Dialog><Bewehrungsanordnung><Bewehrungen><Bewehrung><BewMan><Aserf><Erf>1,5</Erf>"
                               "<Erf> 2</Erf></Aserf><BewMan/><BewMan Aktiv='BewMan'/><BewMan/></BewMan></Bewehrung>"
                               "</Bewehrungen></Bewehrungsanordnung></Dialog>";
    Probe mit;
    XMLParser doc = Bauteil({}, "", "", dialog);
    EXPECT_FALSE(mit.LeseAserf(doc));
    EXPECT_EQ(mit.AserfListe, (std::vector<double> {1.5, 2}));
    mit.LeseDialog(doc);
    EXPECT_EQ(mit.AktivIndex, 1);

    Probe ohne;
    ohne.AserfListe = {4};
    XMLParser leer = Bauteil({}, "");
    EXPECT_TRUE(ohne.LeseAserf(leer));
    EXPECT_EQ(ohne.AserfListe, (std::vector<double> {4, 0, 0, 0}));
    ohne.LeseDialog(leer);
    EXPECT_EQ(ohne.AktivIndex, -1);

    XMLParser falsch = Bauteil({}, "", "",
                               "<Dialog><Bewehrungsanordnung><Bewehrungen><Bewehrung><BewMan><Aserf>"
                               "<Erf>x</Erf></Aserf></BewMan></Bewehrung></Bewehrungen>"
                               "</Bewehrungsanordnung></Dialog>");
    EXPECT_THROW(ohne.LeseAserf(falsch), BewManFehler);
}

TEST(BewManDienste, BarValuesGoOutAsWrittenAndComeBackUnderEitherStockLengthTag)
{
    Bewehrung b = Vorlagenbewehrung("DuStaDecke", "B1");
    b.Lage = 2;
    b.Eisen->Liste = "A&B";
    Ttext form;
    BewMan::EisenWerteToForm(form, b);
    EXPECT_EQ(std::string(form),
              "<Bereich Name='EisenWerte'><head>Eisen</head><EisenListe Bezeichnung='EisenListe'>A&amp;B</EisenListe>"
              "<EisenTyp Bezeichnung=''>Stab</EisenTyp><Name Bezeichnung='&#0216;' EisenNameDurchmesser='EisenName'>8"
              "</Name><ds Bezeichnung='ds'>0.800000</ds><As Bezeichnung='As'>0.503000</As><Gewicht "
              "Bezeichnung='Gewicht'>0.395000</Gewicht><Lagerl Bezeichnung='Lagerl'>1400.000000</Lagerl><Lage "
              "Bezeichnung='Lage'>2</Lage></Bereich>");

    Probe m;
    const struct {
        const char* felder;
        double lagerlaenge;
    } faelle[] = {
        {"<Lagerl>1200</Lagerl>", 1200},
        {"<Lagerlänge>1300</Lagerlänge><Lagerl>1200</Lagerl>", 1300},
        {"", 0},
    };
    for (const auto& f : faelle) {
        XMLParser doc = Bauteil({}, "", "",
                                std::string("<BewMan><Bereich Name='Form-Position'><Bereich Name='EisenWerte'>"
                                            "<Name>10</Name><As>0,785</As><ds>1</ds><Gewicht>0.617</Gewicht>") +
                                    f.felder + "</Bereich></Bereich></BewMan>");
        Ttext name = "alt";
        double as = -1, ds = -1, g = -1, l = -1;
        m.EisenWerteFromForm(doc, name, as, ds, g, l);
        EXPECT_EQ(std::string(name), "10");
        EXPECT_DOUBLE_EQ(as, 0.785);
        EXPECT_DOUBLE_EQ(ds, 1);
        EXPECT_DOUBLE_EQ(g, 0.617);
        EXPECT_DOUBLE_EQ(l, f.lagerlaenge) << f.felder;
    }
    // Without the area every value stays.
    XMLParser ohne = Bauteil({}, "");
    Ttext name = "alt";
    double as = -1, ds = -1, g = -1, l = -1;
    m.EisenWerteFromForm(ohne, name, as, ds, g, l);
    EXPECT_EQ(std::string(name), "alt");
    EXPECT_EQ(as + ds + g + l, -4);
}

TEST(BewManDienste, AnAreaBecomesAPseudoBarNamedByIt)
{
    Bewehrung b = Vorlagenbewehrung("DuStaDecke", "B1");
    BewMan::LeseAsWert(b, 2.5);
    EXPECT_EQ(std::string(b.Eisen->Name), "2.50");
    const BewDefinition& d = *b.Eisen->GetDefinition(0);
    EXPECT_EQ(std::string(d.Name), "2.50");
    EXPECT_DOUBLE_EQ(d.As, 2.5);
    EXPECT_DOUBLE_EQ(d.ds, 0.8);
    EXPECT_DOUBLE_EQ(d.Gewicht, 0.395);
    EXPECT_DOUBLE_EQ(d.Lagerlaenge, 1400);
}

TEST(BewManDienste, TheBarChosenInTheDialogTakesItsValuesFromThePagesList)
{
    Probe m;
    const std::string liste = "<Liste><Eisen><Name>12</Name><ds>1.2</ds><As>1,131</As><Gewicht>0.888</Gewicht>"
                              "<Lagerlänge>1400</Lagerlänge></Eisen><Eisen><Name>14</Name><ds>1.4</ds></Eisen></Liste>";
    const struct {
        const char* eisen;
        const char* name;
        double ds, as;
    } faelle[] = {
        {"<Eisen Name='14'><Name>12</Name></Eisen>", "12", 1.2, 1.131},
        {"<Eisen Name='14'><Name></Name></Eisen>", "14", 1.4, 0},
        {"<Eisen Name='16'/>", "16", 0, 0},
    };
    for (const auto& f : faelle) {
        XMLParser doc = Bauteil({}, "", "",
                                std::string("<Dialog><Bewehrungsanordnung><Bewehrungen><Bewehrung>") + f.eisen +
                                    "</Bewehrung></Bewehrungen>" + liste + "</Bewehrungsanordnung></Dialog>");
        Bewehrung b = Vorlagenbewehrung("DuStaDecke", "B1");
        m.LeseEisenListe(doc, b);
        EXPECT_EQ(std::string(b.Eisen->Name), f.name);
        EXPECT_DOUBLE_EQ(b.Eisen->GetDs(0), f.ds) << f.eisen;
        EXPECT_DOUBLE_EQ(b.Eisen->GetAs(0), f.as) << f.eisen;
    }
}

TEST(BewManDienste, LinkRulesFindTheItemTheBezugNames)
{
    const std::string regeln = "<BewLink><Regeln Name='B2'><Regel Ref='Eck' Wert='ldo'><op Wert='ldo'>Norm</op></Regel>"
                               "</Regeln><Regeln Name='B2'><Regel Ref='B1' Wert='ldu'><op Wert='ldu'>gleich</op>"
                               "</Regel></Regeln></BewLink>";
    XMLParser doc = Bauteil({Bei("B1", "", 3), Bei("B2", "B1", 10), Bei("B3", "B9", 0)}, "B2", "", regeln);
    Bewehrung b2, b3;
    BewMan::HoleBewehrung(doc, b2, "B2");
    BewMan::HoleBewehrung(doc, b3, "B3");
    const struct {
        const char* wert;
        int lage;
        bool gilt;
        const char* regel;
    } faelle[] = {
        {"ldo", 1, true, "Norm"},  // "Eck" links to the Bezug whatever Ref names
        {"ldu", 1, true, "gleich"},
        {"ldu", 0, true, "vorher"},  // Lage 0: the item, not the rule value
        {"ldl", 1, false, "vorher"},
    };
    for (const auto& f : faelle) {
        b2.Lage = f.lage;
        Bewehrung bezug;
        Ttext regel = "vorher";
        EXPECT_EQ(BewMan::LinkRegeln(doc, b2, bezug, f.wert, regel), f.gilt) << f.wert;
        EXPECT_EQ(std::string(regel), f.regel) << f.wert;
        if (f.gilt) {
            EXPECT_EQ(std::string(bezug.Name), "B1");
        }
    }
    Bewehrung bezug;
    Ttext regel;
    EXPECT_FALSE(BewMan::LinkRegeln(doc, b3, bezug, "ldo", regel));
}

TEST(BewManDienste, WritingBackKeepsThePlaceAndRefusesAnUnknownName)
{
    XMLParser doc = Bauteil({Bei("B1", "", 1), Bei("B2", "", 2), Bei("B3", "", 3)}, "");
    Bewehrung b = Bei("B2", "", 20);
    BewMan::SchreibeAnordnung(doc, b);
    EXPECT_DOUBLE_EQ(X(doc, "B2"), 20);
    doc.ResetPosition();
    doc.FindElement("/mavrost/Bewehrungsanordnung/Bewehrung[2]");
    EXPECT_EQ(doc.GetAttribute("Name"), "B2");

    const std::string vorher = doc.GetDocument();
    EXPECT_THROW(BewMan::SchreibeAnordnung(doc, Bei("B7", "", 0)), BewManFehler);
    EXPECT_EQ(doc.GetDocument(), vorher);

    Bewehrung kopie;
    EXPECT_FALSE(BewMan::HoleBewehrung(doc, kopie, "B7"));
    EXPECT_EQ(std::string(kopie.Name), "");
}

TEST(BewManDienste, ZonesAreOrderedByNameAndOthersDropped)
{
    Bewehrung b = Vorlagenbewehrung("DuStaDecke", "B1");
    b.ClearVerlegungen();
    for (const char* zone : {"Mitte", "RandA", "X", "Mitte"}) {
        b.AddVerlegung(*Bewehrung::FromVorlage("DuStaDecke").Verlegungen.at(0).get());
        b.Verlegungen.back()->Name = zone;
    }
    bewManFund::OrdneVerlegungen(b, "RandA", "Mitte", "RandE");
    std::string namen;
    for (const auto& v : b.Verlegungen)
        namen += std::string(v->Name) + " ";
    EXPECT_EQ(namen, "RandA Mitte Mitte ");
}

TEST(BewManDienste, TheSectionOfAMemberBarFallsBackToTheMembersSection)
{
    XMLParser doc =
        Bauteil({}, "", "", "<Stäbe Querschnitt='Q0'><Stab Name='S1' Querschnitt='Q1'/><Stab Name='S2'/></Stäbe>");
    EXPECT_EQ(std::string(BewMan::LeseStabQuerschnitt(doc, "S1")), "Q1");
    EXPECT_EQ(std::string(BewMan::LeseStabQuerschnitt(doc, "S2")), "Q0");
    XMLParser ohne = Bauteil({}, "");
    EXPECT_EQ(std::string(BewMan::LeseStabQuerschnitt(ohne, "S1")), "");
}

TEST(BewManDienste, TheDeveloperAreaShowsTheShapeForDiameterZeroAndEveryLayoutsLine)
{
    const auto entwickler = [](Bewehrung b, int funktion) {
        b.Funktion = funktion;
        Ttext form;
        BewMan::EntwicklerToForm(form, b);
        const std::string t(form);
        return t.substr(0, t.find("<Bereich Name='Verlegung'>"));
    };
    const std::string kopf = "<Bereich Name='Entwickler'><Bereich Name='Entwickler'><head>Form</head>";
    // For ds 0 no bend adds anything: the stored lengths.
    EXPECT_EQ(entwickler(Vorlagenbewehrung("Schubbügel", "B"), 3),
              kopf +
                  "<Breite Bezeichnung='Breite' Einheit='cm'>50.000000</Breite><Hoehe Bezeichnung='Hoehe' "
                  "Einheit='cm'>50.000000</Hoehe><Haken Bezeichnung='Haken' Einheit='cm'>10.000000</Haken>"
                  "<HakenWinkel Bezeichnung='HakenWinkel' Einheit='°'>135.000000</HakenWinkel></Bereich>");
    EXPECT_EQ(entwickler(Vorlagenbewehrung("DuStaDecke", "B"), 1),
              kopf + "<lA Bezeichnung='A' Einheit='cm'>50.000000</lA></Bereich>");
    // Any other function shows lA to lE, as far as the shape has legs.
    EXPECT_EQ(entwickler(Vorlagenbewehrung("DuStaDecke", "B"), 23),
              kopf +
                  "<lA Bezeichnung='A' Einheit='cm'>0.000000</lA><lB Bezeichnung='B' Einheit='cm'>50.000000</lB>"
                  "<lC Bezeichnung='C' Einheit='cm'>0.000000</lC></Bereich>");
    EXPECT_EQ(entwickler(Vorlagenbewehrung("DuStaDecke", "B"), 12), kopf + "</Bereich>");

    Bewehrung b = Bei("B", "", 7);
    b.AddVerlegung(*b.Verlegungen.at(0).get());
    b.Verlegungen.back()->Strecke.bis.z = -2.5;
    Ttext form;
    BewMan::EntwicklerToForm(form, b);
    const std::string t(form);
    EXPECT_NE(t.find("<Bereich Name='Verlegung'><head>Verlegung</head><vonx Bezeichnung='von x' Einheit='cm'>7.000000"
                     "</vonx>"),
              std::string::npos);
    EXPECT_NE(t.find("<bisz Bezeichnung='bis z' Einheit='cm'>-2.500000</bisz></Bereich></Bereich>"), std::string::npos)
        << t;
}
