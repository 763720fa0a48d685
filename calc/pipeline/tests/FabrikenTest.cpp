// The factories: which check, statics, selection and analysis a key makes.
#include "calc/pipeline/Fabriken.h"
#include "calc/ec2/BerNachEC2Koecher.h"
#include "calc/ec2/BerWahlEC2.h"
#include "calc/ec3/BerNachEC3.h"
#include "calc/ec3/BerWahlEC3.h"
#include "calc/ec5/BerWahlEC5.h"
#include "calc/ec7/BerWahlEC7.h"
#include "calc/ec9/BerNachEC9.h"
#include "calc/statics/BerStaSysteme.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace {

XMLParser Doc(const std::string& body)
{
    XMLParser doc;
    doc.SetDocument(("<mavrost>" + body + "</mavrost>").c_str());
    return doc;
}

template <class T> const char* Klasse(const T* p)
{
    return p ? typeid(*p).name() : "null";
}

}  // namespace

TEST(Fabriken, StaticsByType)
{
    struct Fall {
        const char* typ;
        const std::type_info& klasse;
    };
    const Fall faelle[] = {
        {"Fem", typeid(BerStaFem)},         {"Stab", typeid(BerStaRahmen)},
        {"Schnittkraft", typeid(BerStaSK)}, {"Durchstanznachweis", typeid(BerStaSK)},
        {"Grundbau", typeid(BerStaGB)},
    };
    for (const Fall& f : faelle) {
        XMLParser doc = Doc(std::string("<Statik Typ='Kennzeichnung'/><Statik Typ='") + f.typ + "'/>");
        std::unique_ptr<BerStatik> slot;
        ASSERT_TRUE(BerStatikCreate(slot, doc)) << f.typ;
        EXPECT_EQ(typeid(*slot), f.klasse) << f.typ;
    }
    XMLParser ohne = Doc("<Statik Typ='fem'/>");
    std::unique_ptr<BerStatik> slot;
    EXPECT_FALSE(BerStatikCreate(slot, ohne));
    EXPECT_EQ(slot, nullptr);
    // A filled slot is kept, whatever the document says.
    slot.reset(new BerStaGB);
    BerStatik* vorher = slot.get();
    XMLParser fem = Doc("<Statik Typ='Fem'/>");
    EXPECT_TRUE(BerStatikCreate(slot, fem));
    EXPECT_EQ(slot.get(), vorher);
}

TEST(Fabriken, ChecksPostProcessingAndAnalysisByStandard)
{
    struct Fall {
        const char* nachweise;
        const char* nachweis;
        bool nachbearbeitung;
        const std::type_info& analyse;
    };
    const Fall faelle[] = {
        {"<Nachweise Name='EC2'/>", "EC2", true, typeid(BerAnalyseEC2)},
        {"<Nachweise Name='EC3'/>", "EC3", true, typeid(BerAnalyseEC3)},
        {"<Nachweise Name='EC5'/>", "EC5", true, typeid(BerAnalyseEC5)},
        {"<Nachweise Name='EC7'/>", "EC7", true, typeid(BerAnalyseEC7)},
        {"<Nachweise Name='EC9'/>", "EC9", false, typeid(BerAnalyseEC3)},
        {"<Nachweise Name='ec2'/>", "", false, typeid(BerAnalyse)},
        {"<Nachweise Name='EC2 '/>", "", false, typeid(BerAnalyse)},
        {"<Nachweise/>", "", false, typeid(BerAnalyse)},
        {"", "", false, typeid(BerAnalyse)},
    };
    for (const Fall& f : faelle) {
        XMLParser doc = Doc(f.nachweise);
        auto nachweis = BerNachweisCreate(doc);
        EXPECT_EQ(nachweis ? std::string(nachweis->Name()) : std::string(), f.nachweis) << f.nachweise;
        EXPECT_EQ(BerNachbearbeitungCreate(doc) != nullptr, f.nachbearbeitung) << f.nachweise;
        auto analyse = BerAnalyseCreate(doc);
        ASSERT_NE(analyse, nullptr);
        EXPECT_EQ(typeid(*analyse), f.analyse) << f.nachweise;
    }
}

