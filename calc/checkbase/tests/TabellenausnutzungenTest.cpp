// The utilisations read from a table text in one pass: the same as the evaluation reads from a
// document built of it.
#include "calc/checkbase/Tabellenausnutzungen.h"
#include "calc/checkbase/tests/Ausnutzungszeilen.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes a given text where it stands, as a check writes its tables.
struct Textnachweis : BerNachweis {
    std::string Text;
    BerNachweis* Clone() const override { return new Textnachweis(*this); }
    void PosAusgabe(XMLParser& ziel) override { ziel.AddSubDocument(Text.c_str()); }
};

}  // namespace

TEST(TabellenausnutzungenAus, ReadsWhatTheDocumentReads)
{
    struct Fall {
        const char* markup;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"", ""},
        {"<Erg Name='T1' Typ='Max'><Detailstufe>3</Detailstufe><Ausnutzung>0.5000</Ausnutzung></Erg>",
         "T1||0.500000|0.500000|;"},
        {"<Erg Name=\"T2\" d=\"1.50\"><Ausnutzung Auswertung=\"2.5\" Virtuell=\"1\">1.25</Ausnutzung></Erg>"
         "<Erg Name='T3'><Formel><Ausnutzung>0.75</Ausnutzung></Formel></Erg>",
         "T2|1.50|1.250000|2.500000|v;T3||0.750000|0.750000|;"},
        // Erg inside Erg: the nearest names it; none around: the outermost element.
        {"<Erg Name='A'><Erg Name='B'><Ausnutzung>1</Ausnutzung></Erg><Ausnutzung>2</Ausnutzung></Erg>",
         "B||1.000000|1.000000|;A||2.000000|2.000000|;"},
        {"<Rest Name='R'><x><Ausnutzung>3</Ausnutzung></x></Rest><Ausnutzung Name='selbst'>4</Ausnutzung>",
         "R||3.000000|3.000000|;selbst||4.000000|4.000000|;"},
        // Entities decoded, an empty element, an element inside, CDATA, a valueless attribute before.
        {"<Erg Name='S&apos;1 &lt;&amp;&gt;'><Ausnutzung>1&#46;5</Ausnutzung><Ausnutzung/>"
         "<Ausnutzung><b/>7</Ausnutzung><Ausnutzung><![CDATA[8]]></Ausnutzung></Erg>"
         "<Erg frei Name = 'N'><Ausnutzung>9</Ausnutzung></Erg>",
         "S'1 <&>||1.500000|1.500000|;S'1 <&>||0.000000|0.000000|;S'1 <&>||0.000000|0.000000|;"
         "S'1 <&>||8.000000|8.000000|;N||9.000000|9.000000|;"},
        // Not well-formed: none at all.
        {"<Erg Name='T1'><Ausnutzung>1</Ausnutzung>", ""},
        {"<Erg Name='T1'><Ausnutzung>1</Erg></Ausnutzung>", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Zeilen(TabellenausnutzungenAus(f.markup)), f.erwartet) << f.markup;
        Textnachweis n;
        n.Text = f.markup;
        EXPECT_EQ(Zeilen(n.BerNachweis::Ausnutzungen()), f.erwartet) << "document: " << f.markup;
    }
}
