// Splitting a job text into its run-control and input documents.
#include "calc/pipeline/Auftrag.h"
#include "calc/pipeline/tests/Dateitext.h"
#include "xml/Scanner.h"
#include "xml/TextPlace.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {
const std::string kDekl = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>";
}

TEST(SplitJobXml, TakesBothDocumentsOutOfTheJob)
{
    XMLParser eingabe;
    XMLParser ablauf;
    SplitJobXml("<mavrost><Ablauf><mavrost><Statik Typ='Fem'/></mavrost></Ablauf>"
                "<Eingabe><mavrost><Stäbe/></mavrost></Eingabe></mavrost>",
                eingabe, ablauf);
    EXPECT_EQ(ablauf.GetDocument(), kDekl + "<mavrost><Statik Typ='Fem'/></mavrost>\r\n");
    EXPECT_TRUE(ablauf.FindElement("/mavrost/Statik"));
    EXPECT_TRUE(eingabe.FindElement("/mavrost/Stäbe"));
}

// The job text is parsed into an index once: both parts take their records out of it.
TEST(SplitJobXml, ParsesTheJobTextOnce)
{
    const std::string job = "<mavrost><Ablauf><mavrost><Statik Typ='Stab'/></mavrost></Ablauf>"
                            "<Eingabe><mavrost><Stäbe><Stab Name='S1'><Pos Name='0'/></Stab></Stäbe></mavrost>"
                            "</Eingabe></mavrost>";
    XMLParser eingabe;
    XMLParser ablauf;
    const size_t vorher = CMarkupSTL::ParsedBytes();
    EXPECT_EQ(SplitJobXml(job.c_str(), eingabe, ablauf), "");
    // The job, and the declaration each part starts from.
    EXPECT_EQ(CMarkupSTL::ParsedBytes() - vorher, job.size() + 2 * kDekl.size());
    EXPECT_EQ(eingabe.GetDocument(),
              kDekl + "<mavrost><Stäbe><Stab Name='S1'><Pos Name='0'/></Stab></Stäbe></mavrost>\r\n");
    EXPECT_TRUE(eingabe.FindElement("/mavrost/Stäbe/Stab/Pos"));
    EXPECT_EQ(eingabe.GetAttribute("Name"), "0");
    EXPECT_TRUE(ablauf.FindElementWhere("/mavrost/Statik", "Typ", "Stab"));
}

TEST(SplitJobXml, MissingPartsAndBadTextsLeaveDocumentsEmpty)
{
    const char* faelle[] = {
        "<mavrost><Ablauf><mavrost/></Ablauf></mavrost>",
        "<mavrost><Ablauf><mavrost/></Ablauf><Eingabe><mavrost></Eingabe></mavrost>",
        "kein XML",
        "",
    };
    for (const char* job : faelle) {
        XMLParser eingabe;
        XMLParser ablauf;
        SplitJobXml(job, eingabe, ablauf);
        EXPECT_FALSE(eingabe.FindElement("/mavrost")) << job;
    }
}