TEST(Fabriken, SelectionByStandardAluminiumWithSteel)
{
    struct Fall {
        const char* norm;
        const char* klasse;
    };
    const Fall faelle[] = {
        {"EC2", typeid(BerWahlEC2).name()}, {"EC3", typeid(BerWahlEC3).name()}, {"EC9", typeid(BerWahlEC3).name()},
        {"EC5", typeid(BerWahlEC5).name()}, {"EC7", typeid(BerWahlEC7).name()}, {"DIN", "null"},
    };
    for (const Fall& f : faelle) {
        XMLParser doc = Doc(std::string("<Wahldaten NachweisNorm='") + f.norm + "'/>");
        auto wahl = BerWahlCreate(doc);
        EXPECT_STREQ(Klasse(wahl.get()), f.klasse) << f.norm;
    }
}

TEST(Fabriken, KeepTheDocumentPosition)
{
    XMLParser doc = Doc("<Stäbe/><Nachweise Name='EC3'/><Wahldaten NachweisNorm='EC3'/>");
    ASSERT_TRUE(doc.FindElement("/mavrost/Stäbe"));
    BerNachweisCreate(doc);
    BerNachbearbeitungCreate(doc);
    BerWahlCreate(doc);
    BerAnalyseCreate(doc);
    EXPECT_EQ(doc.GetTagName(), "Stäbe");
}

TEST(Fabriken, SocketCheckOnlyForPlainEc2AtKoecherPositions)
{
    XMLParser koecher = Doc("<Pos Nachweise='Köcher'/>");
    koecher.FindElement("/mavrost/Pos");
    XMLParser andere = Doc("<Pos Nachweise='Stützenanschluss'/>");
    andere.FindElement("/mavrost/Pos");

    BerNachEC2 ec2;
    ec2.StabName = "S1";
    auto socket = CloneFuerPosition(koecher, ec2);
    ASSERT_EQ(typeid(*socket), typeid(BerNachEC2Koecher));
    EXPECT_EQ(std::string(socket->StabName), "S1");
    EXPECT_EQ(std::string(socket->Name()), "EC2_Köcher");
    EXPECT_EQ(std::string(static_cast<BerNachEC2Koecher&>(*socket).Koecher.Druck[0].Tabelle), "T50_0");

    EXPECT_EQ(typeid(*CloneFuerPosition(andere, ec2)), typeid(BerNachEC2));

    // An existing socket check keeps its own socket record.
    BerNachEC2Koecher vorhanden;
    vorhanden.Koecher.fcd = 4.5;
    vorhanden.Koecher.Zug[1].BewName = "x";
    auto klon = CloneFuerPosition(koecher, vorhanden);
    auto& k = static_cast<BerNachEC2Koecher&>(*klon);
    EXPECT_EQ(k.Koecher.fcd, 4.5);
    EXPECT_EQ(std::string(k.Koecher.Zug[1].BewName), "x");
    EXPECT_EQ(std::string(k.Koecher.Zug[2].Tabelle), "T51_2");

    BerNachEC3 ec3;
    EXPECT_EQ(typeid(*CloneFuerPosition(koecher, ec3)), typeid(BerNachEC3));

    // Its last use hands the instance itself on, unless the position asks for the socket check.
    auto eigene = std::make_unique<BerNachEC2>(ec2);
    const BerNachweis* selbst = eigene.get();
    EXPECT_EQ(NimmFuerPosition("Stützenanschluss", std::move(eigene)).get(), selbst);
    auto letzte = NimmFuerPosition("Köcher", std::make_unique<BerNachEC2>(ec2));
    ASSERT_EQ(typeid(*letzte), typeid(BerNachEC2Koecher));
    EXPECT_EQ(std::string(letzte->StabName), "S1");
}
