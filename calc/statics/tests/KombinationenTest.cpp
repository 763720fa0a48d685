// Combinations read from the document, the factor rules and the superposition.
#include "calc/statics/LastKombinationen.h"
#include "calc/statics/NamensListe.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds small XML documents and result sets in memory, runs them through LastKombinationen and
// compares the outcome with figures worked out by hand. The path is the same in most tests:
// combination text is wrapped into a document, FromXML reads it, Superposition combines load-case
// values into a KombErgebnisse, and the records of one point are compared. The KombSumme tests
// skip the document and feed single loads straight to AddLast. Names are compared as numbers
// handed out by a NamensListe, so the combinations, the values and the expectations of one run
// have to share the same list.
std::string Dokument(const std::string& kombinationen)
{
    // The one state is GZT, which is also the default state of Wert, so values made without naming
    // a state belong to these combinations.
    return "<mavrost><Lastfälle><Kombinationen><Zustand Name='GZT'>" + kombinationen +
        "</Zustand></Kombinationen></Lastfälle></mavrost>";
}

// The factors are passed as text, so a test decides how the number is written. Faktor stands
// before FaktorMin because the reader looks for them in that order; swapped, FaktorMin would read
// as 0, as the test of the factor order shows.
std::string Last(const char* name, const char* art, const char* f, const char* fm, const char* gruppe = "")
{
    return std::string("<Last Name='") + name + "' Art='" + art + "' Gruppe='" + gruppe + "'><Faktor>" + f +
        "</Faktor><FaktorMin>" + fm + "</FaktorMin></Last>";
}

// The names become numbers here, so namen must be the list the LastKombinationen was made with;
// numbers from another list would not match its loads. The member stays a text and may differ from
// the member the value is later stored under.
LFWert Wert(NamensListe& namen, const char* lf, std::vector<double> werte, const char* zustand = "GZT",
            const char* stab = "S1")
{
    return {namen.Id(zustand), namen.Id(lf), stab, std::move(werte)};
}

// One member S1 with one position, one quantity and one unnamed side, the smallest result that
// superposes. Tests needing more positions or a node add them to the returned object.
LFErgebnisse Position(std::vector<LFWert> werte, const char* typ = "M", const char* dir = "2")
{
    LFErgebnisse lf;
    PosErgebnis pos;
    pos.Name = "0";
    pos.Groessen.push_back({typ, dir, {SeitenWerte {"", std::move(werte)}}});
    lf.Staebe.push_back({"S1", 0, {pos}});
    return lf;
}

// The reference points into k, so k has to outlive it. The at calls make a missing level throw and
// fail the test instead of reading past the end.
const std::vector<KombWert>& Werte(const KombErgebnisse& k)
{
    return k.Staebe.at(0).Positionen.at(0).Groessen.at(0).Seiten.at(0).Werte;
}

// The combined values of one member position under the combinations of the text; werte gives its load-case
// values once the combinations have named theirs.
KombErgebnisse Superponiert(NamensListe& namen, const std::string& kombinationen,
                            const std::function<std::vector<LFWert>()>& werte)
{
    // FromXML runs before the callback, so the names in the document get their numbers first and
    // those in the values are looked up afterwards.
    LastKombinationen k("Schnittkraft", namen);
    k.FromXML(Dokument(kombinationen).c_str(), {});
    KombErgebnisse komb;
    k.Superposition(Position(werte()), komb);
    return komb;
}

}  // namespace

