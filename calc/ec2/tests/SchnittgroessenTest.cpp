// The internal-force readers: which statics result lands in which field, and the design flags.
#include "calc/ec2/Schnittgroessen.h"
#include "calc/ec2/B1992Adapter.h"
#include "calc/sections/berQuerCreate.h"
#include "calc/statics/ErgebnisCache.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the readers that move statics results from a cache into a B1992::Adapter, using small
// hand-made caches and comparing the record's fields afterwards. Cache and Satz have to agree on
// the combination and on MinMax, because both are part of the key under which a result is stored.
// The fixture tests read through Lesen, while the last test calls the punching, corbel and socket
// readers directly. Values set in a record before reading show whether a field is overwritten,
// reset or left alone.
struct Wert {
    const char* groesse;
    const char* dir;
    double wert;
    // Rows that leave this out carry mark 0, which on its own raises neither design flag.
    int kennung = 0;
};

// The results of combination K1 for the record's MinMax, from the source "Gesamt".
ErgebnisCache Cache(const char* minMax, std::initializer_list<Wert> werte)
{
    ErgebnisCache c;
    // The row {"M", "2", 20} with "Max" is stored under "K1M2MaxGesamt".
    for (const Wert& w : werte)
        c[std::string("K1") + w.groesse + w.dir + minMax + "Gesamt"] = {w.wert, w.kennung};
    return c;
}

B1992::Adapter Satz(const char* dir, const char* minMax = "Max")
{
    B1992::Adapter a;
    a.Kombination = "K1";
    a.Dir = dir;
    a.MinMax = minMax;
    a.Querschnitt.reset(berQuerCreate("Rechteck"));
    return a;
}

// GoogleTest builds a new fixture for each test, so a test may replace input without affecting the
// others. SetUp leaves pass on the Stab element, where the readers start.
struct Dokumente : ::testing::Test {
    XMLParser input;
    XMLParser pass;
    void SetUp() override
    {
        ASSERT_TRUE(input.SetDocument("<mavrost><Statik Typ=\"Fem\"/></mavrost>"));
        ASSERT_TRUE(pass.SetDocument("<mavrost><Stab Name=\"S1\"><Pos/></Stab></mavrost>"));
        ASSERT_TRUE(pass.FindElement("/mavrost/Stab"));
    }
    void Lesen(const ErgebnisCache& c, B1992::Adapter& a)
    {
        // The loops below call Lesen repeatedly without finding the Stab again, so the reader must
        // leave pass on the element it was given.
        const int element = pass.GetCurrentIndex();
        GetSchnittgroessen(input, pass, c, a, "");
        EXPECT_EQ(pass.GetCurrentIndex(), element);
    }
};

}  // namespace

TEST_F(Dokumente, DirectionOneTakesMomentsForcesShearsAndDeflections)
{
    // There is no "Fred" result for direction 3, so V2EdRed is expected to take the unreduced 5 of
    // V2Ed, while VEdRed gets its own 25 instead of 30.
    const ErgebnisCache c = Cache("Max",
                                  {{"M", "1", 4},
                                   {"F", "1", -100},
                                   {"M", "2", 50},
                                   {"M", "3", 7},
                                   {"F", "2", 30},
                                   {"F", "3", 5},
                                   {"Fred", "2", 25},
                                   {"u", "x", 0.1},
                                   {"u", "z", 1.2},
                                   {"d", "xz", 0.003},
                                   {"d", "y", 0.004}});
    B1992::Adapter a = Satz("1");
    // Set beforehand because the cache has no "u" "y": the reader must clear a stale flag, not
    // just leave it.
    a.Verformung.uyGefunden = true;
    Lesen(c, a);
    const double ist[] =
        {a.TEd,     a.NEd,           a.MEd,           a.M2Ed,           a.VEd,          a.V2Ed, a.VEdRed,
         a.V2EdRed, a.Verformung.ux, a.Verformung.uz, a.Verformung.dxz, a.Verformung.dy};
    // Same order as ist; the index in the failure message counts through both lists.
    const double soll[] = {4, -100, 50, 7, 30, 5, 25, 5, 0.1, 1.2, 0.003, 0.004};
    for (size_t i = 0; i < std::size(soll); ++i)
        EXPECT_EQ(ist[i], soll[i]) << "value " << i;
    EXPECT_TRUE(a.Verformung.uxGefunden);
    EXPECT_FALSE(a.Verformung.uyGefunden);
    EXPECT_TRUE(a.Verformung.uzGefunden);
    // No turning point: no flags.
    EXPECT_FALSE(a.RissbreiteRechnen);
    EXPECT_FALSE(a.DurchbiegungRechnen);
}

