// The post-processing along a component document: the groups of a pad's flexural result by hand, the
// punching load, the socket stirrups, a result at the edge refused by name, other check kinds untouched.
#include "calc/checkbase/StufenRahmen.h"
#include "calc/ec7/BerNachbearbeitungEC7.h"
#include "calc/ec7/tests/Nachbearbeitungsdokument.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ec7test::Dokument;
using ec7test::Sohldruck;

std::string S(const Ttext& t)
{
    return static_cast<const char*>(t);
}

// 500 kN at (10, 10) cm inside the core: σ = 125 + 37.5 x + 37.5 y [m], zero line x0 = y0 = −333.33 cm as
// the record prints it, so the plane through it and the corner's 200 is 124.99953 + 37.50015 (x + y);
// the +y half about y = 0: 2 · (124.99953/2 + 37.50015/3) = 149.99963 kNm, reduced (1 − 0.4/2)² = 0.64:
// 9599.98 kNcm; the strips of the centred column 0.32/0.18 over 2/4 m: 6143.99 and 3455.99 (Dir 2 writes
// the section y = const as Dir 1).
// Punching: F 500 over (2 − 0.2)² m²: 154.32 kN/m², M 2 with its sign reversed.
TEST(NachbearbeitungEC7, PadGroupsByHand)
{
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(Dokument(Sohldruck(500, 10, 10), Sohldruck(500, 10, 10))));
    BerNachbearbeitungEC7 n;
    XMLParser ablauf;
    const std::string fehler = S(StufeAusfuehren(nullptr, [&] { n.Calc(ablauf, doc); }));
    EXPECT_EQ(fehler, "");
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElementWhere("/mavrost/Grundbau/Zustand/Nachweis/Nachweis", "Name", "B"));
    const std::string b = doc.GetElemXml();
    const std::string m = "<Erg Typ='M' Dir='1'><Max Typ='G,Q' KZ='Wendepunkt' MaxMin='2'>";
    EXPECT_NE(b.find("<Erg Typ=\"G,Q\" MaxMin=\"2\"><Schnittgrößen Bereich='Stütze'>" + m +
                     "6143.99</Max></Erg></Schnittgrößen><Schnittgrößen Bereich='Rand'>" + m +
                     "3455.99</Max></Erg></Schnittgrößen><Schnittgrößen Bereich='Gesamt'>" + m +
                     "9599.98</Max></Erg></Schnittgrößen><Schnittgrößen Bereich='Durchstanzen'>"
                     "<Erg Typ='F' Dir='3'><Max Typ='G,Q' MaxMin='2'>500.00</Max></Erg>"
                     "<Erg Typ='M' Dir='2'><Max Typ='G,Q' MaxMin='2'>-5000.00</Max></Erg>"
                     "<Erg Typ='M' Dir='3'><Max Typ='G,Q' MaxMin='2'>-3000.00</Max></Erg>"
                     "<Erg Typ='sigma' Dir='3'><Max Typ='G,Q' MaxMin='2'>154.32</Max></Erg>"
                     "<Erg Typ='e' Dir='x'><Max Typ='G,Q' MaxMin='2'>10.00</Max></Erg>"
                     "<Erg Typ='e' Dir='y'><Max Typ='G,Q' MaxMin='2'>10.00</Max></Erg></Schnittgrößen>"),
              std::string::npos)
        << b;
    // The characteristic state is no flexural state: its record stays as it was.
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElementWhere("/mavrost/Grundbau/Zustand/Nachweis/Nachweis", "Name", "C"));
    EXPECT_EQ(doc.GetElemXml().find("Schnittgrößen"), std::string::npos);
}

