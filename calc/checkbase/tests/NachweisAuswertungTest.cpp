// The marking of the governing result tables and the fixing of reinforcement in a search.
#include "calc/checkbase/NachweisAuswertung.h"
#include "calc/checkbase/tests/PruefNachweis.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Level 2 groups by member (the shear table apart from the bending ones), level 4 by member and combination.
constexpr const char* kTeilnachweise =
    "<TeilNachweise><Detailstufen><Detailstufe Wert='2'><Gruppe Name='G'/></Detailstufe>"
    "<Detailstufe Wert='4'><Gruppe Name='K'/></Detailstufe></Detailstufen><Gruppen>"
    "<Gruppe Name='G'><Teilergebnis Name='Biegung'><Kriterium Name='Stab'/><Kriterium Name='T1'/>"
    "<Kriterium Name='T1_03'/></Teilergebnis><Teilergebnis Name='Schub'><Kriterium Name='Stab'/>"
    "<Kriterium Name='T2'/></Teilergebnis></Gruppe>"
    "<Gruppe Name='K'><Teilergebnis Name='Kombi'><Kriterium Name='Stab'/><Kriterium Name='Kombination'/>"
    "<Kriterium Name='T1'/></Teilergebnis></Gruppe></Gruppen></TeilNachweise>";

struct Instanz {
    const char* stab;
    const char* kombination;
    double ausnutzung;
    const char* art = "";
    bool virtuell = false;
    bool gekennzeichnet = false;
    const char* pos = "";
    const char* tabelle = "T1";
};

Ergebnisliste Liste(const std::vector<Instanz>& instanzen)
{
    Ergebnisliste liste;
    for (const Instanz& i : instanzen) {
        auto n = std::make_unique<PruefNachweis>();
        n->StabName = i.stab;
        n->Kombination = i.kombination;
        n->Ausnutzung = i.ausnutzung;
        n->NachweisArt = i.art;
        n->Virtuell = i.virtuell;
        n->Gekennzeichnet = i.gekennzeichnet;
        n->PosName = i.pos;
        n->Tabelle = i.tabelle;
        liste.push_back(std::move(n));
    }
    return liste;
}

std::vector<int> Schalter(const Ergebnisliste& liste)
{
    std::vector<int> s;
    for (const auto& n : liste)
        s.push_back(static_cast<const PruefNachweis&>(*n).T1);
    return s;
}

std::vector<int> Auswerten(const std::vector<Instanz>& instanzen)
{
    XMLParser pass;
    pass.SetDocument(("<mavrost>" + std::string(kTeilnachweise) + "</mavrost>").c_str());
    Ergebnisliste liste = Liste(instanzen);
    Detailstufenstruktur stufen;
    AuswertungNachweise(liste, pass, stufen, false);
    return Schalter(liste);
}

}  // namespace