// Each attribute value has to match to the letter. An unknown spelling behaves as if the attribute
// were missing and does not raise an error.
TEST(LastKombinationen, ReadsTheAttributesExactlyAsWritten)
{
    struct Fall {
        const char* attribute;
        int umfang;
        int zugehoerige;
        bool zusammenfassen;
        bool querkraft;
    };
    // The first row gives the defaults 2, 0, true and false, and each later row changes at most
    // one of them. 'knoten' leaves Umfang at 2 where 'Knoten' gives 0, and 'Ein ' with its
    // trailing blank leaves Querkraftreduktion false.
    const Fall faelle[] = {
        {"", 2, 0, true, false},
        {"Umfang='Knoten'", 0, 0, true, false},
        {"Umfang='Stab'", 1, 0, true, false},
        {"Umfang='knoten'", 2, 0, true, false},
        {"Querkraftreduktion='Ein'", 2, 0, true, true},
        {"Querkraftreduktion='ein'", 2, 0, true, false},
        {"Querkraftreduktion='Ein '", 2, 0, true, false},
        {"WerteZusammenfassen='Aus'", 2, 0, false, false},
        {"WerteZusammenfassen='aus'", 2, 0, true, false},
        {"ZugehörigeWerte='Aus'", 2, 3, true, false},
        {"ZugehörigeWerte='4100'", 2, 2, true, false},
        {"ZugehörigeWerte='u'", 2, 1, true, false},
        {"ZugehörigeWerte='x'", 2, 0, true, false},
    };
    for (const Fall& f : faelle) {
        NamensListe namen;
        LastKombinationen k("Schnittkraft", namen);
        // The combination has no lines at all, yet it is kept, so its attributes can be read back.
        k.FromXML(Dokument(std::string("<Kombination Name='K1' ") + f.attribute + "/>").c_str(), {});
        ASSERT_EQ(k.Zustaende.size(), 1u);
        const Kombination& kk = k.Zustaende[0].Kombinationen.at(0);
        EXPECT_EQ(kk.Umfang, f.umfang) << f.attribute;
        EXPECT_EQ(kk.ZugehoerigeWerte, f.zugehoerige) << f.attribute;
        EXPECT_EQ(kk.WerteZusammenfassen, f.zusammenfassen) << f.attribute;
        EXPECT_EQ(kk.Querkraftreduktion, f.querkraft) << f.attribute;
    }
}

// Reading from a parser the caller already holds must not move the caller's position, since the
// caller goes on reading from where it stood.
TEST(LastKombinationen, ReadsAParsedDocumentAndLeavesItWhereItStood)
{
    NamensListe namen;
    XMLParser doc;
    doc.SetDocument("<mavrost><Statik><Stab Name='S1'/></Statik>"
                    "<Lastfälle><Kombinationen><Zustand Name='GZT'><Kombination Name='K1'/></Zustand>"
                    "<Zustand Name='GZG'><Kombination Name='K2'/><Kombination Name='K3'/></Zustand>"
                    "</Kombinationen></Lastfälle></mavrost>");
    // The position is set inside a branch that holds no combinations, so reading them has to leave
    // Statik and come back to it.
    ASSERT_TRUE(doc.FindElement("/mavrost/Statik"));
    ASSERT_TRUE(doc.IntoElement());
    LastKombinationen k("Schnittkraft", namen);
    k.FromXML(doc, {});
    ASSERT_EQ(k.Zustaende.size(), 2u);
    EXPECT_EQ(k.Zustaende[0].Kombinationen.size(), 1u);
    EXPECT_EQ(k.Zustaende[1].Kombinationen.size(), 2u);
    EXPECT_EQ(k.Zustaende[1].Kombinationen[1].Name, namen.Id("K3"));
    // Still inside Statik, before its first child.
    ASSERT_TRUE(doc.FindElement("Stab"));
    EXPECT_EQ(doc.GetAttribute("Name"), "S1");

    // A document without any Lastfälle element is no error; it yields an empty list of states.
    LastKombinationen ohne("Schnittkraft", namen);
    XMLParser leer;
    leer.SetDocument("<mavrost><Statik/></mavrost>");
    ohne.FromXML(leer, {});
    EXPECT_TRUE(ohne.Zustaende.empty());
}

