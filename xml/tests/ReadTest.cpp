// Reading attributes, data and numbers, and the text coding.
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string Attribute(const char* text, const char* name)
{
    CMarkupSTL doc;
    doc.SetDocument(text);
    doc.FindElement(nullptr);
    return doc.GetAttribute(name);
}

struct AttributeCase {
    const char* text;
    const char* name;
    const char* value;
} kCases[] = {
    {"<a x='1 &amp; 2' y='3'/>", "x", "1 & 2"},
    {"<a x='1 &amp; 2' y='3'/>", "y", "3"},
    {"<a x='1 &amp; 2' y='3'/>", "z", ""},
    {"<a x='1 &amp; 2' y='3'/>", "a", ""},
    {"<a x='1'/>", "xx", ""},
    {"<a xx='1'/>", "x", ""},
    {"<a x = '1'>t</a>", "x", "1"},
    {"<a x=1 y=2>t</a>", "x", "1"},
    {"<a x=1 y=2>t</a>", "y", "2"},
    {"<option selected>t</option>", "selected", "selected"},
    {"<a y=\"it's\" x='say \"hi\"'/>", "x", "say \"hi\""},
    // After quoted values, after a valueless name, an unquoted value or no space between attributes.
    {"<a x='>' y = \"2\">t</a>", "y", "2"},
    {"<a x='1' sel z='3'/>", "z", "3"},
    {"<a x=1 z='3'/>", "z", "3"},
    {"<a x='1'z='3'/>", "z", "3"},
    {"<a x='1' z='3'/>", "zz", ""},
    // A name that ends another, a repeated name (the first counts), quotes and ">" inside values.
    {"<a ax='1' x='2'/>", "x", "2"},
    {"<a x='1' ax='2'/>", "ax", "2"},
    {"<a x='1' x='2'/>", "x", "1"},
    {"<a q=\"'>'\" x='\">\"'/>", "x", "\">\""},
    {"<a q=\"'>'\" x='\">\"'/>", "q", "'>'"},
    {"<a x='1' y=2 z='3'/>", "z", "3"},
};

TEST(ReadAttributes, Table)
{
    for (const AttributeCase& c : kCases)
        EXPECT_EQ(Attribute(c.text, c.name), c.value) << c.text << " " << c.name;
}

// Read all in one pass, an element's attributes answer every name as one read by itself does: in every form of
// the table, for names asked in any order and again, beyond the pairs a pass keeps, and for no element.
TEST(ReadAttributes, AllOfOneElementAnswerAsEachByItself)
{
    for (const AttributeCase& c : kCases) {
        CMarkupSTL doc;
        doc.SetDocument(c.text);
        doc.FindElement(nullptr);
        const CMarkupSTL::Attributes attributes = doc.GetAttributes();
        for (const char* name : {c.name, "x", "y", "z", "a", "", c.name})
            EXPECT_EQ(attributes.Get(name), Attribute(c.text, name)) << c.text << " " << name;
    }
    std::vector<std::string> namen, werte;
    std::string viele = "<e";
    for (int i = 1; i <= 40; ++i) {
        werte.push_back(std::to_string(i));
        namen.push_back("a" + werte.back());
        viele.append(" ").append(namen.back()).append("='").append(werte.back()).append("'");
    }
    viele += "/>";
    CMarkupSTL doc;
    doc.SetDocument(viele.c_str());
    const CMarkupSTL::Attributes keine = doc.GetAttributes();
    doc.FindElement(nullptr);
    const CMarkupSTL::Attributes attributes = doc.GetAttributes();
    for (std::size_t i = namen.size(); i-- > 0;) {
        EXPECT_EQ(attributes.Get(namen[i].c_str()), werte[i]) << namen[i];
        EXPECT_EQ(keine.Get(namen[i].c_str()), "") << namen[i];
    }
    EXPECT_EQ(attributes.Get("a41"), "");
    EXPECT_EQ(attributes.Get(nullptr), "");
}