// A result 4 cm from the edge gets a Fehler naming it and no groups (forces of 0.00 would read as
// safe); the socket's stirrup groups take half of each force; the other result keeps its groups.
// The socket's rough walls 20 cm and gap (50 − 40)/2 widen the column: under the centric 125 kN/m² the
// half base gives 125 · 2 · 1 · 0.5 = 125 kNm, times (1 − (0.1 + 0.4 + 0.1 + 0.1)/2)² = 0.4225: 5281.25 kNcm.
TEST(NachbearbeitungEC7, EdgeResultRefusedSocketHalved)
{
    XMLParser doc;
    const std::string koecher = "<Querschnitte><Querschnitt Typ='Köcher'><Zustand><Wandbreite Name='links'>20"
                                "</Wandbreite><Wandbreite Name='rechts'>20</Wandbreite><Wandbreite Name='vorne'>20"
                                "</Wandbreite><Wandbreite Name='hinten'>20</Wandbreite><Stütze Name='X'>40</Stütze>"
                                "<Loch Name='X'>50</Loch><Schalung>rau</Schalung></Zustand></Querschnitt>"
                                "</Querschnitte>";
    ASSERT_TRUE(doc.SetDocumentString(Dokument(Sohldruck(500, 96, 0) + Sohldruck(500, 0, 0, 2), "", koecher)));
    BerNachbearbeitungEC7 n;
    XMLParser ablauf;
    const std::string fehler = S(StufeAusfuehren(nullptr, [&] { n.Calc(ablauf, doc); }));
    EXPECT_NE(fehler.find("Zustand &apos;GZT&apos;, Nachweis &apos;B&apos;, Ergebnis &apos;G,Q&apos; (2): der "
                          "Lastangriff liegt weniger als 5 cm vom Fundamentrand"),
              std::string::npos)
        << fehler;
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElementWhere("/mavrost/Grundbau/Zustand/Nachweis/Nachweis", "Name", "B"));
    const std::string b = doc.GetElemXml();
    const size_t zweites = b.find("<Erg", 1);
    EXPECT_EQ(b.substr(0, zweites).find("Schnittgrößen"), std::string::npos) << b;
    EXPECT_NE(b.find("<Schnittgrößen Bereich='Gesamt'><Erg Typ='M' Dir='1'><Max Typ='G,Q' KZ='Wendepunkt' "
                     "MaxMin='2'>5281.25</Max>",
                     zweites),
              std::string::npos)
        << b;
    EXPECT_NE(b.find("<Schnittgrößen Typ='Köcher' Bereich='Ringbügel oben'><Erg Typ='F' Dir='1'><Max Typ='G,Q' "
                     "MaxMin='2'>50.00</Max></Erg><Erg Typ='F' Dir='2'><Max Typ='G,Q' MaxMin='2'>40.00</Max></Erg>"
                     "</Schnittgrößen><Schnittgrößen Typ='Köcher' Bereich='Ringbügel unten'>"),
              std::string::npos)
        << b;
    EXPECT_NE(b.find("<Schnittgrößen Typ='Köcher' Bereich='Standbügel'><Erg Typ='F' Dir='1'><Max Typ='G,Q' "
                     "MaxMin='2'>125.00</Max></Erg><Erg Typ='F' Dir='2'><Max Typ='G,Q' MaxMin='2'>60.00</Max>"),
              std::string::npos);
}

}  // namespace

namespace {

// A column outline of three points or a record without load point cannot give forces: a Fehler names
// the result, the next result still gets its groups.
TEST(NachbearbeitungEC7, MalformedRecordNamedOthersKept)
{
    std::string drei = Sohldruck(500, 10, 10);
    const size_t saeule = drei.find("<Säule><Geometrie>") + std::string("<Säule><Geometrie>").size();
    drei.erase(saeule, drei.find("/>", saeule) + 2 - saeule);
    std::string ohneLast = Sohldruck(500, 10, 10);
    const size_t last = ohneLast.find("<Lastangriff><Geometrie>") + std::string("<Lastangriff><Geometrie>").size();
    ohneLast.erase(last, ohneLast.find("/>", last) + 2 - last);
    XMLParser doc;
    ASSERT_TRUE(doc.SetDocumentString(Dokument(drei + ohneLast + Sohldruck(500, 0, 0), "")));
    BerNachbearbeitungEC7 n;
    XMLParser ablauf;
    const std::string fehler = S(StufeAusfuehren(nullptr, [&] { n.Calc(ablauf, doc); }));
    EXPECT_NE(fehler.find("Ergebnis &apos;G,Q&apos; (2): Fundament und Säule brauchen je vier Punkte."),
              std::string::npos)
        << fehler;
    EXPECT_NE(fehler.find("Ergebnis &apos;G,Q&apos; (2): der Lastangriffspunkt fehlt."), std::string::npos);
    doc.ResetPosition();
    ASSERT_TRUE(doc.FindElementWhere("/mavrost/Grundbau/Zustand/Nachweis/Nachweis", "Name", "B"));
    const std::string b = doc.GetElemXml();
    const size_t drittes = b.find("<Erg", b.find("<Erg", 1) + 1);
    EXPECT_EQ(b.substr(0, drittes).find("Schnittgrößen"), std::string::npos) << b;
    EXPECT_NE(b.find("<Schnittgrößen Bereich='Gesamt'>", drittes), std::string::npos);
}

}  // namespace