// Each part becomes one document: a second element or text beside its root is refused and leaves that document
// empty; white space, comments and processing instructions beside it are no fault.
TEST(SplitJobXml, APartHoldsExactlyOneDocument)
{
    struct Fall {
        const char* ablauf;
        const char* eingabe;
        const char* fehler;  // "" where the job is taken
    };
    const Fall faelle[] = {
        {"<mavrost/>", "\n <!-- Bauteil --><?pi x?>\n<mavrost><S/></mavrost>\r\n", ""},
        {"<mavrost/>", "<mavrost><S/></mavrost><mavrost/>",
         "in &lt;Eingabe&gt; neben dem Dokument &lt;mavrost&gt; ein zweites Element &lt;mavrost&gt;: erlaubt ist genau "
         "ein Dokument."},
        {"<mavrost/>", "<Kopf/><mavrost><S/></mavrost>",
         "in &lt;Eingabe&gt; neben dem Dokument &lt;Kopf&gt; ein zweites Element &lt;mavrost&gt;"},
        {"<mavrost/>", "<mavrost><S/></mavrost> Träger\nPos. 1",
         "in &lt;Eingabe&gt; Text neben dem Dokument &lt;mavrost&gt;: &apos;Träger&apos;."},
        {"<mavrost/>", "Pos. 1<mavrost><S/></mavrost>",
         "in &lt;Eingabe&gt; Text neben dem Dokument &lt;mavrost&gt;: &apos;Pos. 1&lt;mavrost&gt;"},
        {"<mavrost/>", "<![CDATA[x]]><mavrost/>", "in &lt;Eingabe&gt; Text neben dem Dokument"},
        {"<mavrost/>", "&#65;", "in &lt;Eingabe&gt; Text statt eines Dokuments: &apos;&amp;#65;&apos;."},
        {"<mavrost/><Analyse/>", "<mavrost/>",
         "in &lt;Ablauf&gt; neben dem Dokument &lt;mavrost&gt; ein zweites Element &lt;Analyse&gt;"},
        {"<mavrost/>x", "<mavrost/>", "in &lt;Ablauf&gt; Text neben dem Dokument &lt;mavrost&gt;: &apos;x&apos;."},
    };
    for (const Fall& f : faelle) {
        const std::string job =
            kDekl + "<mavrost><Ablauf>" + f.ablauf + "</Ablauf><Eingabe>" + f.eingabe + "</Eingabe></mavrost>";
        XMLParser eingabe;
        XMLParser ablauf;
        const std::string fehler = SplitJobXml(job.c_str(), eingabe, ablauf);
        if (*f.fehler == '\0') {
            EXPECT_EQ(fehler, "") << job;
            EXPECT_TRUE(eingabe.FindElement("/mavrost/S")) << job;
            continue;
        }
        EXPECT_NE(fehler.find(std::string("Der Berechnungsauftrag enthält ") + f.fehler), std::string::npos)
            << job << "\n"
            << fehler;
        XMLParser& teil = std::string_view(f.fehler).find("Ablauf") != std::string_view::npos ? ablauf : eingabe;
        EXPECT_FALSE(teil.FindElement("/mavrost")) << job;
    }
}

// The documents are ISO-8859-1: a job declared UTF-8 is decoded, never
// taken as Latin-1 bytes.
TEST(SplitJobXml, Utf8JobsAreDecodedOrRefused)
{
    const std::string kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><mavrost><Ablauf><mavrost/></Ablauf>";
    XMLParser eingabe;
    XMLParser ablauf;
    EXPECT_EQ(SplitJobXml((kopf +
                           "<Eingabe><mavrost><St\xC3\xA4"
                           "be/></mavrost></Eingabe></mavrost>")
                              .c_str(),
                          eingabe, ablauf),
              "");
    EXPECT_TRUE(eingabe.FindElement("/mavrost/Stäbe"));

    XMLParser euro;
    XMLParser ablauf2;
    const std::string fehler =
        SplitJobXml((kopf + "<Eingabe><mavrost><Preis>5 \xE2\x82\xAC</Preis></mavrost></Eingabe></mavrost>").c_str(),
                    euro, ablauf2);
    EXPECT_NE(fehler.find("Zeile 1, Spalte 102: das Zeichen U+20AC liegt außerhalb von ISO-8859-1"), std::string::npos)
        << fehler;
    EXPECT_FALSE(euro.FindElement("/mavrost"));
}