// Readers ask one element for many attributes in a row: names that begin alike (a1, a10, a11), asked in any
// order, on siblings of the same names, and after edits of the tag.
TEST(ReadAttributes, ManyOfOneElementInAnyOrder)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><e a1='1' a2='2' a3='3' a4='4' a5='&lt;5' a6='6' a7='7' a8='8' a9='9' a10='10' a11='11'/>"
                    "<e a1='1' a2='2' a3='3' a4='4' a5='&lt;5' a6='6' a7='7' a8='8' a9='9' a10='10' a11='x'>t</e>"
                    "<e a1='1' a2=2 a3='3'/></r>");
    ASSERT_TRUE(doc.FindElement("r/e"));
    const int32_t first = doc.GetCurrentIndex();
    const char* const names[] = {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11"};
    const char* const values[] = {"1", "2", "3", "4", "<5", "6", "7", "8", "9", "10", "11"};
    for (int i = 10; i >= 0; --i)
        EXPECT_EQ(doc.GetAttribute(names[i]), values[i]) << names[i];
    EXPECT_EQ(doc.GetAttribute("a"), "");
    EXPECT_EQ(doc.GetAttribute("a12"), "");
    ASSERT_TRUE(doc.FindElement("e"));
    EXPECT_EQ(doc.GetAttribute("a11"), "x");
    EXPECT_EQ(doc.GetAttributeAt(first, "a11"), "11");
    ASSERT_TRUE(doc.FindElement("e"));
    EXPECT_EQ(doc.GetAttribute("a1"), "1");
    EXPECT_EQ(doc.GetAttribute("a3"), "3");
    EXPECT_EQ(doc.GetAttribute("a2"), "2");

    ASSERT_TRUE(doc.SetAttributeAt(first, "a11", "neu"));
    EXPECT_EQ(doc.GetAttributeAt(first, "a11"), "neu");
    ASSERT_TRUE(doc.SetAttributeAt(first, "a12", "12"));
    EXPECT_EQ(doc.GetAttributeAt(first, "a12"), "12");
    ASSERT_TRUE(doc.RemoveAttribute(first, "a1"));
    EXPECT_EQ(doc.GetAttributeAt(first, "a1"), "");
    EXPECT_EQ(doc.GetAttributeAt(first, "a2"), "2");
}

TEST(ReadAttributes, NothingWithoutCurrentElementOrName)
{
    CMarkupSTL doc;
    doc.SetDocument("<a x='1'/>");
    EXPECT_EQ(doc.GetAttribute("x"), "");
    doc.FindElement(nullptr);
    EXPECT_EQ(doc.GetAttribute(nullptr), "");
    EXPECT_EQ(doc.GetAttributeAt(99, "x"), "");
    EXPECT_EQ(doc.GetChildAttribute("x"), "");
}

// A read at an element's index answers wherever the cursor stands.
TEST(ReadAttributes, AtAnIndexWithTheCursorNowhere)
{
    CMarkupSTL doc;
    doc.SetDocument("<a x='1'><b y='2'/></a>");
    doc.FindElement(nullptr);
    doc.IntoElement();
    doc.FindElement("b");
    const int32_t b = doc.GetCurrentIndex();
    doc.ResetPosition();
    ASSERT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(doc.GetAttributeAt(b, "y"), "2");
    EXPECT_EQ(doc.GetAttributesAt(b).Get("y"), "2");
    EXPECT_EQ(doc.GetAttribute("y"), "");
}

TEST(ReadData, ElementDataContentAndMarkup)
{
    CMarkupSTL doc;
    doc.SetDocument("<r><a><b/>text</a><c>x &lt; y</c><d>x<!-- c --> y<![CDATA[<&>]]></d><e> <!--c--> </e>"
                    "<f/>\r\n  <g>1</g>\r\ntext</r>");
    doc.FindElement("r");
    doc.IntoElement();
    doc.FindElement("a");
    EXPECT_EQ(doc.GetElementData(), "");
    EXPECT_EQ(doc.GetContent(), "<b/>text");
    EXPECT_EQ(doc.FindElementData("c"), "x < y");
    EXPECT_EQ(doc.GetContent(), "x &lt; y");
    EXPECT_EQ(doc.FindElementData("d"), "x y<&>");
    EXPECT_EQ(doc.FindElementData("e"), "");
    EXPECT_EQ(doc.FindElementData("f"), "");
    EXPECT_EQ(doc.GetContent(), "");
    EXPECT_EQ(doc.GetElemXml(), "<f/>\r\n  ");
    doc.FindElement("g");
    EXPECT_EQ(doc.GetElemXml(), "<g>1</g>");
    EXPECT_EQ(doc.FindElementData("missing"), "");
    doc.OutOfElement();
    doc.ResetChildPosition();
    EXPECT_FALSE(doc.FindChildElement("missing"));
    EXPECT_EQ(doc.GetChildElementData(), "");
}