TEST_F(Dokumente, DesignFlagsFromTheMarks)
{
    struct Fall {
        const char* minMax;
        ErgebnisCache c;
        bool randX;
        double MEd;
        // Expected RissbreiteRechnen and DurchbiegungRechnen, in this order.
        bool erstes, zweites;
    };
    // In the first three rows the mark sits on "M", and the second flag needs both a positive
    // moment and RandX. Where "Mo" is present its mark decides instead: mark 2 clears both flags
    // although "M" has mark 1. In the last row "Mo" sets both flags but, under "Max", leaves the
    // moment at 20.
    const Fall faelle[] = {
        // A turning point with a negative moment in a plate model.
        {"Max", Cache("Max", {{"M", "2", -20, 1}}), true, -20, true, false},
        {"Max", Cache("Max", {{"M", "2", 20, 1}}), true, 20, true, true},
        {"Max", Cache("Max", {{"M", "2", 20, 1}}), false, 20, true, false},
        // The "Mo" minimum replaces the moment; its mark sets the second flag.
        {"Min", Cache("Min", {{"M", "2", -20}, {"Mo", "2", -35, 1}}), true, -35, true, true},
        {"Min", Cache("Min", {{"M", "2", -20, 1}, {"Mo", "2", -35, 2}}), true, -35, false, false},
        {"Max", Cache("Max", {{"M", "2", 20}, {"Mo", "2", -35, 1}}), true, 20, true, true},
    };
    for (const Fall& f : faelle) {
        B1992::Adapter a = Satz("1", f.minMax);
        a.Ort.Aendern().RandX = f.randX;
        Lesen(f.c, a);
        EXPECT_EQ(a.MEd, f.MEd) << f.minMax << " " << f.MEd;
        EXPECT_EQ(a.RissbreiteRechnen, f.erstes) << f.minMax << " " << f.MEd;
        EXPECT_EQ(a.DurchbiegungRechnen, f.zweites) << f.minMax << " " << f.MEd;
    }
}

TEST_F(Dokumente, PlateSectionKeepsTorsionAndDirectionTwoReadsItsOwnResults)
{
    const ErgebnisCache c = Cache("Max", {{"M", "1", 9, 1}, {"F", "1", -100}, {"F", "32", 12}, {"Fred", "32", 10}});
    B1992::Adapter platte = Satz("1");
    platte.Querschnitt.reset(berQuerCreate("Platte"));
    // The cache offers 9 for "M" "1", which a rectangle would take as torsion; the plate must keep
    // this 3.
    platte.TEd = 3;
    Lesen(c, platte);
    EXPECT_EQ(platte.TEd, 3);

    B1992::Adapter zwei = Satz("2");
    // Direction 2 takes "M" "1" as its bending moment and must not replace this value with the
    // -100 of "F" "1".
    zwei.NEd = -1;
    Lesen(c, zwei);
    EXPECT_EQ(zwei.MEd, 9);
    EXPECT_EQ(zwei.V2Ed, 12);
    EXPECT_EQ(zwei.V2EdRed, 10);
    EXPECT_EQ(zwei.NEd, -1);
    EXPECT_TRUE(zwei.RissbreiteRechnen);
    EXPECT_TRUE(zwei.DurchbiegungRechnen);
}