// A job saved as UTF-8 that still declares ISO-8859-1 is refused with the place of its first UTF-8 character; a
// byte-order mark makes it UTF-8 whatever it declares.
TEST(SplitJobXml, AJobSavedAsUtf8IsNotReadAsLatin1)
{
    const std::string job = kDekl +
        "\n<mavrost><Ablauf><mavrost/></Ablauf><Eingabe><mavrost><St\xC3\xA4"
        "be/></mavrost></Eingabe></mavrost>";
    XMLParser eingabe;
    XMLParser ablauf;
    EXPECT_EQ(SplitJobXml(job.c_str(), eingabe, ablauf),
              "<Fehler Text=\"Der Berechnungsauftrag ist in UTF-8 gespeichert, wird aber als ISO-8859-1 gelesen (das "
              "erste UTF-8-Zeichen steht in Zeile 2, Spalte 58): speichern Sie ihn in ISO-8859-1 oder erklären Sie "
              "encoding=&quot;UTF-8&quot;.\"/>");
    EXPECT_FALSE(eingabe.FindElement("/mavrost"));

    XMLParser mitMarke;
    EXPECT_EQ(SplitJobXml(("\xEF\xBB\xBF" + job).c_str(), mitMarke, ablauf), "");
    EXPECT_TRUE(mitMarke.FindElement("/mavrost/Stäbe"));
    // ISO-8859-1 letters are not UTF-8: the same job in its declared coding is read.
    XMLParser latin1;
    EXPECT_EQ(SplitJobXml((kDekl +
                           "<mavrost><Ablauf><mavrost/></Ablauf><Eingabe><mavrost><Stäbe/></mavrost></Eingabe>"
                           "</mavrost>")
                              .c_str(),
                          latin1, ablauf),
              "");
    EXPECT_TRUE(latin1.FindElement("/mavrost/Stäbe"));
}

namespace {

struct Attributstelle {
    size_t tag;  // "<" of its start tag
    std::string element;
    size_t name, gleich, auf, zu;
    bool erstes;
};

// Every attribute of every start tag in a well-formed text.
std::vector<Attributstelle> Attribute(const std::string& text)
{
    std::vector<Attributstelle> alle;
    for (size_t lt = text.find('<'); lt != std::string::npos; lt = text.find('<', lt + 1)) {
        if (lt + 1 >= text.size() || !mavrost::xml::IsNameStart(static_cast<unsigned char>(text[lt + 1])))
            continue;
        const std::string element(mavrost::xml::StartTagName(text, lt));
        size_t i = lt + 1 + element.size();
        bool erstes = true;
        for (;;) {
            while (mavrost::xml::IsWhite(text[i]))
                ++i;
            if (text[i] == '>' || text[i] == '/')
                break;
            const size_t gleich = text.find('=', i);
            const size_t auf = gleich + 1;
            const size_t zu = text.find(text[auf], auf + 1);
            alle.push_back({lt, element, i, gleich, auf, zu, erstes});
            erstes = false;
            i = zu + 1;
        }
    }
    return alle;
}

}  // namespace

// Each attribute of a shipped job broken four ways: each is refused, naming the element and the line of its tag.
TEST(SplitJobXml, EveryBrokenStartTagOfAnExampleIsRefusedNamingItsElement)
{
    const std::string job = Dateitext(std::filesystem::path(MAVROST_BEISPIELE) / "ec2-traeger.xml");
    const std::vector<Attributstelle> stellen = Attribute(job);
    ASSERT_GT(stellen.size(), 800u);
    int gebrochen = 0;
    for (const Attributstelle& a : stellen) {
        std::vector<size_t> weg = {a.gleich, a.auf, a.zu};
        if (!a.erstes)
            weg.push_back(a.name - 1);
        for (size_t at : weg) {
            std::string falsch = job;
            falsch.erase(at, 1);
            XMLParser eingabe;
            XMLParser ablauf;
            const std::string fehler = SplitJobXml(falsch.c_str(), eingabe, ablauf);
            const std::string zeile = "Zeile " + std::to_string(mavrost::xml::PlaceOf(job, a.tag).zeile) + ", Spalte ";
            ASSERT_NE(fehler.find("kein wohlgeformtes XML: " + zeile), std::string::npos) << fehler;
            ASSERT_NE(fehler.find("Start-Tag &lt;" + a.element + "&gt;"), std::string::npos) << fehler;
            EXPECT_FALSE(eingabe.FindElement("/mavrost"));
            ++gebrochen;
        }
    }
    EXPECT_GT(gebrochen, 3000);
}