TEST(TextCoding, Decoding)
{
    struct Case {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"&lt;&amp;&gt;&apos;&quot;", "<&>'\""},
        {"&#65;&#x42;", "AB"},
        {"&#xE4;", "\xe4"},  // one ISO-8859-1 byte
        {"&#228;", "\xe4"},
        {"&#x20AC;", "&#x20AC;"},  // beyond ISO-8859-1: as written
        {"&#0;", "&#0;"},
        {"&#;", "&#;"},
        {"&foo;", "&foo;"},
        {"&#65", "&#65"},
        {"&#65 x;", "&#65 x;"},
        {"a & b", "a & b"},
        {"&amp", "&amp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMarkupSTL::DecodeText(c.text), c.decoded) << c.text;
    EXPECT_EQ(CMarkupSTL::DecodeText("&lt;&gt;", 3), "&lt");
    EXPECT_EQ(CMarkupSTL::DecodeText("&lt;&gt;", 4), "<");
}

TEST(TextCoding, NumericReferencesInUtf8Documents)
{
    EXPECT_EQ(mavrost::xml::DecodeEntities("&#xE4;&#x20AC;&#x1F600;", true), "\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80");
    EXPECT_EQ(mavrost::xml::DecodeEntities("&#xD800;&#x110000;", true), "&#xD800;&#x110000;");
}

TEST(TextCoding, Encoding)
{
    EXPECT_EQ(CMarkupSTL::EncodeText("a<b & 'c'"), "a&lt;b &amp; 'c'");
    EXPECT_EQ(CMarkupSTL::EncodeText("a<b & 'c'", CMarkupSTL::EncodeQuotes), "a&lt;b &amp; &apos;c&apos;");
    EXPECT_EQ(CMarkupSTL::EncodeText("\"x\">", CMarkupSTL::EncodeQuotes), "&quot;x&quot;&gt;");
    EXPECT_EQ(CMarkupSTL::EncodeText("&amp; &x; & x &#65; &;", CMarkupSTL::EncodeKeepReferences),
              "&amp; &x; &amp; x &#65; &amp;;");
    EXPECT_EQ(CMarkupSTL::EncodeText(nullptr), "");
    // Plain text comes back as it is; the first markup byte is found whichever kind comes first.
    EXPECT_EQ(CMarkupSTL::EncodeText("Mx(GZT-QMax),My(GZT-QMaxI)", CMarkupSTL::EncodeQuotes),
              "Mx(GZT-QMax),My(GZT-QMaxI)");
    EXPECT_EQ(CMarkupSTL::EncodeText("x>y<z&"), "x&gt;y&lt;z&amp;");
    EXPECT_EQ(CMarkupSTL::EncodeText("ab\"c'd>", CMarkupSTL::EncodeQuotes), "ab&quot;c&apos;d&gt;");
    EXPECT_EQ(CMarkupSTL::EncodeText("a'b\""), "a'b\"");
    // The one escape of names: every markup character, references included, so the text reads back as it was.
    EXPECT_EQ(Kodiert(std::string("S'1 \"<&amp;>")), "S&apos;1 &quot;&lt;&amp;amp;&gt;");
    EXPECT_EQ(Kodiert(static_cast<const char*>(nullptr)), "");
    // Appended to a text, and told apart from a text that needs none, as Kodiert writes it.
    for (const char* text : {"", "Mx(GZT-QMax)", "S'1", "a\"b", "<", "x>", "&amp;"}) {
        std::string ziel = "vor ";
        KodiertAnhaengen(ziel, text);
        EXPECT_EQ(ziel, "vor " + Kodiert(text)) << text;
        EXPECT_EQ(Maskiert(text), Kodiert(text) != text) << text;
    }
}

TEST(TextNumbers, LocaleFreeWithDecimalComma)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"2,5", 2.5},           {"1,234,5", 1.234},    {"abc", 0.0},    {"", 0.0},
                 {"  -3.25e2x", -325.0}, {"+4", 4.0},           {"7.", 7.0},     {".5", 0.5},
                 {"1e999", HUGE_VAL},    {"-1e999", -HUGE_VAL}, {"1e-999", 0.0}, {"\t12", 12.0}};
    for (const Case& c : cases)
        EXPECT_EQ(TextToDouble(c.text), c.value) << c.text;
    EXPECT_FALSE(TextToBool("0"));
    EXPECT_TRUE(TextToBool("2"));
    EXPECT_FALSE(TextToBool("ja"));
    EXPECT_TRUE(TextToBool(" -1"));
    EXPECT_FALSE(TextToBool(""));
    EXPECT_TRUE(TextToBool("99999999999999999999"));
}