// The order of the elements inside a line matters to the reader, so this line deliberately mixes
// orders, decimal signs and spellings.
TEST(LastKombinationen, LoadsFactorsAndMemberFactorsInTheirOrder)
{
    NamensListe namen;
    LastKombinationen k("Schnittkraft", namen);
    // Both decimal signs occur: "1,35" and "1.0" must read as 1.35 and 1. The third load has
    // neither factor, and its Art is written in lower case.
    k.FromXML(Dokument("<Kombination Name='K1'><LF Name='L1'>"
                       "<Fakt Name='G' Stab='S9'>2</Fakt>"
                       "<Last Name='G' Art='Block'><Faktor>1,35</Faktor><FaktorMin>1.0</FaktorMin></Last>"
                       "<Last Name='Q' Art='Kreuz'><FaktorMin>0.5</FaktorMin><Faktor>1.5</Faktor></Last>"
                       "<Last Name='W' Art='block'/>"
                       "<Fakt Name='Q' Stab='S1, S2'>0,8</Fakt></LF></Kombination>")
                  .c_str(),
              {});
    const KombLF& linie = k.Zustaende.at(0).Kombinationen.at(0).LF.at(0);
    ASSERT_EQ(linie.Lasten.size(), 3u);
    EXPECT_EQ(linie.Lasten[0].Art, KombLast::ArtBlock);
    EXPECT_DOUBLE_EQ(linie.Lasten[0].Faktor, 1.35);
    EXPECT_DOUBLE_EQ(linie.Lasten[0].FaktorMin, 1.0);
    // FaktorMin before Faktor is not found behind it.
    EXPECT_EQ(linie.Lasten[1].Art, KombLast::ArtKreuz);
    EXPECT_DOUBLE_EQ(linie.Lasten[1].Faktor, 1.5);
    EXPECT_DOUBLE_EQ(linie.Lasten[1].FaktorMin, 0);
    // 'block' is not 'Block', so the kind stays 0, and a load without factor elements gets 0 for
    // its factor. The load itself is still listed.
    EXPECT_EQ(linie.Lasten[2].Art, 0);
    EXPECT_DOUBLE_EQ(linie.Lasten[2].Faktor, 0);
    // The Fakt before the loads is not read; the blank stays in the name.
    ASSERT_EQ(linie.Fakten.size(), 2u);
    EXPECT_EQ(std::string(namen.Name(linie.Fakten[0].Stab)), "S1");
    EXPECT_EQ(std::string(namen.Name(linie.Fakten[1].Stab)), " S2");
    // One Fakt element naming two members becomes two entries, split at the comma, both with the
    // load name Q and the value 0.8.
    EXPECT_EQ(linie.Fakten[1].Name, namen.Id("Q"));
    EXPECT_DOUBLE_EQ(linie.Fakten[1].Wert, 0.8);
}

// The list of excluded types is given to both kinds of calculation, but takes effect only for
// "Rahmen": there K1 of type Bau drops out and one combination is left, while "Schnittkraft" keeps
// both.
TEST(LastKombinationen, OnlyAFrameLeavesOutTheExcludedTypes)
{
    const std::string doc = Dokument("<Kombination Name='K1' Typ='Bau'/><Kombination Name='K2' Typ='End'/>");
    for (const char* typ : {"Rahmen", "Schnittkraft"}) {
        NamensListe namen;
        LastKombinationen k(typ, namen);
        k.FromXML(doc.c_str(), {"Bau"});
        const bool rahmen = std::string(typ) == "Rahmen";
        ASSERT_EQ(k.Zustaende.at(0).Kombinationen.size(), rahmen ? 1u : 2u) << typ;
        // K2 is last in either case, so this also shows that the excluded combination was K1 and
        // not K2.
        EXPECT_EQ(k.Zustaende[0].Kombinationen.back().Name, namen.Id("K2")) << typ;
    }
}

