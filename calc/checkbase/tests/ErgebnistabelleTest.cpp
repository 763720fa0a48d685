// The result table element: its head and utilisations as the checks wrote them by hand, names of any
// characters kept, and rows that equal what the evaluation reads from the text.
#include "calc/checkbase/Ergebnistabelle.h"
#include "calc/checkbase/Tabellenausnutzungen.h"
#include "calc/checkbase/tests/Ausnutzungszeilen.h"
#include "calc/checkbase/tests/Ergebnistextpruefung.h"
#include "calc/checkbase/tests/Pruefwerte.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

TEST(Ergebnistabelle, WritesTheTableAndKeepsWhatItShows)
{
    struct Fall {
        const char* was;
        std::function<void(Tabellentext&)> schreiben;
        const char* text;
        const char* zeilen;
    };
    const Fall faelle[] = {
        {"level 0 writes nothing, not even the end",
         [](Tabellentext& t) {
             Ergebnistabelle e(t, {.Name = "T1", .Stufe = 0, .Typ = "Max"});
             EXPECT_FALSE(e.Offen());
             e.Ausnutzung(0.5);
             e.Schliessen();
         },
         "", ""},
        {"name and level only, two decimals",
         [](Tabellentext& t) {
             Ergebnistabelle e(t, {.Name = "T1_01", .Stufe = 3});
             e.Ausnutzung(0.456);
             e.Schliessen();
         },
         "<Erg Name='T1_01'><Detailstufe>3</Detailstufe><Ausnutzung>0.46</Ausnutzung></Erg>",
         "T1_01||0.460000|0.460000|;"},
        {"more decimals than the summary's three carry the full value: 0.52155 is 0.522, not 0.5216 rounded again",
         [](Tabellentext& t) {
             Ergebnistabelle e(t, {.Name = "T16", .Stufe = 1, .Typ = ""});
             e.Ausnutzung(0.52154045, {.Stellen = 4});
             e.Ausnutzung(0.99996, {.Stellen = 4, .Virtuell = 1});
             e.Ausnutzung(0.4, {.Stellen = 4, .Auswertung = 0.41});
             e.Ausnutzung(0.123456789, {.Stellen = 8});
             e.Schliessen();
         },
         "<Erg Name='T16' Typ=''><Detailstufe>1</Detailstufe><Ausnutzung Auswertung='0.521540'>0.5215</Ausnutzung>"
         "<Ausnutzung Virtuell='1' Auswertung='0.999960'>1.0000</Ausnutzung>"
         "<Ausnutzung Auswertung='0.410000'>0.4000</Ausnutzung><Ausnutzung>0.12345679</Ausnutzung></Erg>",
         "T16||0.521500|0.521540|;T16||1.000000|0.999960|v;T16||0.400000|0.410000|;T16||0.123457|0.123457|;"},
        {"Gruppe, Typ and d in that order, every text escaped",
         [](Tabellentext& t) {
             Ergebnistabelle
                 e(t, {.Name = "T34", .Stufe = 2, .Gruppe = "T'3", .Typ = "S'1 <&>\"", .d = "1.50_im_Kopf_Ja"});
             e.Ausnutzung(0.5, {.Stellen = 3});
             e.Schliessen();
         },
         "<Erg Name='T34' Gruppe='T&apos;3' Typ='S&apos;1 &lt;&amp;&gt;&quot;' d='1.50_im_Kopf_Ja'>"
         "<Detailstufe>2</Detailstufe><Ausnutzung>0.500</Ausnutzung></Erg>",
         "T34|1.50_im_Kopf_Ja|0.500000|0.500000|;"},
        {"informative values and a value the evaluation takes in place of the one shown",
         [](Tabellentext& t) {
             Ergebnistabelle e(t, {.Name = "T1", .Stufe = 1});
             e.Ausnutzung(0.01, {.Stellen = 4, .Virtuell = 2});
             e.Ausnutzung(0.8, {.Stellen = 4, .Auswertung = 0.8005});
             e.Ausnutzung(0.3, {.Virtuell = 1});
             e.Ausnutzung(0.4, {.Virtuell = 0});
             e.Schliessen();
         },
         "<Erg Name='T1'><Detailstufe>1</Detailstufe><Ausnutzung Virtuell='2' Auswertung='0.010000'>0.0100</Ausnutzung>"
         "<Ausnutzung Auswertung='0.800500'>0.8000</Ausnutzung><Ausnutzung Virtuell='1'>0.30</Ausnutzung>"
         "<Ausnutzung Virtuell='0'>0.40</Ausnutzung></Erg>",
         "T1||0.010000|0.010000|v;T1||0.800000|0.800500|;T1||0.300000|0.300000|v;T1||0.400000|0.400000|;"},
        {"marks as whole numbers, ratios without a finite value as the not-checkable mark, a text that is no number",
         [](Tabellentext& t) {
             Ergebnistabelle e(t, {.Name = "T70", .Stufe = 1});
             e.Marke(9999);
             e.Verhaeltnis(HUGE_VAL);
             e.Verhaeltnis(std::nan(""));
             e.Verhaeltnis(0.333);
             e.Ausnutzungstext("<SZ>unendlich</SZ>");
             e.Schliessen();
         },
         "<Erg Name='T70'><Detailstufe>1</Detailstufe><Ausnutzung>9999</Ausnutzung>"
         "<Ausnutzung Grund='Division durch null'>1000</Ausnutzung><Ausnutzung Grund='Division durch "
         "null'>1000</Ausnutzung>"
         "<Ausnutzung>0.33</Ausnutzung><Ausnutzung><SZ>unendlich</SZ></Ausnutzung></Erg>",
         "T70||9999.000000|9999.000000|;T70||1000.000000|1000.000000|;T70||1000.000000|1000.000000|;"
         "T70||0.330000|0.330000|;T70||0.000000|0.000000|;"},
    };
    for (const Fall& f : faelle) {
        // The table tells the builder of every tag it writes: none of its text is read.
        const std::string text = OhneLesen([&] {
            Tabellentext t;
            f.schreiben(t);
            return t;
        });
        Tabellentext t;
        f.schreiben(t);
        EXPECT_EQ(text, f.text) << f.was;
        EXPECT_EQ(Zeilen(t.Ausnutzungen), f.zeilen) << f.was;
        EXPECT_EQ(Zeilen(TabellenausnutzungenAus(text)), Zeilen(t.Ausnutzungen)) << f.was;
        // Asked for the rows alone, the table keeps the same rows and writes no text.
        Tabellentext nurZeilen;
        {
            const NurZeilen nur;
            f.schreiben(nurZeilen);
        }
        EXPECT_EQ(nurZeilen.Length(), 0u) << f.was;
        EXPECT_EQ(Zeilen(nurZeilen.Ausnutzungen), f.zeilen) << f.was;
    }
}

