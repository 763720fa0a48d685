// The check base: construction defaults, copies and switch words.
#include "calc/checkbase/BerNachweis.h"
#include "calc/checkbase/BerNachbearbeitung.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Every text of the base, in the order Gefuellt numbers them.
constexpr GeteilterText BerNachweis::*textfelder[] = {
    &BerNachweis::Variante,     &BerNachweis::StabName,
    &BerNachweis::KnotenName,   &BerNachweis::PosName,
    &BerNachweis::SeiteName,    &BerNachweis::ZustandName,
    &BerNachweis::NachweisName, &BerNachweis::Dir,
    &BerNachweis::MinMax,       &BerNachweis::Kombination,
    &BerNachweis::Typ,          &BerNachweis::ErgName,
    &BerNachweis::MaxMin,       &BerNachweis::KonstruktionsregelTyp,
    &BerNachweis::BewArt,       &BerNachweis::NachweisArt,
    &BerNachweis::Pfad,
};

BerNachweis Gefuellt()
{
    BerNachweis n;
    int i = 0;
    for (auto feld : textfelder) {
        Ttext wert;
        wert.fmtcpy("Wert%d", i++);
        n.*feld = wert;
    }
    n.Erfuellt = false;
    n.Gekennzeichnet = true;
    n.DurchgefuehrteNachweise[Ttext("Sohldruck")] = true;
    n.DurchgefuehrteNachweise[Ttext("Gleiten")] = false;
    return n;
}

void ExpectGleich(const BerNachweis& a, const BerNachweis& b)
{
    EXPECT_EQ(std::string(a.Variante), std::string(b.Variante));
    EXPECT_EQ(std::string(a.StabName), std::string(b.StabName));
    EXPECT_EQ(std::string(a.KnotenName), std::string(b.KnotenName));
    EXPECT_EQ(std::string(a.PosName), std::string(b.PosName));
    EXPECT_EQ(std::string(a.SeiteName), std::string(b.SeiteName));
    EXPECT_EQ(std::string(a.ZustandName), std::string(b.ZustandName));
    EXPECT_EQ(std::string(a.NachweisName), std::string(b.NachweisName));
    EXPECT_EQ(std::string(a.Dir), std::string(b.Dir));
    EXPECT_EQ(std::string(a.MinMax), std::string(b.MinMax));
    EXPECT_EQ(std::string(a.Kombination), std::string(b.Kombination));
    EXPECT_EQ(std::string(a.Typ), std::string(b.Typ));
    EXPECT_EQ(std::string(a.ErgName), std::string(b.ErgName));
    EXPECT_EQ(std::string(a.MaxMin), std::string(b.MaxMin));
    EXPECT_EQ(std::string(a.KonstruktionsregelTyp), std::string(b.KonstruktionsregelTyp));
    EXPECT_EQ(std::string(a.BewArt), std::string(b.BewArt));
    EXPECT_EQ(std::string(a.NachweisArt), std::string(b.NachweisArt));
    EXPECT_EQ(std::string(a.Pfad), std::string(b.Pfad));
    EXPECT_EQ(a.Erfuellt, b.Erfuellt);
    EXPECT_EQ(a.Gekennzeichnet, b.Gekennzeichnet);
    EXPECT_EQ(a.DurchgefuehrteNachweise, b.DurchgefuehrteNachweise);
}

}  // namespace

TEST(BerNachweis, ConstructionDefaults)
{
    BerNachweis n;
    EXPECT_TRUE(n.Erfuellt);
    EXPECT_FALSE(n.Gekennzeichnet);
    EXPECT_TRUE(n.DurchgefuehrteNachweise.empty());
    EXPECT_EQ(std::string(n.StabName), "");
}

TEST(BerNachweis, CloneCopiesEveryFieldAndOwnsItsMap)
{
    BerNachweis quelle = Gefuellt();
    std::unique_ptr<BerNachweis> klon(quelle.Clone());
    ExpectGleich(*klon, quelle);
    klon->DurchgefuehrteNachweise[Ttext("Setzung")] = true;
    klon->DurchgefuehrteNachweise.erase(Ttext("Sohldruck"));
    EXPECT_EQ(quelle.DurchgefuehrteNachweise.size(), 2u);
    EXPECT_TRUE(quelle.DurchgefuehrteNachweise.at(Ttext("Sohldruck")));
}

// A clone shares its source's texts until it writes one: what it writes is its own alone.
TEST(BerNachweis, ACloneWritesItsTextsForItselfAlone)
{
    const BerNachweis quelle = Gefuellt();
    std::unique_ptr<BerNachweis> klon(quelle.Clone());
    for (auto feld : textfelder)
        (*klon).*feld = "neu";
    int i = 0;
    for (auto feld : textfelder) {
        EXPECT_EQ(std::string(quelle.*feld), "Wert" + std::to_string(i++));
        EXPECT_EQ(std::string((*klon).*feld), "neu");
    }
}

TEST(BerNachweis, AssignmentReplacesTheMapAndSelfAssignmentKeepsIt)
{
    BerNachweis ziel;
    ziel.DurchgefuehrteNachweise[Ttext("Konsole")] = true;
    BerNachweis quelle = Gefuellt();
    ziel = quelle;
    ExpectGleich(ziel, quelle);
    EXPECT_EQ(ziel.DurchgefuehrteNachweise.count(Ttext("Konsole")), 0u);

    BerNachweis& selbst = ziel;
    ziel = selbst;
    EXPECT_EQ(ziel.DurchgefuehrteNachweise.size(), 2u);
}

TEST(BerNachweis, TheBaseOperationsReportNothing)
{
    BerNachweis n;
    n.StabName = "S1";
    XMLParser doc;
    doc.SetDocument("<mavrost/>");
    n.FromXMLMaterial(doc);
    n.FromXML(doc, doc);
    n.Calc();
    n.PosAusgabe(doc);
    Ttext name("T1");
    n.SetTeilnachweis(2, name);
    EXPECT_EQ(std::string(n.Name()), "");
    EXPECT_EQ(std::string(n.ToXML()), "");
    EXPECT_TRUE(n.Ergebnisnamen().empty());
    EXPECT_TRUE(n.GueltigeErgebnisnamen().empty());
    EXPECT_TRUE(n.Gruppennamen(name).empty());
    EXPECT_EQ(std::string(n.NamensZusatz("T57_5")), "S1T57_5");
    std::string schluessel = "x";
    n.NamensZusatzAnhaengen(schluessel, "T57_5");
    EXPECT_EQ(schluessel, "xS1T57_5");
    EXPECT_EQ(doc.GetDocument(), "<mavrost/>");

    std::unique_ptr<BerNachbearbeitung> nach(new BerNachbearbeitung);
    nach->Calc(doc, doc);
    EXPECT_EQ(doc.GetDocument(), "<mavrost/>");
}