// What a document states as a number, and what it does not.
TEST(TextNumbers, DocumentNumberTakesOnlyWholeNumbers)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"1,5", 1.5},
                 {" 0.87 ", 0.87},
                 {"\r\n-2,25e1\t", -22.5},
                 {"+4", 4.0},
                 {"7.", 7.0},
                 {".5", 0.5},
                 {"3E2", 300.0},
                 {"0", 0.0},
                 {"", std::nullopt},
                 {"  ", std::nullopt},
                 {"nan", std::nullopt},
                 {"NaN", std::nullopt},
                 {"inf", std::nullopt},
                 {"-infinity", std::nullopt},
                 {"0x10", std::nullopt},
                 {"1e", std::nullopt},
                 {"1,5,3", std::nullopt},
                 {"1.5x", std::nullopt},
                 {"1 5", std::nullopt},
                 {"-", std::nullopt},
                 {"+-5", std::nullopt},
                 {",", std::nullopt},
                 {"1e999", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(DocumentNumber(c.text), c.value) << c.text;
}

// A job declared UTF-8 becomes the documents' ISO-8859-1, or says which
// character it cannot.
TEST(TextCoding, Utf8ToLatin1)
{
    const struct {
        const char* text;
        const char* latin1;
        const char* fault;
    } cases[] = {
        {"St\xC3\xA4"
         "be \xC3\x9F \xC3\xBF",
         "St\xE4"
         "be \xDF \xFF",
         ""},
        {"", "", ""},
        {"a\xE2\x82\xAC", nullptr, "Zeile 1, Spalte 2: das Zeichen U+20AC liegt außerhalb von ISO-8859-1"},
        {"\xF0\x9F\x98\x80", nullptr, "Zeile 1, Spalte 1: das Zeichen U+1F600 liegt außerhalb von ISO-8859-1"},
        {"ab\xE4", nullptr, "Zeile 1, Spalte 3: die Bytefolge ist kein gültiges UTF-8"},
        {"\xC3", nullptr, "Zeile 1, Spalte 1: die Bytefolge ist kein gültiges UTF-8"},
        {"\xC0\xAF", nullptr, "Zeile 1, Spalte 1: die Bytefolge ist kein gültiges UTF-8"},
        {"\xE0\x80\xAF", nullptr, "Zeile 1, Spalte 1: die Bytefolge ist kein gültiges UTF-8"},
        {"\xED\xA0\x80", nullptr, "Zeile 1, Spalte 1: die Bytefolge ist kein gültiges UTF-8"},
        {"\xF4\x90\x80\x80", nullptr, "Zeile 1, Spalte 1: die Bytefolge ist kein gültiges UTF-8"},
        {"x\xC3\x28", nullptr, "Zeile 1, Spalte 2: die Bytefolge ist kein gültiges UTF-8"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(mavrost::xml::Utf8ToLatin1(c.text, out), c.fault) << c.text;
        if (c.latin1) {
            EXPECT_EQ(out, c.latin1);
        }
    }
    const struct {
        const char* text;
        bool utf8;
    } declarations[] = {{"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", true},
                        {"<?xml version='1.0' encoding = 'utf-8' ?><a/>", true},
                        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", false},
                        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>", false},
                        {"<?xml version=\"1.0\"?><a encoding='UTF-8'/>", false},
                        {"<a/>", false}};
    for (const auto& d : declarations)
        EXPECT_EQ(mavrost::xml::DeclaresUtf8(d.text), d.utf8) << d.text;
    // A text saved as UTF-8 and read as ISO-8859-1 shows itself by its first sequence beyond ASCII.
    EXPECT_EQ(mavrost::xml::FirstUtf8Sequence("<St\xC3\xA4"
                                              "be/>"),
              3u);
    EXPECT_EQ(mavrost::xml::FirstUtf8Sequence("<St\xE4"
                                              "be/>"),
              std::string_view::npos);
    EXPECT_EQ(mavrost::xml::FirstUtf8Sequence("<a/>"), std::string_view::npos);
    EXPECT_EQ(mavrost::xml::FirstUtf8Sequence("\xC3\xA4\xE4"), std::string_view::npos);
}

TEST(TextNumbers, PlainConversionEndsAtTheComma)
{
    struct Case {
        const char* text;
        double number;
        int integer;
    } cases[] = {{"2,5", 2.0, 2},        {" \n\t-12.75x", -12.75, -12},
                 {"+7", 7.0, 7},         {"+-5", 0.0, 0},
                 {"abc", 0.0, 0},        {"", 0.0, 0},
                 {".5", 0.5, 0},         {"3e2", 300.0, 3},
                 {"1e999", HUGE_VAL, 1}, {"99999999999", 99999999999.0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(TextToNumber(c.text), c.number) << c.text;
        EXPECT_EQ(TextToInt(c.text), c.integer) << c.text;
    }
}

}  // namespace