TEST(Ergebnistabelle, TextsPutTogetherKeepTheirRowsInOrder)
{
    Tabellentext a, b, c, ganz;
    Ergebnistabelle ta(a, {.Name = "T1", .Stufe = 1});
    ta.Ausnutzung(0.2);
    ta.Schliessen();
    Ergebnistabelle tb(b, {.Name = "T2", .Stufe = 1});
    tb.Ausnutzung(0.7);
    tb.Schliessen();
    Ergebnistabelle tc(c, {.Name = "T34", .Stufe = 1, .d = "1.50"});
    tc.Ausnutzung(0.3, {.Stellen = 4, .Virtuell = 1});
    tc.Schliessen();
    ganz.Anhaengen(a);
    ganz.Anhaengen(c);
    ganz.Anhaengen(b);
    EXPECT_EQ(
        std::string_view(ganz, ganz.Length()),
        "<Erg Name='T1'><Detailstufe>1</Detailstufe><Ausnutzung>0.20</Ausnutzung></Erg>"
        "<Erg Name='T34' d='1.50'><Detailstufe>1</Detailstufe><Ausnutzung Virtuell='1' Auswertung='0.300000'>0.3000"
        "</Ausnutzung></Erg>"
        "<Erg Name='T2'><Detailstufe>1</Detailstufe><Ausnutzung>0.70</Ausnutzung></Erg>");
    EXPECT_EQ(Zeilen(ganz.Ausnutzungen), "T1||0.200000|0.200000|;T34|1.50|0.300000|0.300000|v;T2||0.700000|0.700000|;");
}