// Calls AddLast with one load on two empty sums. The kind of load decides whose sign picks the
// factor: the load case's totals for Block, the group's totals for Gruppe, the value itself for
// Wechsel and Kreuz, and nothing for kind 0.
TEST(KombSumme, FactorBySignOfTheInfluence)
{
    // groesst and kleinst are the extreme values at the point, while the totals are set
    // independently, so a row can give them opposite signs. zweite tells which of the two variants
    // max and min are compared with.
    struct Fall {
        int art;
        double groesst, kleinst;
        double sumMax, sumMin;  // of the load case
        double gruppeMax, gruppeMin;
        bool zweite;
        double max, min;
    };
    // Load 1.35 / 1.0.
    const Fall faelle[] = {
        {KombLast::ArtBlock, 5, -1, 12, -3, 12, -3, false, 6.75, -1.35},
        {KombLast::ArtBlock, 5, -1, -12, 3, 12, -3, false, 5.0, -1.0},
        {KombLast::ArtWechsel, -2, -3, 12, -3, 12, -3, false, 0, -4.05},
        {KombLast::ArtKreuz, -2, -3, 12, -3, 12, -3, false, -2.0, -4.05},
        {KombLast::ArtKreuz, 2, 3, 12, -3, 12, -3, false, 2.7, 3.0},
        {KombLast::ArtWechsel, 2, 3, 12, -3, 12, -3, false, 2.7, 0},
        // Zero values decide by the totals, then by the group, per variant.
        {KombLast::ArtBlock, 4, 4, 0, 0, 1, 1, false, 5.4, 4.0},
        {KombLast::ArtBlock, 4, 4, 0, 0, 1, 1, true, 4.0, 5.4},
        {KombLast::ArtWechsel, 0, 0, -1, 1, 0, 0, false, 0, 0},
        {KombLast::ArtGruppe, 4, -4, 0, 0, 0, 0, false, 5.4, -5.4},
        {KombLast::ArtGruppe, 4, -4, 0, 0, 0, 0, true, 4.0, -4.0},
        {KombLast::ArtGruppe, 4, -4, 9, 9, -1, 1, false, 4.0, -4.0},
        {0, 4, -4, -9, 9, -1, 1, false, 5.4, -5.4},
    };
    // Second row: the value 5 is positive, but the load case's total of -12 is not, so Block takes
    // 1.0 and gives 5.0 instead of 6.75. Fourth row: Kreuz takes -2 with 1.0 for the maximum and
    // -3 with 1.35 for the minimum, which gives -4.05.
    for (const Fall& f : faelle) {
        LFWert w {0, 7, "S1", {f.groesst, f.kleinst}};
        LFSummen summen;
        summen.Add(7, f.sumMax, f.sumMin);
        // satz keeps the address of w, so w has to live until AddLast is done. The 3 is the member
        // number expected back in the factor entry.
        const LFSatz satz {&w, 3, f.groesst, f.kleinst, nullptr, summen.Zu(7)};
        const std::vector<GruppenSumme> gruppen {{5, f.gruppeMax, f.gruppeMin}};
        KombSumme varianten[2];
        // The load's first two numbers are its load case 7 and its group 5; they must agree with
        // the totals above, or the load would find none.
        KombSumme::AddLast(varianten[0], varianten[1], satz, {7, 5, f.art, 1.35, 1.0}, gruppen);
        const KombSumme& s = varianten[f.zweite];
        EXPECT_NEAR(s.Max, f.max, 1e-12) << f.art << " " << f.groesst;
        EXPECT_NEAR(s.Min, f.min, 1e-12) << f.art << " " << f.kleinst;
        // A load that is left out still gets its entry: the third row has a maximum of 0 for
        // Wechsel, and one factor is expected there too.
        ASSERT_EQ(s.FaktorenMax.size(), 1u);
        EXPECT_EQ(s.FaktorenMax[0].LF, 7);
        EXPECT_EQ(s.FaktorenMax[0].Stab, 3);
    }
}

// A value of nought leaves its sign open: in the variant the totals do not choose, Kreuz takes the other
// factor and Wechsel none.
TEST(KombSumme, OpenSignTakesOneFactorPerVariant)
{
    struct Fall {
        int art;
        double ersteMax, ersteMin, zweiteMax, zweiteMin;
    };
    const Fall faelle[] = {
        {KombLast::ArtKreuz, 1.35, 1.0, 1.0, 1.35},
        {KombLast::ArtWechsel, 1.35, 0, 0, 1.35},
    };
    for (const Fall& f : faelle) {
        LFWert w {0, 7, "S1", {0}};
        LFSummen summen;
        summen.Add(7, 0, 0);
        // Value and load-case totals are both 0, so neither gives a sign to go by.
        const LFSatz satz {&w, 3, 0, 0, nullptr, summen.Zu(7)};
        KombSumme erste, zweite;
        KombSumme::AddLast(erste, zweite, satz, {7, 5, f.art, 1.35, 1.0}, {{5, 1, 1}});
        ASSERT_EQ(erste.FaktorenMax.size(), 1u);
        ASSERT_EQ(zweite.FaktorenMin.size(), 1u);
        // The sums cannot show the choice, as 1.35 times 0 and 1.0 times 0 are both 0. The
        // recorded factors are compared instead, and exactly, since they are taken over and not
        // calculated.
        EXPECT_EQ(erste.FaktorenMax[0].Faktor, f.ersteMax) << f.art;
        EXPECT_EQ(erste.FaktorenMin[0].Faktor, f.ersteMin) << f.art;
        EXPECT_EQ(zweite.FaktorenMax[0].Faktor, f.zweiteMax) << f.art;
        EXPECT_EQ(zweite.FaktorenMin[0].Faktor, f.zweiteMin) << f.art;
    }
}

