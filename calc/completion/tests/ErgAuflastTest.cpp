// Surcharge loads from the body model: the weight of the body and its centre of gravity.
#include "calc/completion/ErgAuflast.h"
#include "calc/completion/tests/ErgDokument.h"

namespace {

// Stands in for the section completion: rectangle outlines from b and h.
struct Umrisse {
    std::string scratch;
    Ttext operator()(ArbeitsXML& doc)
    {
        doc.ResetPosition();
        if (doc.FindElement("/mavrost/Querschnitte") && doc.IntoElement()) {
            while (doc.FindElement("Querschnitt")) {
                doc.IntoElement();
                doc.FindElement("Zustand");
                const double b = TextToDouble(erg::KindDaten(doc, "b")) / 2,
                             h = TextToDouble(erg::KindDaten(doc, "h")) / 2;
                const double x0 = TextToDouble(erg::KindDaten(doc, "x0"));
                auto p = [&](double x, double y) {
                    return "<Punkt x='" + erg::Sechsstellig(x0 + x) + "' y='" + erg::Sechsstellig(y) + "'/>";
                };
                erg::HaengeKindAn(doc,
                                  "<Punktliste><Rand>" + p(-b, -h) + p(b, -h) + p(b, h) + p(-b, h) +
                                      "</Rand></Punktliste>");
                doc.OutOfElement();
            }
        }
        scratch = doc.GetDocument();
        return Ttext();
    }
};

// A 100 × t body over 200 cm: volume 100·t·200, centre at z = 100; V2 lies far aside.
std::string Bauteil(const std::string& system, const std::string& last)
{
    return "<Querschnitte><Querschnitt Name='Q1' Typ='Rechteck'><Zustand><b>100</b><h>999</h>"
           "<Punktliste><Rand><Punkt x='0' y='0'/></Rand></Punktliste></Zustand></Querschnitt>"
           "<Querschnitt Name='Q2' Typ='Rechteck'><Zustand><b>10</b><h>10</h><x0>5000</x0></Zustand></Querschnitt>"
           "</Querschnitte><Körper><Volumen Name='V1' Startquerschnitt='Q1' Endquerschnitt='Q1' Aggregat='Fest'>"
           "<Punkt x='0' y='0' z='0'/><Punkt x='0' y='0' z='200'/></Volumen>"
           "<Volumen Name='V2' Startquerschnitt='Q2' Endquerschnitt='Q2' Aggregat='Fest'><Punkt x='0' y='0' z='0'/>"
           "<Punkt x='0' y='0' z='1'/></Volumen></Körper>" +
        system + "<Lasten>" + last + "</Lasten>";
}

const std::string kFAL = "<Last Name='FAL'><Wert>0,02</Wert><Abstand Dir='x' Wahl='1'>1</Abstand>"
                         "<Abstand Dir='y'>2</Abstand><Abstand Dir='z'>3</Abstand></Last>";

TEST(Auflast, FundamentauflastMitTiefeAusGelaendeUndPlatte)
{
    ArbeitsXML arbeit = Arbeit(Bauteil("<Gelände><Kanten Seite='Luft'><Kante><t>80</t></Kante></Kanten></Gelände>"
                                       "<Plattensystem><h>50</h></Plattensystem>",
                                       kFAL + "<Last Name='Andere'><Wert>7</Wert></Last>"));
    XMLParser ablauf =
        AblaufBei("<Ergänzung Typ='Auflast' Faktor='2'><Last Name='FAL'/><Last Name='Fehlt'/></Ergänzung>");
    Umrisse umrisse;
    ErgaenzeAuflast(arbeit, ablauf, std::ref(umrisse));
    // t = 80 − 50 = 30: 0.02 × 100 × 30 × 200 / 2.
    EXPECT_NEAR(erg::ZahlBei(arbeit, "/mavrost/Lasten/Last[@Name='FAL']/Wert"), 6000, 1e-6);
    EXPECT_EQ(AlleBei(arbeit, "/mavrost/Lasten/Last/Abstand", "Abstand"),
              (std::vector<std::string> {"<Abstand Dir='x' Wahl='1'>0.00</Abstand>", "<Abstand Dir='y'>0.00</Abstand>",
                                         "<Abstand Dir='z'>100.00</Abstand>"}));
    EXPECT_EQ(erg::DatenBei(arbeit, "/mavrost/Lasten/Last[@Name='Andere']/Wert"), "7");
    // The scratch: Q1 has the depth, V2 runs from −(t/2 + 5) to its whole part, outlines were rebuilt.
    XMLParser s;
    ASSERT_TRUE(s.SetDocumentString(umrisse.scratch));
    EXPECT_EQ(erg::DatenBei(s, "/mavrost/Querschnitte/Querschnitt[@Name='Q1']/Zustand/h"), "30.000000");
    ASSERT_TRUE(s.FindElement("/mavrost/Körper/Volumen[@Name='V2']"));
    EXPECT_EQ(s.GetAttribute("Aggregat"), "Luft");
    s.IntoElement();
    s.FindElement("Punkt");
    EXPECT_EQ(s.GetAttribute("z"), "-20.000000");
    s.FindElement("Punkt");
    EXPECT_EQ(s.GetAttribute("z"), "20");
    ASSERT_TRUE(s.FindElement("/mavrost/Querschnitte/Querschnitt/Zustand/Punktliste"));
    EXPECT_EQ(Normiert(s.GetElemXml()).find("<Punkt x='0' y='0'/>"), std::string::npos);
}

struct MarkeFall {
    const char* name;
    std::string dokument;
    const char* faktor;
};

class AuflastOhneWert : public testing::TestWithParam<MarkeFall> { };

TEST_P(AuflastOhneWert, SchreibtDieMarke)
{
    ArbeitsXML arbeit = Arbeit(GetParam().dokument);
    XMLParser ablauf = AblaufBei(std::string("<Ergänzung Typ='Auflast' Faktor='") + GetParam().faktor +
                                 "'><Last Name='FAL'/></Ergänzung>");
    Umrisse umrisse;
    ErgaenzeAuflast(arbeit, ablauf, std::ref(umrisse));
    EXPECT_EQ(erg::DatenBei(arbeit, "/mavrost/Lasten/Last/Wert"), "100000.000000");
    EXPECT_EQ(erg::DatenBei(arbeit, "/mavrost/Lasten/Last/Abstand"), GetParam().faktor[0] == '0' ? "0.00" : "1");
}

INSTANTIATE_TEST_SUITE_P(Faelle, AuflastOhneWert,
                         testing::Values(MarkeFall {"FaktorNull", Bauteil("", kFAL), "0"},
                                         MarkeFall {"OhneKoerper", "<Lasten>" + kFAL + "</Lasten>", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