// A text handed over (a writer's result) comes into an empty one whole and behind another one's text as a
// copy would: the same text, elements without reading any of it, and rows; while only rows are written, a text
// handed over with its text brings its rows alone.
TEST(Ergebnistabelle, TextsHandedOverComeTogetherAsCopiesDo)
{
    const auto tabelle = [](const char* name, double u) {
        Tabellentext t;
        t.Markup("<Info>V<T>Ed</T> = %.2f; </Info>", u);
        Ergebnistabelle e(t, {.Name = name, .Stufe = 1});
        e.Ausnutzung(u);
        e.Schliessen();
        return t;
    };
    const auto kopiert = [&] {
        Tabellentext ganz;
        const Tabellentext a = tabelle("T1", 0.2), b = tabelle("T2", 0.7);
        ganz.Anhaengen(a);
        ganz.Anhaengen(b);
        return ganz;
    };
    const auto uebergeben = [&] {
        Tabellentext ganz;
        ganz.Anhaengen(tabelle("T1", 0.2));
        ganz.Anhaengen(tabelle("T2", 0.7));
        return ganz;
    };
    EXPECT_EQ(OhneLesen(uebergeben), OhneLesen(kopiert));
    EXPECT_EQ(Zeilen(uebergeben().Ausnutzungen), Zeilen(kopiert().Ausnutzungen));
    EXPECT_EQ(Zeilen(uebergeben().Ausnutzungen), "T1||0.200000|0.200000|;T2||0.700000|0.700000|;");

    Tabellentext geschrieben = tabelle("T3", 0.5);
    const NurZeilen nur;
    Tabellentext ganz;
    ganz.Anhaengen(std::move(geschrieben));
    EXPECT_EQ(ganz.Length(), 0u);
    EXPECT_EQ(Zeilen(ganz.Ausnutzungen), "T3||0.500000|0.500000|;");
}

TEST(Ergebnistabelle, RowsAloneStillComeTogetherInOrderAndAPlainTextIsWritten)
{
    const NurZeilen nur;
    Tabellentext a, b, ganz;
    a.Markup("<Info>V<T>Ed</T> = %.2f; </Info>", 1.5);
    Ergebnistabelle ta(a, {.Name = "T1", .Stufe = 1});
    ta.Ausnutzung(0.2);
    ta.Schliessen();
    Ergebnistabelle tb(b, {.Name = "T2", .Stufe = 1, .d = "1.50"});
    tb.Verhaeltnis(0.7);
    tb.Schliessen();
    ganz.Anhaengen(b);
    ganz.Anhaengen(a);
    ganz.Element("Info", "x");
    EXPECT_EQ(ganz.Length(), 0u);
    EXPECT_EQ(Zeilen(ganz.Ausnutzungen), "T2|1.50|0.700000|0.700000|;T1||0.200000|0.200000|;");
    // A plain text keeps no rows: it is written as ever.
    Ttext t;
    Ergebnistabelle e(t, {.Name = "T9", .Stufe = 2});
    e.Ausnutzung(0.25);
    e.Schliessen();
    EXPECT_STREQ(static_cast<const char*>(t),
                 "<Erg Name='T9'><Detailstufe>2</Detailstufe><Ausnutzung>0.25</Ausnutzung></Erg>");
}