TEST_F(Dokumente, SocketGroupReadsOnlyDirectionOne)
{
    // The deflection is there to show that this group skips it in both directions.
    const ErgebnisCache c = Cache("Max", {{"F", "1", -300}, {"M", "3", 40}, {"M", "2", 15}, {"u", "x", 1}});
    B1992::Adapter zwei = Satz("2");
    zwei.Ort.Aendern().Nachweise = "Köcher";
    Lesen(c, zwei);
    EXPECT_EQ(zwei.NEd, 0);
    EXPECT_EQ(zwei.MEd, 0);
    EXPECT_FALSE(zwei.Verformung.uxGefunden);

    B1992::Adapter eins = Satz("1");
    eins.Ort.Aendern().Nachweise = "Köcher";
    Lesen(c, eins);
    EXPECT_EQ(eins.NEd, -300);
    // The moments are swapped against the usual direction 1: MEd comes from "M" "3" and M2Ed from
    // "M" "2".
    EXPECT_EQ(eins.MEd, 40);
    EXPECT_EQ(eins.M2Ed, 15);
    EXPECT_FALSE(eins.Verformung.uxGefunden);
}

TEST_F(Dokumente, SelectionRunDesignsNoBendingWithoutMarksExceptForRetainingWalls)
{
    // The moment has mark 0, so only the document and the support position decide whether bending
    // is designed.
    const ErgebnisCache c = Cache("Max", {{"M", "2", 20}});
    struct Fall {
        const char* dokument;
        const char* auflagerPos;
        bool biegung;
    };
    for (const Fall& f :
         {Fall {"<mavrost><Wahldaten/></mavrost>", "", false}, Fall {"<mavrost><Wahldaten/></mavrost>", "Ende", true},
          Fall {"<mavrost><Bauteil Typ=\"Stützmauer\"/><Wahldaten/></mavrost>", "", true},
          Fall {"<mavrost/>", "", true}}) {
        // Replaces the fixture's document, so its Statik element plays no part here.
        ASSERT_TRUE(input.SetDocument(f.dokument));
        B1992::Adapter a = Satz("1");
        a.Ort.Aendern().AuflagerPos = f.auflagerPos;
        Lesen(c, a);
        EXPECT_EQ(a.BiegungAktiv, f.biegung) << f.dokument << " " << f.auflagerPos;
    }
}

TEST(Schnittgroessen, PunchingCorbelAndSocketForces)
{
    const ErgebnisCache c =
        Cache("Max", {{"F", "1", -10}, {"F", "2", 20}, {"F", "3", 30}, {"M", "2", 40}, {"M", "3", 50}});
    B1992::Adapter a = Satz("1");
    GetDstSchnittgroessen(c, a, "");
    EXPECT_EQ(a.Vertikalkraft, 30);
    GetKonsoleSchnittgroessen(c, a, "");
    EXPECT_EQ(a.Horizontalkraft, -10);

    XMLParser pass;
    ASSERT_TRUE(pass.SetDocument("<mavrost><Stab/></mavrost>"));
    ASSERT_TRUE(pass.FindElement("/mavrost/Stab"));
    struct Fall {
        const char* dir;
        double VEd, MEd, V2Ed, M2Ed;
    };
    // In direction 1 the socket reader pairs "F" "3" with "M" "2" as the main force and moment,
    // and direction 2 swaps both pairs. The normal force is "F" "1" either way.
    for (const Fall& f : {Fall {"1", 30, 40, 20, 50}, Fall {"2", 20, 50, 30, 40}}) {
        B1992::Adapter k = Satz(f.dir);
        GetKoecherSchnittgroessen(pass, c, k, "");
        EXPECT_EQ(k.NEd, -10);
        EXPECT_EQ(k.VEd, f.VEd) << f.dir;
        EXPECT_EQ(k.MEd, f.MEd) << f.dir;
        EXPECT_EQ(k.V2Ed, f.V2Ed) << f.dir;
        EXPECT_EQ(k.M2Ed, f.M2Ed) << f.dir;
    }
}