// A kind that decides by totals contributes nothing when there are none: Gruppe gets an empty list
// of groups, and Block a satz without load-case totals. With the full factor the value 5 would
// have given 6.75.
TEST(KombSumme, NoTotalsAddNothing)
{
    LFWert w {0, 7, "S1", {5}};
    // The members left out of the braces keep their defaults, so this satz carries no totals of
    // its load case.
    const LFSatz satz {&w, 0, 5, 5};
    KombSumme erste, zweite;
    KombSumme::AddLast(erste, zweite, satz, {7, 5, KombLast::ArtGruppe, 1.35, 1.0}, {});
    KombSumme::AddLast(erste, zweite, satz, {7, 5, KombLast::ArtBlock, 1.35, 1.0}, {});
    // Not even an entry with factor 0 may appear, unlike a load that was weighed and left out.
    for (const KombSumme& s : {erste, zweite}) {
        EXPECT_EQ(s.Max, 0);
        EXPECT_TRUE(s.FaktorenMax.empty());
    }
}

// Hand calculation to EN 1990 (6.10) with the Austrian annex: 1.35 G + 1.5 Q1 +
// 1.5 psi0 Q2 and the other variable load leading; psi0 = 0.7 (Q1), 0.6 (Q2);
// G favourable with 1.0, a favourable variable load left out.
TEST(Superposition, LeadingAndAccompanyingVariableLoads)
{
    struct Fall {
        double g, q1, q2;
        double max1, min1;  // Q1 leading
        double max2, min2;  // Q2 leading
    };
    // First row, Q1 leading: the maximum is 13.5 + 6 + 1.8 = 21.3, and the minimum takes G with
    // 1.0 and drops both variable loads, which leaves 10. In the third row G is negative, so the
    // factors swap: -10 in the maximum, -13.5 in the minimum.
    const Fall faelle[] = {
        {10, 4, 2, 13.5 + 6 + 1.8, 10, 13.5 + 4.2 + 3, 10},
        {10, 4, -2, 13.5 + 6, 10 - 1.8, 13.5 + 4.2, 10 - 3},
        {-10, 4, 2, -10 + 6 + 1.8, -13.5, -10 + 4.2 + 3, -13.5},
        {0, -4, -2, 0, -6 - 1.8, 0, -4.2 - 3},
    };
    // The accompanying factors are already multiplied out: 0.9 is 1.5 times 0.6 for Q2, and 1.05
    // is 1.5 times 0.7 for Q1. The second factor of 0 is what leaves a favourable variable load
    // out.
    const std::string doc =
        Dokument("<Kombination Name='STR'><LF Name='Q1 führend'>" + Last("G", "Block", "1.35", "1.0") +
                 Last("Q1", "Wechsel", "1.5", "0") + Last("Q2", "Wechsel", "0.9", "0") + "</LF><LF Name='Q2 führend'>" +
                 Last("G", "Block", "1.35", "1.0") + Last("Q1", "Wechsel", "1.05", "0") +
                 Last("Q2", "Wechsel", "1.5", "0") + "</LF></Kombination>");
    for (const Fall& f : faelle) {
        NamensListe namen;
        LastKombinationen k("Schnittkraft", namen);
        k.FromXML(doc.c_str(), {});
        const LFErgebnisse lf =
            Position({Wert(namen, "G", {f.g}), Wert(namen, "Q1", {f.q1}), Wert(namen, "Q2", {f.q2})});
        KombErgebnisse komb;
        k.Superposition(lf, komb);
        const std::vector<KombWert>& w = Werte(komb);
        // Two lines with two variants each, stored line by line: indices 0 and 1 belong to "Q1
        // führend", 2 and 3 to "Q2 führend". The first variant of each line is compared with the
        // hand calculation.
        ASSERT_EQ(w.size(), 4u);
        EXPECT_FALSE(w[0].MinVariante);
        EXPECT_TRUE(w[1].MinVariante);
        EXPECT_EQ(w[0].LF, namen.Id("Q1 führend"));
        EXPECT_EQ(w[2].LF, namen.Id("Q2 führend"));
        EXPECT_NEAR(w[0].Max, f.max1, 1e-9) << f.g << " " << f.q1 << " " << f.q2;
        EXPECT_NEAR(w[0].Min, f.min1, 1e-9) << f.g << " " << f.q1 << " " << f.q2;
        EXPECT_NEAR(w[2].Max, f.max2, 1e-9) << f.g << " " << f.q1 << " " << f.q2;
        EXPECT_NEAR(w[2].Min, f.min2, 1e-9) << f.g << " " << f.q1 << " " << f.q2;
        // The entries follow the order of the loads in the line, and a load taken with 0 keeps its
        // place, so the count is 3 in every row.
        ASSERT_EQ(w[0].FaktorenMax.size(), 3u);
        EXPECT_EQ(w[0].FaktorenMax[0].LF, namen.Id("G"));
        EXPECT_EQ(w[0].FaktorenMax[0].Stab, namen.Id("S1"));
    }
}