namespace {

// The same number, a negative zero told from zero, and both or neither without a value.
void GleicheZahl(double a, double b, const std::string& was)
{
    if (std::isnan(a) || std::isnan(b)) {
        EXPECT_TRUE(std::isnan(a) && std::isnan(b)) << was;
        return;
    }
    EXPECT_TRUE(a == b && std::signbit(a) == std::signbit(b)) << was << ": " << a << " and " << b;
}

}  // namespace

// A utilisation is shown as the kernel's writer writes "%.*f" (ties, a negative zero, large values and values
// without a finite value included), and its row holds the numbers shown as a reader takes them back, also
// while only the rows are written.
TEST(Ergebnistabelle, ValuesAreShownAsTheKernelWritesThem)
{
    const std::vector<double> werte = Pruefwerte(2000, 9);
    for (const double u : werte)
        for (const int stellen : {0, 2, 3, 4, 5, 8, 9, 10}) {
            Tabellentext t;
            Ergebnistabelle e(t, {.Name = "T1", .Stufe = 1});
            e.Ausnutzung(u, {.Stellen = stellen, .Auswertung = u});
            e.Schliessen();
            Tabellentext zeilen;
            {
                const NurZeilen nur;
                Ergebnistabelle z(zeilen, {.Name = "T1", .Stufe = 1});
                z.Ausnutzung(u, {.Stellen = stellen});
                z.Schliessen();
            }
            Ttext gezeigt, voll;
            gezeigt.fmtcpy("%.*f", stellen, u);
            voll.fmtcpy("%.6f", u);
            const std::string erwartet = "<Erg Name='T1'><Detailstufe>1</Detailstufe><Ausnutzung Auswertung='" +
                std::string(voll) + "'>" + std::string(gezeigt) + "</Ausnutzung></Erg>";
            ASSERT_EQ(std::string(t, t.Length()), erwartet) << u << " to " << stellen;
            ASSERT_EQ(t.Ausnutzungen.size(), 1u);
            ASSERT_EQ(zeilen.Ausnutzungen.size(), 1u);
            const std::string was = std::string(gezeigt) + " of " + std::to_string(stellen);
            GleicheZahl(t.Ausnutzungen[0].Wert, TextToNumber(std::string(gezeigt)), was);
            GleicheZahl(t.Ausnutzungen[0].Auswertung, TextToNumber(std::string(voll)), was);
            GleicheZahl(zeilen.Ausnutzungen[0].Wert, t.Ausnutzungen[0].Wert, was);
            // Shown with more decimals than the summary rounds to, the full value to six decimals is kept.
            GleicheZahl(zeilen.Ausnutzungen[0].Auswertung,
                        stellen > kGelesenStellen && stellen < 6 ? TextToNumber(std::string(voll))
                                                                 : t.Ausnutzungen[0].Wert,
                        was);
        }
}

TEST(Ergebnistabelle, APlainTextGetsTheTableWithoutRows)
{
    Ttext t;
    Ergebnistabelle e(t, {.Name = "T9", .Stufe = 2, .Gruppe = "T9"});
    e.Ausnutzung(0.25);
    e.Schliessen();
    EXPECT_STREQ(static_cast<const char*>(t),
                 "<Erg Name='T9' Gruppe='T9'><Detailstufe>2</Detailstufe>"
                 "<Ausnutzung>0.25</Ausnutzung></Erg>");
}

namespace {

// Every element below e, in document order, with its markup as a's index gives it: equal for two documents
// whose indices agree.
std::string Elemente(CMarkupSTL& a, int32_t e)
{
    std::vector<int32_t> kinder;
    a.IntoElementAt(e);
    while (a.FindElement())
        kinder.push_back(a.GetCurrentIndex());
    std::string aus;
    for (const int32_t k : kinder)
        aus += a.GetTagNameAt(k) + ":" + a.GetElemXmlAt(k) + "\n" + Elemente(a, k);
    return aus;
}

std::string Elemente(CMarkupSTL& a)
{
    a.ResetPosition();
    return a.FindElement() ? Elemente(a, a.GetCurrentIndex()) : "";
}

}  // namespace