TEST(NachweisAuswertung, TheHighestUtilisationOfEachGroupAndLevelGoverns)
{
    struct Fall {
        const char* name;
        std::vector<Instanz> instanzen;
        std::vector<int> schalter;
    };
    const Fall faelle[] = {
        {"per member at level 2, per combination at level 4",
         {{"S1", "K1", 0.5}, {"S1", "K2", 0.8}, {"S2", "K1", 0.3}},
         {4, 2 | 4, 2 | 4}},
        {"a tie goes to the later instance", {{"S1", "K1", 0.7}, {"S1", "K1", 0.7}}, {0, 2 | 4}},
        {"a virtual serviceability value counts 0 without a combination criterion",
         {{"S1", "K1", 0.2}, {"S1", "K2", 0.9, "GebtaugKurzzeit", true}},
         {2 | 4, 4}},
        {"a virtual value of another kind counts in full",
         {{"S1", "K1", 0.2}, {"S1", "K2", 0.9, "BiegeSchub", true}},
         {4, 2 | 4}},
        {"a marked instance gets T1 at the highest level",
         {{"S1", "K1", 0.9}, {"S1", "K1", 0.1, "", false, true}},
         {2 | 4, 4}},
        {"an instance without markup switches nothing", {{"S1", "K1", -1}}, {0}},
        {"a member met again after another competes in its own groups",
         {{"S1", "K1", 0.5}, {"S2", "K1", 0.3}, {"S1", "K2", 0.8}},
         {4, 2 | 4, 2 | 4}},
        {"the tables of one partial result compete in one group",
         {{"S1", "K1", 0.9}, {"S1", "K1", 0.5, "", false, false, "", "T1_03"}},
         {2 | 4, 0}},
        {"a table of another partial result in a group of its own",
         {{"S1", "K1", 0.9}, {"S1", "K1", 0.5, "", false, false, "", "T2"}},
         {2 | 4, 2}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Auswerten(f.instanzen), f.schalter) << f.name;
}

// An instance whose rows and names are those of the one before it is evaluated with those: its own are not asked
// for.
TEST(NachweisAuswertung, AnInstanceWithTheRowsOfTheOneBeforeTakesThem)
{
    struct WieVorige : PruefNachweis {
        bool ZeilenWie(const BerNachweis&) const override { return true; }
        std::vector<Tabellenausnutzung> Ausnutzungen() const override
        {
            ADD_FAILURE() << "rows asked for";
            return PruefNachweis::Ausnutzungen();
        }
        Ttext NamensZusatz(const Ttext& name) override
        {
            ADD_FAILURE() << "names asked for";
            return PruefNachweis::NamensZusatz(name);
        }
    };
    XMLParser pass;
    std::string dokument = "<mavrost>";
    dokument.append(kTeilnachweise).append("</mavrost>");
    pass.SetDocument(dokument.c_str());
    Ergebnisliste liste = Liste({{"S1", "K1", 0.9}});
    auto kopie = std::make_unique<WieVorige>();
    kopie->StabName = "S1";
    kopie->Kombination = "K1";
    kopie->Ausnutzung = 0.1;
    kopie->Tabelle = "T1";
    liste.push_back(std::move(kopie));
    Detailstufenstruktur stufen;
    AuswertungNachweise(liste, pass, stufen, false);
    // Of the two equal 0.9 the later governs.
    EXPECT_EQ(Schalter(liste), (std::vector<int> {0, 2 | 4}));
}

TEST(NachweisAuswertung, AResultMarkedInvalidIsIgnoredEvenWhenHighest)
{
    XMLParser pass;
    std::string dokument = "<mavrost>";
    dokument.append(kTeilnachweise).append("</mavrost>");
    pass.SetDocument(dokument.c_str());
    Ergebnisliste liste = Liste({{"S1", "K1", 0.5}, {"S1", "K1", 0.9}});
    static_cast<PruefNachweis&>(*liste[0]).Gueltig[Ttext("S1T1")] = true;
    static_cast<PruefNachweis&>(*liste[1]).Gueltig[Ttext("S1T1")] = false;
    Detailstufenstruktur stufen;
    AuswertungNachweise(liste, pass, stufen, false);
    // The map is the union: the later false wins for the key of both instances.
    EXPECT_EQ(Schalter(liste), (std::vector<int> {0, 0}));
}

TEST(NachweisAuswertung, ASearchFixesReinforcementByTheBendingOfS1AtItsStart)
{
    struct Fall {
        const char* name;
        const char* bewehrung;
        double ausnutzung;
        const char* pos;
        std::vector<std::string> typen;
        std::vector<int> schalter;
    };
    const char* beide = "<Bewehrung Funktion='17' Typ='Wahl'/><Bewehrung Funktion='18' Typ='Wahl'/>"
                        "<Bewehrung Funktion='17' Typ='Fest'/>";
    const Fall faelle[] = {
        {"bending above 1: Funktion 17 fixed, only S1 at  0,0 evaluated",
         beide,
         1.05,
         " 0,0",
         {"NFix", "Wahl", "Fest"},
         {2, 0}},
        {"bending below 1: Funktion 18 fixed, every instance evaluated",
         beide,
         0.95,
         " 0,0",
         {"Wahl", "NFix", "Fest"},
         {2, 2}},
        {"no instance of S1 at  0,0: nothing fixed", beide, 1.05, "300", {"Wahl", "Wahl", "Fest"}, {2, 2}},
        {"no Funktion 17: nothing fixed", "<Bewehrung Funktion='18' Typ='Wahl'/>", 1.05, " 0,0", {"Wahl"}, {2, 2}},
    };
    for (const Fall& f : faelle) {
        XMLParser pass;
        pass.SetDocument(("<mavrost>" + std::string(kTeilnachweise) + "<Bewehrungsanordnung>" + f.bewehrung +
                          "</Bewehrungsanordnung></mavrost>")
                             .c_str());
        Ergebnisliste liste = Liste({{"S1", "K1", f.ausnutzung, "", false, false, f.pos, "T1_03"},
                                     {"S2", "K1", 0.5, "", false, false, "0", "T1_03"}});
        Detailstufenstruktur stufen;
        AuswertungNachweise(liste, pass, stufen, true);
        EXPECT_EQ(Schalter(liste), f.schalter) << f.name;
        std::vector<std::string> typen;
        pass.RewindToStart();
        while (pass.FindElement("//Bewehrung"))
            typen.push_back(pass.GetAttribute("Typ"));
        EXPECT_EQ(typen, f.typen) << f.name;
    }
}

TEST(NachweisAuswertung, MaxDetailstufeOfAnEmptyStructureIsZero)
{
    EXPECT_EQ(MaxDetailstufe({}), 0);
    std::vector<Detailstufe> stufen(2);
    stufen[0].Wert = 3;
    stufen[1].Wert = 1;
    EXPECT_EQ(MaxDetailstufe(stufen), 3);
}

namespace {

// A check that only writes markup: the base reads its utilisations back from it.
struct MarkupNachweis : BerNachweis {
    BerNachweis* Clone() const override { return new MarkupNachweis(*this); }
    void SetAlleTeilnachweise(int stufe) override { Stufe |= stufe; }
    void PosAusgabe(XMLParser& ziel) override
    {
        if (Stufe > 0)
            ziel.AddSubDocument("<Nachweis><Erg Name='T1'><Detailstufe>1</Detailstufe><Ausnutzung>0.80</Ausnutzung>"
                                "</Erg><Erg Name='T57_5' d='1.20_im_Kopf_x'><Info>V = 1</Info><Ausnutzung "
                                "Auswertung='1.250000' Virtuell='1'>0.90</Ausnutzung></Erg><Erg Name='T2'>"
                                "<Ausnutzung>9999</Ausnutzung></Erg></Nachweis>");
    }
    int Stufe = 0;
};

}  // namespace

TEST(NachweisAuswertung, ACheckWithoutNumbersHasItsUtilisationsReadFromItsMarkup)
{
    const MarkupNachweis n;
    const std::vector<Tabellenausnutzung> t = n.Ausnutzungen();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(std::string(t[0].Tabelle), "T1");
    EXPECT_EQ(t[0].d, "");
    EXPECT_DOUBLE_EQ(t[0].Wert, 0.80);
    EXPECT_DOUBLE_EQ(t[0].Auswertung, 0.80);
    EXPECT_FALSE(t[0].Virtuell);
    // The evaluation's own value and the virtual flag of the punching tables.
    EXPECT_EQ(std::string(t[1].Tabelle), "T57_5");
    EXPECT_EQ(t[1].d, "1.20_im_Kopf_x");
    EXPECT_DOUBLE_EQ(t[1].Wert, 0.90);
    EXPECT_DOUBLE_EQ(t[1].Auswertung, 1.25);
    EXPECT_TRUE(t[1].Virtuell);
    EXPECT_DOUBLE_EQ(t[2].Auswertung, 9999);
    // Read from a clone: the instance's own switch words stay as they were.
    EXPECT_EQ(n.Stufe, 0);
}