// Each line sums its own groups: a group of the same name in the line before does not count. G = 10 and
// Q = -4, each alone in group g1 of its line: Q's group is negative, so its maximum takes 0 and its minimum
// 1.5 (with G's group counted as well it would be positive, and the two swapped).
TEST(Superposition, EachLineSumsItsOwnGroups)
{
    NamensListe namen;
    const KombErgebnisse komb =
        Superponiert(namen,
                     "<Kombination Name='K'><LF Name='A'>" + Last("G", "Gruppe", "1.35", "1.0", "g1") +
                         "</LF><LF Name='B'>" + Last("Q", "Gruppe", "1.5", "0", "g1") + "</LF></Kombination>",
                     [&] {
                         return std::vector<LFWert> {Wert(namen, "G", {10}), Wert(namen, "Q", {-4})};
                     });
    const std::vector<KombWert>& w = Werte(komb);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0].LF, namen.Id("A"));
    // A's group totals 10, which is positive, so the maximum takes 1.35 and the minimum 1.0.
    EXPECT_DOUBLE_EQ(w[0].Max, 13.5);
    EXPECT_DOUBLE_EQ(w[0].Min, 10);
    EXPECT_EQ(w[2].LF, namen.Id("B"));
    EXPECT_DOUBLE_EQ(w[2].Max, 0);
    EXPECT_DOUBLE_EQ(w[2].Min, -6);
}

// The totals of a point's load cases are its own: G = 10 at the first position and -10 at the second, under a
// block load of 1.35 / 1.0, give 13.5 / 10 and -10 / -13.5.
TEST(Superposition, EachPointSumsItsOwnLoadCases)
{
    NamensListe namen;
    LastKombinationen k("Schnittkraft", namen);
    k.FromXML(Dokument("<Kombination Name='K'><LF Name='A'>" + Last("G", "Block", "1.35", "1.0") +
                       "</LF></Kombination>")
                  .c_str(),
              {});
    LFErgebnisse lf = Position({Wert(namen, "G", {10})});
    // The second position is a copy with only its name and value changed, so the two points differ
    // in nothing but the sign of G. Totals carried over from the first would give the second the
    // wrong factors.
    PosErgebnis zweite = lf.Staebe[0].Positionen[0];
    zweite.Name = "1";
    zweite.Groessen[0].Seiten[0].Werte[0].Werte = {-10};
    lf.Staebe[0].Positionen.push_back(zweite);
    KombErgebnisse komb;
    k.Superposition(lf, komb);
    const double soll[][2] = {{13.5, 10}, {-10, -13.5}};
    for (std::size_t p = 0; p < 2; ++p) {
        const KombWert& w = komb.Staebe.at(0).Positionen.at(p).Groessen.at(0).Seiten.at(0).Werte.at(0);
        EXPECT_DOUBLE_EQ(w.Max, soll[p][0]) << p;
        EXPECT_DOUBLE_EQ(w.Min, soll[p][1]) << p;
    }
}