TEST(Ergebnistabelle, TheElementsGoIntoTheDocumentAsTheyWereBuilt)
{
    Tabellentext a, b, ganz;
    Ergebnistabelle ta(a, {.Name = "S'1 <&>", .Stufe = 3, .Typ = "Gesamt", .d = "-0.00"});
    ta.Ausnutzung(0.5, {.Virtuell = 1, .Auswertung = 0.49, .Status = "Warnung"});
    a.fmtcat("<Formel>%.2f / %.2f =</Formel><Info>f<T>bd</T> = %.2f; <leer/></Info>", -0.001, 2.0, 3.0);
    a.Elementf("AsMin", "%.2f", -0.0);
    a.Oeffnen("HilfeInfo");
    a.fmtcat("<Spalten><Sp1>1-0</Sp1><Sp2>");
    a.fmtcat("x</Sp2></Spalten>");
    a.Schliessen("HilfeInfo");
    ta.Verhaeltnis(HUGE_VAL);
    ta.Schliessen();
    Ergebnistabelle tb(b, {.Name = "T2", .Stufe = 1});
    tb.Ausnutzungstext("<SZ>unendlich</SZ>");
    tb.Schliessen();
    ganz.Anhaengen(a);
    ganz.fmtcat("\r\n");
    ganz.Anhaengen(b);
    OhneMinusNull(ganz);
    const std::string text(ganz, ganz.Length());
    for (const char* ohne : {"d='0.00'", "<Formel>0.00 / 2.00 =", "<AsMin>0.00</AsMin>", "<Sp1>1-0</Sp1>"})
        EXPECT_NE(text.find(ohne), std::string::npos) << ohne;

    const std::string quelle = "<mavrost><a/><Nachweis/><b/></mavrost>";
    CMarkupSTL doc;
    ASSERT_TRUE(doc.SetDocumentString(quelle));
    ASSERT_TRUE(doc.FindElement("/mavrost/Nachweis"));
    Tabellentext eintrag;
    eintrag.Oeffnen("Nachweis");
    eintrag.Anhaengen(ganz);
    eintrag.Schliessen("Nachweis");
    const mavrost::xml::Markupbau& bau = eintrag.Elemente();
    ASSERT_TRUE(bau.Wohlgeformt());
    const std::size_t vorher = CMarkupSTL::ParsedBytes();
    ASSERT_TRUE(doc.ReplaceElements({{doc.GetCurrentIndex(), bau.Text(), nullptr, &bau.Elemente()}}));
    EXPECT_EQ(CMarkupSTL::ParsedBytes(), vorher);
    EXPECT_EQ(doc.GetDocument(), "<mavrost><a/><Nachweis>" + text + "</Nachweis><b/></mavrost>");
    CMarkupSTL neu;
    ASSERT_TRUE(neu.SetDocumentString(doc.GetDocument()));
    const std::string elemente = Elemente(neu);
    EXPECT_NE(elemente.find("\nSZ:<SZ>unendlich</SZ>\n"), std::string::npos) << elemente;
    EXPECT_EQ(Elemente(doc), elemente);
    ASSERT_TRUE(doc.FindElement("/mavrost/Nachweis/Erg/Ausnutzung"));
    EXPECT_EQ(doc.GetAttribute("Auswertung"), "0.490000");
    ASSERT_TRUE(doc.FindElement("/mavrost/Nachweis/Erg[@Name='T2']/Ausnutzung/SZ"));
    EXPECT_EQ(doc.GetElementData(), "unendlich");
}