// Six positions superposed in one run must give exactly what each gives when superposed alone, so
// nothing worked out for one position may reach the next where the values differ in load case,
// member or state.
TEST(Superposition, APointWhoseValuesStemFromOtherLoadCasesStatesOrMembersCombinesThose)
{
    // The Fakt adds its share on top of the load and does not replace its factor: a value of 10
    // from member S2 gives 1.35 * 10 + 0.5 * 10 = 18.5.
    const std::string kombinationen = "<Kombination Name='K'><LF Name='A'>" + Last("G", "Block", "1.35", "1.0") +
        Last("Q", "Wechsel", "1.5", "0") + "<Fakt Name='G' Stab='S2'>0.5</Fakt></LF></Kombination>";
    NamensListe namen;
    // One after another as on a member: the same values, another load case, another member, another state.
    const std::vector<std::vector<LFWert>> punkte = {
        {Wert(namen, "G", {10})},
        {Wert(namen, "G", {10}), Wert(namen, "Q", {-4, 6})},
        {Wert(namen, "G", {10}), Wert(namen, "Q", {-4, 6})},
        {Wert(namen, "G", {10}, "GZT", "S2")},
        {Wert(namen, "G", {10}, "GZG")},
        {Wert(namen, "G", {10})},
    };
    LastKombinationen k("Schnittkraft", namen);
    k.FromXML(Dokument(kombinationen).c_str(), {});
    LFErgebnisse lf = Position(punkte[0]);
    // The position of every further point is lifted out of a one-position result of its own and
    // put on the one member, so that all of them lie behind each other.
    for (std::size_t p = 1; p < punkte.size(); ++p)
        lf.Staebe[0].Positionen.push_back(Position(punkte[p]).Staebe[0].Positionen[0]);
    KombErgebnisse komb;
    k.Superposition(lf, komb);
    for (std::size_t p = 0; p < punkte.size(); ++p) {
        // The records are copied, not held by reference: Superponiert returns a temporary that is
        // gone at the end of this statement.
        const std::vector<KombWert> allein = Werte(Superponiert(namen, kombinationen, [&] { return punkte[p]; }));
        const std::vector<KombWert>& w = komb.Staebe.at(0).Positionen.at(p).Groessen.at(0).Seiten.at(0).Werte;
        ASSERT_EQ(w.size(), allein.size()) << p;
        for (std::size_t i = 0; i < w.size(); ++i) {
            // Compared without a tolerance, because the same values added in the same order must
            // give the same number.
            EXPECT_EQ(w[i].Max, allein[i].Max) << p << ' ' << i;
            EXPECT_EQ(w[i].Min, allein[i].Min) << p << ' ' << i;
            EXPECT_EQ(w[i].FaktorenMax.size(), allein[i].FaktorenMax.size()) << p << ' ' << i;
        }
    }
    // The member factor only where the value is of its member, the state's values only in it.
    EXPECT_DOUBLE_EQ(komb.Staebe[0].Positionen[3].Groessen[0].Seiten[0].Werte.at(0).Max, 13.5 + 5);
    // This point has values only in state GZG, while the combination belongs to GZT, so nothing is
    // added and the sum stays 0.
    EXPECT_EQ(komb.Staebe[0].Positionen[4].Groessen[0].Seiten[0].Werte.at(0).Max, 0);
}

// Whether a point takes part depends on the Umfang of the combination and on the quantity: u needs
// associated values that include it, and Fred needs Querkraftreduktion.
TEST(Superposition, WhichCombinationsAPointGets)
{
    struct Fall {
        const char* attribute;
        const char* typ;
        std::size_t anKnoten, anStab;
    };
    // The counts are 2 or 0, since the single line yields two variants where the combination
    // applies and no record where it does not.
    const Fall faelle[] = {
        {"", "M", 2, 2},
        {"Umfang='Knoten'", "M", 2, 0},
        {"Umfang='Stab'", "M", 0, 2},
        {"", "u", 0, 0},
        {"ZugehörigeWerte='u'", "u", 2, 2},
        {"ZugehörigeWerte='4100'", "u", 2, 2},
        {"", "Fred", 0, 0},
        {"Querkraftreduktion='Ein'", "Fred", 2, 2},
    };
    for (const Fall& f : faelle) {
        NamensListe namen;
        LastKombinationen k("Schnittkraft", namen);
        k.FromXML(Dokument(std::string("<Kombination Name='K' ") + f.attribute + "><LF Name='L'>" +
                           Last("G", "", "1.35", "1") + "</LF></Kombination>")
                      .c_str(),
                  {});
        LFErgebnisse lf = Position({Wert(namen, "G", {1})}, f.typ);
        // A node holds its values directly under the quantity, without positions or sides. It gets
        // the same type and value as the member, so only the kind of point differs.
        lf.Knoten.push_back({"K1", {{f.typ, "z", {Wert(namen, "G", {1})}}}});
        KombErgebnisse komb;
        k.Superposition(lf, komb);
        // The node and its quantity must exist even when no combination applies; only the list of
        // values is empty then.
        EXPECT_EQ(komb.Knoten.at(0).Groessen.at(0).Werte.size(), f.anKnoten) << f.attribute << f.typ;
        EXPECT_EQ(Werte(komb).size(), f.anStab) << f.attribute << f.typ;
    }
}

TEST(Superposition, LinesStatesAndMemberFactors)
{
    NamensListe namen;
    const KombErgebnisse komb =
        Superponiert(namen,
                     "<Kombination Name='K'><LF Name='leer'>" + Last("X", "", "1", "1") + "</LF><LF Name='doppelt'>" +
                         Last("G", "", "1", "1") + Last("G", "", "2", "2") +
                         "</LF><LF Name='fakt'><Fakt Name='G' Stab='S2'>0.5</Fakt></LF></Kombination>",
                     [&] {
                         // All three values lie at one position of S1, though the last names S2 as
                         // its member. The member factor goes by the member named in the value.
                         return std::vector<LFWert> {Wert(namen, "G", {3}), Wert(namen, "G", {100}, "GZG"),
                                                     Wert(namen, "G", {10}, "GZT", "S2")};
                     });
    const std::vector<KombWert>& w = Werte(komb);
    // One record for "leer", two variants for "doppelt" and one record for "fakt", which has a
    // member factor but no load.
    ASSERT_EQ(w.size(), 4u);
    // A line without a matching load: one record, zero, no second variant.
    EXPECT_EQ(w[0].LF, namen.Id("leer"));
    EXPECT_EQ(w[0].Max, 0);
    EXPECT_TRUE(w[0].FaktorenMax.empty());
    // The same load case twice counts twice; the other state's value does not.
    EXPECT_EQ(w[1].LF, namen.Id("doppelt"));
    EXPECT_DOUBLE_EQ(w[1].Max, 3 * 3 + 3 * 10);
    EXPECT_TRUE(w[2].MinVariante);
    // A member factor only for the value of its member, in the first variant.
    EXPECT_EQ(w[3].LF, namen.Id("fakt"));
    EXPECT_FALSE(w[3].MinVariante);
    EXPECT_DOUBLE_EQ(w[3].Max, 5);
}

// A direction does not superpose. G: mx 100, my 20, mxy 30 (M1 110, Phi 18.435); Q: mx -40, my 80, mxy 40 (M1 92.1,
// Phi 73.155). Max 1.35 G + 1.5 Q: mx 75, my 147, mxy 100.5, Phi = atan2(201, -72) / 2 = 54.8540 (superposed:
// 134.6); Min 1.0 G: Phi = atan2(60, 80) / 2 = 18.4349.
TEST(Superposition, PhiIsTheDirectionOfTheCombinedPrincipalMoment)
{
    const std::string doc = Dokument("<Kombination Name='STR'><LF Name='Q'>" + Last("G", "Block", "1.35", "1.0") +
                                     Last("Q", "Wechsel", "1.5", "0") + "</LF></Kombination>");
    // The direction is worked out with the factors that make M 1 extreme, so each pass checks the
    // same point with and without that quantity.
    for (bool mitM1 : {true, false}) {
        SCOPED_TRACE(mitM1 ? "with M 1" : "without M 1");
        NamensListe namen;
        LastKombinationen k("Fem", namen);
        k.FromXML(doc.c_str(), {});
        auto groesse = [&](const char* typ, const char* dir, double g, double q) {
            return PosGroesse {typ, dir, {SeitenWerte {"", {Wert(namen, "G", {g}), Wert(namen, "Q", {q})}}}};
        };
        LFErgebnisse lf;
        PosErgebnis pos;
        pos.Name = "6/5";
        // Phi comes first because Werte reads the first quantity; mx follows at index 1, where it
        // is read further down.
        pos.Groessen = {groesse("Phi", " ", 18.4349, 73.1550), groesse("M", "x", 100, -40), groesse("M", "y", 20, 80),
                        groesse("M", "xy", 30, 40)};
        if (mitM1)
            pos.Groessen.push_back(groesse("M", "1", 110, 92.111));
        lf.Staebe.push_back({"S1", 0, {pos}});
        KombErgebnisse komb;
        k.Superposition(lf, komb);
        const std::vector<KombWert>& phi = Werte(komb);
        ASSERT_EQ(phi.size(), 2u);
        // Without M 1 the factors of the direction are unknown: it stays superposed.
        EXPECT_NEAR(phi[0].Max, mitM1 ? 54.8540 : 1.35 * 18.4349 + 1.5 * 73.1550, 1e-4);
        // Both ways meet here: the minimum takes G with 1.0 and leaves Q out, so the superposed
        // angle is G's own 18.4349 as well.
        EXPECT_NEAR(phi[0].Min, 18.4349, 1e-4);
        const std::vector<KombWert>& mx = komb.Staebe[0].Positionen[0].Groessen[1].Seiten[0].Werte;
        // mx keeps its own extreme: Q lowers it and is left out (1.35 * 100), where the direction takes the
        // line that makes M 1 largest.
        EXPECT_NEAR(mx[0].Max, 135, 1e-9);
    }
}
